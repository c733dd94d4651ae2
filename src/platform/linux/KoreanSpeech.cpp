/*
 * Speaks Korean text through espeak-ng and pcaudiolib, both opened with dlopen on first use.
 * SynthesizeKoreanSpeech renders a whole text into 16-bit samples under a process-wide mutex.
 * KoreanSpeech::speak hands the text to one worker thread through the Shared block; the thread
 * synthesizes the text, then writes it to a SpeechOutput in chunks. The generation counter, raised
 * by every request and by the destructor, is how a playback learns that it is out of date. Results
 * reach the Qt side as queued signals through owner, which the destructor clears.
 */
#include "platform/linux/KoreanSpeech.h"

#include <espeak-ng/speak_lib.h>
#include <pcaudiolib/audio.h>

#include <QMetaObject>

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// The speech libraries are opened when the first word is spoken, not when the program starts: with the sound
// libraries they draw in they are some twenty shared objects that a run without speech never needs.
template <typename Function> bool resolve(void *library, const char *name, Function *&function) {
    // The null check keeps a failed dlopen from resolving any symbol, so loaded ends false.
    function = library ? reinterpret_cast<Function *>(dlsym(library, name)) : nullptr;
    return function != nullptr;
}

struct EspeakLibrary {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    bool loaded = false;

    static const EspeakLibrary &get() {
        // A function-local static, so the lambda runs once per process and its initialisation is
        // thread-safe. The handle is never closed, so the pointers stay valid for the run. The &&
        // chain stops at the first missing symbol, but callers check loaded before calling any
        // pointer.
        static const EspeakLibrary library = [] {
            EspeakLibrary l;
            void *handle = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
            l.loaded = resolve(handle, "espeak_Initialize", l.initialize) &&
                       resolve(handle, "espeak_SetSynthCallback", l.setSynthCallback) &&
                       resolve(handle, "espeak_SetVoiceByName", l.setVoiceByName) &&
                       resolve(handle, "espeak_Synth", l.synth);
            return l;
        }();
        return library;
    }
};

struct PcaudioLibrary {
    decltype(&create_audio_device_object) create = nullptr;
    decltype(&audio_object_open) open = nullptr;
    decltype(&audio_object_write) write = nullptr;
    decltype(&audio_object_drain) drain = nullptr;
    decltype(&audio_object_flush) flush = nullptr;
    decltype(&audio_object_close) close = nullptr;
    decltype(&audio_object_destroy) destroy = nullptr;
    bool loaded = false;

    static const PcaudioLibrary &get() {
        static const PcaudioLibrary library = [] {
            PcaudioLibrary l;
            void *handle = dlopen("libpcaudio.so.0", RTLD_NOW | RTLD_LOCAL);
            l.loaded =
                resolve(handle, "create_audio_device_object", l.create) &&
                resolve(handle, "audio_object_open", l.open) && resolve(handle, "audio_object_write", l.write) &&
                resolve(handle, "audio_object_drain", l.drain) && resolve(handle, "audio_object_flush", l.flush) &&
                resolve(handle, "audio_object_close", l.close) && resolve(handle, "audio_object_destroy", l.destroy);
            return l;
        }();
        return library;
    }
};

// espeak-ng keeps its state in globals: one caller at a time, whatever the thread.
std::mutex &engineMutex() {
    static std::mutex mutex;
    return mutex;
}

// user_data is the last argument given to synth, here &wave.samples, so each piece espeak produces
// is appended to the wave of the current call.
int collectSamples(short *samples, int count, espeak_EVENT *events) {
    if (!samples || count <= 0 || !events)
        return 0;
    auto *buffer = static_cast<QList<qint16> *>(events->user_data);
    if (buffer)
        buffer->append(QList<qint16>(samples, samples + count));
    return 0; // go on
}

