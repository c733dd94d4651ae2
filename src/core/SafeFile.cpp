#include "core/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace varnix {

QString FileErrorReason(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC: return u"ディスクの空き容量が足りません"_s;
    case EDQUOT: return u"ディスクの使用量の上限に達しています"_s;
    case EACCES:
    case EPERM: return u"書き込みや読み込みの権限がありません"_s;
    case EROFS: return u"読み取り専用の場所です"_s;
    case ENOENT: return u"フォルダが見つかりません"_s;
    case ENOTDIR: return u"フォルダのあるべき場所にファイルがあります"_s;
    case EISDIR: return u"同じ名前のフォルダがあります"_s;
    case EFBIG: return u"ファイルが大きすぎます"_s;
    case EIO: return u"ディスクの読み書きでエラーが起きました"_s;
    case ENAMETOOLONG: return u"ファイル名が長すぎます"_s;
    case EMFILE:
    case ENFILE: return u"開いているファイルが多すぎます"_s;
    case EBUSY:
    case ETXTBSY: return u"ファイルが使用中です"_s;
    case ELOOP: return u"シンボリックリンクが循環しています"_s;
    case ENOMEM: return u"メモリが足りません"_s;
    default: return u"システムのエラー（番号 %1）"_s.arg(errorNumber);
    }
}

namespace {

// Writes everything, going on after interrupted and partial writes; the error number, or 0.
int writeAll(int fd, const char *data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(qMin<qint64>(size, qint64(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

// A temporary file beside the target, created with the permissions a new file gets (the umask applies), or those
// of the file it replaces. -1 with errno set when the folder takes no new file.
int createTemporaryBeside(const QString &folder, bool replacing, QByteArray &tempName) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = QFile::encodeName(folder + u"/.varnix-"_s +
                                     QString::number(QRandomGenerator::global()->generate(), 36) + u".tmp"_s);
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error) {
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // A link to a regular file is written through, so that the link stays and points at the new text; any other
    // link (dangling, or to a device) is replaced by the file.
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString resolved = info.canonicalFilePath();
        if (!resolved.isEmpty() && QFileInfo(resolved).isFile())
            target = resolved;
    }
    const QFileInfo targetInfo(target);
    const QByteArray finalName = QFile::encodeName(targetInfo.absoluteFilePath());
    struct stat old {};
    const bool replacing = ::stat(finalName.constData(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return fail(FileErrorReason(EISDIR));

    QByteArray tempName;
    const int fd = createTemporaryBeside(targetInfo.absolutePath(), replacing && S_ISREG(old.st_mode), tempName);
    if (fd < 0)
        return fail(FileErrorReason(errno));
    auto abandon = [&](int errorNumber) {
        ::close(fd);
        ::unlink(tempName.constData());
        return fail(FileErrorReason(errorNumber));
    };
    if (replacing && S_ISREG(old.st_mode)) {
        // The new file keeps the old one's permissions and, where the program may give it, its owner.
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return abandon(errno);
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)!::fchown(fd, old.st_uid, old.st_gid);
    }
    // Unbuffered writes, then fsync: a full disk shows here, not after the old file is already gone.
    if (const int e = writeAll(fd, bytes.constData(), bytes.size()))
        return abandon(e);
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return abandon(errno);
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return abandon(errno);
    if (qint64(written.st_size) != qint64(bytes.size())) {
        ::close(fd);
        ::unlink(tempName.constData());
        return fail(u"書き込んだファイルの大きさが合いません"_s);
    }
    if (::close(fd) != 0 && errno != EINTR) {
        const int e = errno;
        ::unlink(tempName.constData());
        return fail(FileErrorReason(e));
    }
    if (::rename(tempName.constData(), finalName.constData()) != 0) {
        const int e = errno;
        ::unlink(tempName.constData());
        return fail(FileErrorReason(e));
    }
    // The rename itself reaches the disk with the folder.
    const int dir =
        ::open(QFile::encodeName(targetInfo.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<QString> ExistingFileInFolder(const QString &folder, const QString &bareName) {
    if (bareName.isEmpty() || bareName.contains(u'/') || bareName.contains(u'\\') || bareName == u"." ||
        bareName == u"..")
        return std::nullopt;
    const QString path = QDir(folder).filePath(bareName);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

FileReadResult ReadRegularFile(const QString &path, QByteArray &bytes, qint64 maxBytes) {
    bytes.clear();
    if (path.isEmpty())
        return {ReadStatus::Missing};
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening: opening a FIFO waits for a writer, and some devices act when opened.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        const int e = errno;
        if (e == ENOENT || e == ENOTDIR)
            return {ReadStatus::Missing};
        return {ReadStatus::Failed, e};
    }
    if (!S_ISREG(st.st_mode))
        return {ReadStatus::NotRegularFile};
    if (qint64(st.st_size) > maxBytes)
        return {ReadStatus::TooLarge};
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed, errno};
    // The name may have been replaced in between: what was opened is checked again.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {ReadStatus::NotRegularFile};
    }
    // A file that grows while it is read is read up to one byte past the limit, which tells it is too large.
    bytes.resize(qsizetype(qint64(st.st_size)));
    qint64 got = 0;
    while (true) {
        if (got == bytes.size()) {
            if (got > maxBytes) {
                ::close(fd);
                bytes.clear();
                return {ReadStatus::TooLarge};
            }
            bytes.resize(qsizetype(qMin(qMax<qint64>(got * 2, 4096), maxBytes + 1)));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            ::close(fd);
            bytes.clear();
            return {ReadStatus::Failed, e};
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes) {
        bytes.clear();
        return {ReadStatus::TooLarge};
    }
    bytes.truncate(qsizetype(got)); // a file that shrank while it was read
    return {ReadStatus::Ok};
}

bool ReadWholeFile(const QString &path, QByteArray &bytes) {
    return ReadRegularFile(path, bytes).ok();
}

QString ReadFailureReason(const FileReadResult &result, qint64 maxBytes) {
    switch (result.status) {
    case ReadStatus::Ok: return QString();
    case ReadStatus::Missing: return u"ファイルが見つかりません"_s;
    case ReadStatus::NotRegularFile: return u"普通のファイルではありません"_s;
    case ReadStatus::TooLarge: return u"ファイルが大きすぎます（上限 %1 KB）"_s.arg(maxBytes / 1024);
    case ReadStatus::Failed: return FileErrorReason(result.errorNumber);
    }
    return QString();
}

std::optional<QString> MakeBackupCopy(const QString &path, const QString &backupFolder, QString *error) {
    QByteArray bytes;
    const FileReadResult read = ReadRegularFile(path, bytes);
    if (!read.ok()) {
        if (error)
            *error = ReadFailureReason(read, WholeFileLimit);
        return std::nullopt;
    }
    if (!QDir().mkpath(backupFolder)) {
        if (error)
            *error = QFileInfo(backupFolder).exists() ? FileErrorReason(ENOTDIR) : FileErrorReason(EACCES);
        return std::nullopt;
    }
    const QFileInfo source(path);
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    const QString base = source.completeBaseName();
    const QString suffix = source.suffix().isEmpty() ? QString() : u"."_s + source.suffix();
    QString copy = backupFolder + u'/' + base + u'_' + stamp + suffix;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = backupFolder + u'/' + base + u'_' + stamp + u'-' + QString::number(n) + suffix;
    if (!WriteFileAtomically(copy, bytes, error))
        return std::nullopt;
    return copy;
}

} // namespace varnix
