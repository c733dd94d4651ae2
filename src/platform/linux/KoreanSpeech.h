#pragma once
// Korean words read aloud with espeak-ng's Korean voice, through the library. Synthesis and playback run on a
// thread of their own, so typing never waits for them; a newer text replaces one that is still waiting or
// playing. When speech cannot be played (no sound device, no voice) the service says so once, by a signal.

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace varnix {

// A synthesised waveform: signed 16-bit mono samples.
struct SpeechWave {
    QList<qint16> samples;
    int sampleRate = 0;
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

// Synthesises the text with the Korean voice into memory; empty when the voice or its data is missing.
// Safe from any thread: the library is used by one caller at a time.
SpeechWave SynthesizeKoreanSpeech(const QString &text);

// Where synthesised speech is played. The default is the desktop's sound device (PulseAudio or ALSA).
class SpeechOutput {
public:
    virtual ~SpeechOutput() = default;
    // False when no device can take sound at this rate.
    virtual bool open(int sampleRate) = 0;
    // Plays the samples; returns when the device has taken them (it may block for about their length).
    virtual bool write(const qint16 *samples, qsizetype count) = 0;
    // Waits until everything written is heard (finish) or throws away what is still queued (stop), then closes.
    virtual void finish() = 0;
    virtual void stop() = 0;
};
std::unique_ptr<SpeechOutput> MakeDeviceSpeechOutput();

class KoreanSpeech : public QObject {
    Q_OBJECT
public:
    enum class Failure { NoVoice, NoSoundDevice };
    Q_ENUM(Failure)

    explicit KoreanSpeech(QObject *parent = nullptr);
    // For tests: the output the speech goes to.
    explicit KoreanSpeech(std::unique_ptr<SpeechOutput> output, QObject *parent = nullptr);
    // Stops what is playing. Waits a moment for the speech thread; a device that does not answer is left behind
    // rather than holding up the program's end.
    ~KoreanSpeech() override;

    // Returns at once. Empty texts are not spoken.
    void speak(const QString &text);

    // The message for a failure, in the words the user sees.
    static QString failureMessage(Failure failure);

Q_SIGNALS:
    // The first failure of the run only, on the thread the service lives in.
    void failed(varnix::KoreanSpeech::Failure failure);
    // A text was heard to its end (for tests and status).
    void finished(const QString &text);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace varnix
