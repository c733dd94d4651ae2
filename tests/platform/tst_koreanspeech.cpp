// Korean speech: espeak-ng's Korean voice into memory (no sound device needed), its library opened only when the
// first word is spoken, and the speech service over an output of the test's own: off the GUI thread, a newer word
// replacing an older one, one message when nothing can be heard, and an end that does not wait for a stuck
// device.

#include "platform/linux/KoreanSpeech.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

// Records what it is given; can refuse to open, or hold every write until it is let go.
struct OutputLog {
    std::mutex mutex;
    std::condition_variable released;
    bool holdWrites = false;
    bool opens = true;
    int openCalls = 0;
    qsizetype samplesWritten = 0;
    int finished = 0;
    int stopped = 0;
    std::thread::id writerThread;
};

class TestOutput : public SpeechOutput {
public:
    explicit TestOutput(std::shared_ptr<OutputLog> log) : log_(std::move(log)) {}
    bool open(int) override {
        std::lock_guard lock(log_->mutex);
        ++log_->openCalls;
        return log_->opens;
    }
    bool write(const qint16 *, qsizetype count) override {
        std::unique_lock lock(log_->mutex);
        log_->writerThread = std::this_thread::get_id();
        log_->released.wait(lock, [&] { return !log_->holdWrites; });
        log_->samplesWritten += count;
        return true;
    }
    void finish() override {
        std::lock_guard lock(log_->mutex);
        ++log_->finished;
    }
    void stop() override {
        std::lock_guard lock(log_->mutex);
        ++log_->stopped;
    }

private:
    std::shared_ptr<OutputLog> log_;
};

double rms(const QList<qint16> &samples) {
    double sum = 0;
    for (qint16 sample : samples)
        sum += double(sample) * sample;
    return samples.isEmpty() ? 0 : std::sqrt(sum / double(samples.size()));
}

} // namespace

class TestKoreanSpeech : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void librariesOpenedWithFirstWord();
    void synthesisIntoMemory();
    void nothingToSay();
    void playsOffTheGuiThread();
    void newerWordReplacesOlder();
    void noDeviceToldOnce();
    void endDoesNotWaitForStuckDevice();
};

// Whether a shared library whose file name starts so is mapped into this process.
static bool libraryLoaded(const char *name) {
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(QByteArray("/") + name);
}

void TestKoreanSpeech::librariesOpenedWithFirstWord() {
    // The program starts without them: a service that has not spoken yet has not loaded them either.
    {
        KoreanSpeech idle;
        QVERIFY(!libraryLoaded("libespeak-ng.so"));
        QVERIFY(!libraryLoaded("libpcaudio.so"));
    }
    QVERIFY(!SynthesizeKoreanSpeech(u"가"_s).samples.isEmpty());
    QVERIFY(libraryLoaded("libespeak-ng.so"));
}

void TestKoreanSpeech::synthesisIntoMemory() {
    const SpeechWave wave = SynthesizeKoreanSpeech(u"안녕하세요"_s);
    QVERIFY(wave.sampleRate >= 8000);
    QVERIFY(!wave.samples.isEmpty());
    // Five syllables said at an ordinary pace: well over half a second, well under four.
    QVERIFY2(wave.seconds() > 0.5 && wave.seconds() < 4.0, qPrintable(QString::number(wave.seconds())));
    QVERIFY(rms(wave.samples) > 100); // a voice, not silence

    // A longer text takes longer: the voice reads the Hangul, it does not spell a fixed sound.
    const SpeechWave longer = SynthesizeKoreanSpeech(u"안녕하세요. 만나서 반갑습니다."_s);
    QVERIFY(longer.seconds() > wave.seconds() * 1.5);
}

void TestKoreanSpeech::nothingToSay() {
    QVERIFY(SynthesizeKoreanSpeech(QString()).samples.isEmpty());
    QVERIFY(SynthesizeKoreanSpeech(u"  "_s).samples.isEmpty());

    auto log = std::make_shared<OutputLog>();
    KoreanSpeech speech(std::make_unique<TestOutput>(log));
    QSignalSpy failed(&speech, &KoreanSpeech::failed);
    speech.speak(u" "_s);
    QTest::qWait(100);
    QCOMPARE(log->openCalls, 0);
    QCOMPARE(failed.count(), 0);
}

void TestKoreanSpeech::playsOffTheGuiThread() {
    auto log = std::make_shared<OutputLog>();
    KoreanSpeech speech(std::make_unique<TestOutput>(log));
    QSignalSpy finished(&speech, &KoreanSpeech::finished);
    speech.speak(u"사랑"_s);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toString(), u"사랑"_s);
    std::lock_guard lock(log->mutex);
    QVERIFY(log->samplesWritten > 0);
    QCOMPARE(log->finished, 1);
    QVERIFY(log->writerThread != std::this_thread::get_id());
}

void TestKoreanSpeech::newerWordReplacesOlder() {
    auto log = std::make_shared<OutputLog>();
    log->holdWrites = true; // the device takes its time
    KoreanSpeech speech(std::make_unique<TestOutput>(log));
    QSignalSpy finished(&speech, &KoreanSpeech::finished);

    QElapsedTimer timer;
    timer.start();
    speech.speak(u"안녕하세요"_s);
    QTRY_VERIFY([&] {
        std::lock_guard lock(log->mutex);
        return log->openCalls == 1;
    }());
    speech.speak(u"하나"_s);
    speech.speak(u"둘"_s);           // "하나" never gets its turn
    QVERIFY(timer.elapsed() < 1000); // speaking never waits for the device
    {
        std::lock_guard lock(log->mutex);
        log->holdWrites = false;
    }
    log->released.notify_all();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toString(), u"둘"_s);
    std::lock_guard lock(log->mutex);
    QCOMPARE(log->stopped, 1); // the first word was cut off
    QCOMPARE(log->openCalls, 2);
}

void TestKoreanSpeech::noDeviceToldOnce() {
    auto log = std::make_shared<OutputLog>();
    log->opens = false;
    KoreanSpeech speech(std::make_unique<TestOutput>(log));
    QSignalSpy failed(&speech, &KoreanSpeech::failed);
    speech.speak(u"하나"_s);
    QTRY_COMPARE(failed.count(), 1);
    speech.speak(u"둘"_s);
    QTRY_VERIFY([&] {
        std::lock_guard lock(log->mutex);
        return log->openCalls == 2;
    }());
    QTest::qWait(100);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().value<KoreanSpeech::Failure>(), KoreanSpeech::Failure::NoSoundDevice);
    const QString message = KoreanSpeech::failureMessage(KoreanSpeech::Failure::NoSoundDevice);
    QVERIFY(message.contains(u"サウンドデバイス"_s));
}

void TestKoreanSpeech::endDoesNotWaitForStuckDevice() {
    auto log = std::make_shared<OutputLog>();
    log->holdWrites = true;
    QElapsedTimer timer;
    {
        KoreanSpeech speech(std::make_unique<TestOutput>(log));
        speech.speak(u"안녕하세요"_s);
        QTRY_VERIFY([&] {
            std::lock_guard lock(log->mutex);
            return log->openCalls == 1;
        }());
        timer.start();
    }
    QVERIFY(timer.elapsed() < 5000);
    // Let the stuck thread go, so it ends before the test does.
    {
        std::lock_guard lock(log->mutex);
        log->holdWrites = false;
    }
    log->released.notify_all();
    QTest::qWait(200);
}

QTEST_GUILESS_MAIN(TestKoreanSpeech)
#include "tst_koreanspeech.moc"
