#pragma once
// Files a reader must not read, for the tests of the readers: a FIFO, a folder, a link to /dev/zero, and a regular
// file larger than the reader's limit.
// A reader that opened a FIFO would wait for a writer for ever; FifoRelease plays that writer after a while, so
// that such a reader comes back (and the test fails) instead of hanging the suite.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace varnix::test {

enum class SpecialFile { Fifo, Folder, LinkToDevZero, TooLarge };

// `content` is what a TooLarge file holds.
inline bool makeSpecialFile(SpecialFile kind, const QString &path, const QByteArray &content = {}) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case SpecialFile::Fifo: return ::mkfifo(name.constData(), 0600) == 0;
    case SpecialFile::Folder: return QDir().mkpath(path);
    case SpecialFile::LinkToDevZero: return ::symlink("/dev/zero", name.constData()) == 0;
    case SpecialFile::TooLarge: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    }
    return false;
}

class FifoRelease {
public:
    explicit FifoRelease(const QString &path, std::chrono::milliseconds after = std::chrono::milliseconds(1500))
        : path_(QFile::encodeName(path)), thread_([this, after] { run(after); }) {}
    ~FifoRelease() {
        stop_ = true;
        thread_.join();
    }
    FifoRelease(const FifoRelease &) = delete;
    FifoRelease &operator=(const FifoRelease &) = delete;

private:
    void run(std::chrono::milliseconds after) {
        const auto start = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::chrono::steady_clock::now() - start < after)
                continue;
            // Succeeds only while a reader has the FIFO open; opening and closing gives it an end of file.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }

    QByteArray path_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace varnix::test

Q_DECLARE_METATYPE(varnix::test::SpecialFile)