// Started once: the synchronous mode hands the samples to the callback and never opens a sound device itself.
// 0 when the library or its Korean voice is missing.
int engineSampleRate() {
    static const int rate = [] {
        const EspeakLibrary &espeak = EspeakLibrary::get();
        if (!espeak.loaded)
            return 0;
        // espeakINITIALIZE_DONT_EXIT keeps espeak from ending the process when its data is
        // missing; the result is the sample rate, or a negative value on failure.
        const int sampleRate = espeak.initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (sampleRate <= 0)
            return 0;
        espeak.setSynthCallback(collectSamples);
        // The static is computed once, so if the Korean voice is missing, the rate stays 0 for the
        // whole run.
        if (espeak.setVoiceByName("ko") != EE_OK)
            return 0;
        return sampleRate;
    }();
    return rate;
}

// The pcaudio object is created once and reused across texts; each text opens the device and ends
// it with finish or stop. open_ ensures close runs at most once per open.
class DeviceOutput : public SpeechOutput {
public:
    ~DeviceOutput() override {
        if (open_)
            pcaudio_->close(audio_);
        if (audio_)
            pcaudio_->destroy(audio_);
    }

    bool open(int sampleRate) override {
        if (!pcaudio_)
            pcaudio_ = &PcaudioLibrary::get(); // opened with the first word spoken
        if (!pcaudio_->loaded)
            return false;
        if (!audio_)
            audio_ = pcaudio_->create(nullptr, "Varnix", "韓国語の読み上げ");
        if (!audio_)
            return false;
        const audio_object_format format =
            QSysInfo::ByteOrder == QSysInfo::LittleEndian ? AUDIO_OBJECT_FORMAT_S16LE : AUDIO_OBJECT_FORMAT_S16BE;
        // The samples are native qint16, so the format follows the host byte order; one channel.
        open_ = pcaudio_->open(audio_, format, uint32_t(sampleRate), 1) == 0;
        return open_;
    }

    bool write(const qint16 *samples, qsizetype count) override {
        // count is in samples and pcaudio takes bytes: 2400 samples are 4800 bytes.
        return open_ && pcaudio_->write(audio_, samples, size_t(count) * sizeof(qint16)) == 0;
    }

    void finish() override {
        if (!open_)
            return;
        // Drain lets the queued samples play out before closing; stop flushes them instead,
        // dropping what is left.
        pcaudio_->drain(audio_);
        pcaudio_->close(audio_);
        open_ = false;
    }

    void stop() override {
        if (!open_)
            return;
        pcaudio_->flush(audio_);
        pcaudio_->close(audio_);
        open_ = false;
    }

private:
    const PcaudioLibrary *pcaudio_ = nullptr;
    audio_object *audio_ = nullptr;
    bool open_ = false;
};

} // namespace

SpeechWave SynthesizeKoreanSpeech(const QString &text) {
    SpeechWave wave;
    const QByteArray utf8 = text.toUtf8();
    // Whitespace-only text returns an empty wave with sampleRate 0 without taking the lock or
    // loading anything.
    if (utf8.trimmed().isEmpty())
        return wave;
    std::lock_guard lock(engineMutex());
    const int rate = engineSampleRate();
    if (rate <= 0)
        return wave;
    // The length includes the terminating zero.
    if (EspeakLibrary::get().synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                   nullptr, &wave.samples) != EE_OK)
        wave.samples.clear();
    // A sampleRate of 0 marks an empty wave, including when synthesis failed and the partial
    // samples were cleared.
    wave.sampleRate = wave.samples.isEmpty() ? 0 : rate;
    return wave;
}

std::unique_ptr<SpeechOutput> MakeDeviceSpeechOutput() {
    return std::make_unique<DeviceOutput>();
}

