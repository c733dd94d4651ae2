#pragma once
// A tiny tmpfs for full-disk tests, mounted in a mount namespace of the test process's own, so that nothing
// outside the test sees it and it goes away with the process. Mounting needs root (CAP_SYS_ADMIN), as CI has;
// without it mount() fails and says why, and the test skips.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace varnix::test {

class TinyFileSystem {
public:
    TinyFileSystem() = default;
    TinyFileSystem(const TinyFileSystem &) = delete;
    TinyFileSystem &operator=(const TinyFileSystem &) = delete;
    ~TinyFileSystem() {
        if (!folder_.isEmpty())
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }

    // Mounts a tmpfs of the given size on the folder (created when missing).
    bool mount(const QString &folder, int kilobytes, QString *why) {
        if (::geteuid() != 0) {
            *why = QStringLiteral("a tmpfs can be mounted only as root");
            return false;
        }
        static bool privateNamespace = false;
        if (!privateNamespace) {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
                *why = QStringLiteral("no private mount namespace: ") + QString::fromLocal8Bit(std::strerror(errno));
                return false;
            }
            privateNamespace = true;
        }
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (::mount("varnix-test", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
            *why = QStringLiteral("mounting a tmpfs failed: ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        folder_ = folder;
        return true;
    }

    // Fills every free byte with one file; true when the file system ended up full (ENOSPC).
    bool fill() {
        const QByteArray path = QFile::encodeName(folder_ + QStringLiteral("/filler"));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        int last = 0;
        for (qsizetype chunk : {qsizetype(4096), qsizetype(1)}) {
            while (true) {
                if (::write(fd, block.constData(), size_t(chunk)) < 0) {
                    last = errno;
                    break;
                }
            }
        }
        ::close(fd);
        return last == ENOSPC;
    }

private:
    QString folder_;
};

} // namespace varnix::test