struct KoreanSpeech::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable exited;
    QString pending;
    bool hasPending = false;
    quint64 generation = 0; // moves with every request and at the end: what plays stops when it moves
    bool quit = false;
    bool done = false;
    // Only the first failure in the service's life is signalled; later ones stay silent.
    bool failedOnce = false;
    KoreanSpeech *owner = nullptr; // the service while it lives; the thread posts its signals to it
    std::unique_ptr<SpeechOutput> output;
    std::thread thread;

    bool stale(quint64 asked) {
        std::lock_guard lock(mutex);
        return asked != generation;
    }

    void report(Failure failure) {
        std::lock_guard lock(mutex);
        if (failedOnce || !owner)
            return;
        failedOnce = true;
        KoreanSpeech *service = owner;
        // owner is read under the mutex that the destructor holds while clearing it, so nothing is
        // posted once destruction has begun.
        QMetaObject::invokeMethod(
            service, [service, failure] { Q_EMIT service->failed(failure); }, Qt::QueuedConnection);
    }

    void reportFinished(const QString &text) {
        std::lock_guard lock(mutex);
        if (!owner)
            return;
        KoreanSpeech *service = owner;
        QMetaObject::invokeMethod(
            service, [service, text] { Q_EMIT service->finished(text); }, Qt::QueuedConnection);
    }

    // The whole text is synthesized before the staleness check, so a request replaced during
    // synthesis is dropped before the device opens.
    void play(const QString &text, quint64 asked) {
        const SpeechWave wave = SynthesizeKoreanSpeech(text);
        if (wave.samples.isEmpty()) {
            report(Failure::NoVoice);
            return;
        }
        if (stale(asked))
            return;
        if (!output->open(wave.sampleRate)) {
            report(Failure::NoSoundDevice);
            return;
        }
        // A twentieth of a second at a time, so that a newer text or the end stops it at once.
        const qsizetype chunk = qMax(1, wave.sampleRate / 20);
        for (qsizetype at = 0; at < wave.samples.size(); at += chunk) {
            if (stale(asked) || !output->write(wave.samples.constData() + at, qMin(chunk, wave.samples.size() - at))) {
                output->stop();
                return;
            }
        }
        output->finish();
        reportFinished(text);
    }

    // Only the newest text waits: speak overwrites pending, so texts sent during a playback
    // collapse into the last one. The lock is released during play, so speak never waits on
    // synthesis or the device.
    static void run(std::shared_ptr<Shared> self) {
        std::unique_lock lock(self->mutex);
        for (;;) {
            self->wake.wait(lock, [&] { return self->quit || self->hasPending; });
            if (self->quit)
                break;
            const QString text = std::exchange(self->pending, QString());
            self->hasPending = false;
            // Read with pending under one lock: any later speak or the destructor changes
            // generation, which makes this playback stale.
            const quint64 asked = self->generation;
            lock.unlock();
            self->play(text, asked);
            lock.lock();
        }
        self->done = true;
        self->exited.notify_all();
    }
};

KoreanSpeech::KoreanSpeech(QObject *parent) : KoreanSpeech(MakeDeviceSpeechOutput(), parent) {}

KoreanSpeech::KoreanSpeech(std::unique_ptr<SpeechOutput> output, QObject *parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    shared_->output = std::move(output);
}

// owner is cleared first so no signal follows. The generation bump stops a playback at its next
// chunk, and quit ends the loop; then the destructor waits up to 1.5 s for done before joining.
KoreanSpeech::~KoreanSpeech() {
    std::unique_lock lock(shared_->mutex);
    shared_->owner = nullptr;
    shared_->quit = true;
    ++shared_->generation;
    shared_->wake.notify_all();
    // No thread exists if nothing was ever spoken; the unique_lock releases on return.
    if (!shared_->thread.joinable())
        return;
    if (shared_->exited.wait_for(lock, std::chrono::milliseconds(1500), [&] { return shared_->done; })) {
        lock.unlock();
        shared_->thread.join();
    } else {
        // The device is stuck in a write: the thread keeps its own share of the state and ends with the process.
        shared_->thread.detach();
    }
}

// A new text replaces any waiting one, and raising the generation stops the current playback at
// its next chunk.
void KoreanSpeech::speak(const QString &text) {
    if (text.trimmed().isEmpty())
        return;
    std::lock_guard lock(shared_->mutex);
    shared_->pending = text;
    shared_->hasPending = true;
    ++shared_->generation;
    // The thread starts with the first word spoken: a run that never speaks never starts it.
    if (!shared_->thread.joinable())
        shared_->thread = std::thread(&Shared::run, shared_);
    shared_->wake.notify_all();
}

// Returns an empty string for a value outside the enum.
QString KoreanSpeech::failureMessage(Failure failure) {
    switch (failure) {
    case Failure::NoVoice: return u"韓国語の音声合成を利用できません。"_s;
    case Failure::NoSoundDevice: return u"音声を再生できません。サウンドデバイスが見つかりません。"_s;
    }
    return {};
}

} // namespace varnix
