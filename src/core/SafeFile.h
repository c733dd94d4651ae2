#pragma once
// Every file the program rewrites is replaced atomically: written to a temporary file beside it, flushed to the
// disk, its size checked and only then renamed over the old one, so a crash or a full disk never leaves a
// truncated file behind. A write that fails leaves the old file as it was and says why, in Japanese.
//
// Files are read only when they are regular files (a FIFO would block, a link to a device would never end), and
// small files only up to a size that fits what they hold.

#include <QByteArray>
#include <QString>

#include <optional>

namespace varnix {

// False when the file could not be written; `error` then says why ("ディスクの空き容量が足りません", …).
[[nodiscard]] bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The path of a file that a setting or a data file names: only a bare name inside the folder is accepted
// (no folder part, not "." or ".."), so nothing a file says can reach outside the folder it names.
// nullopt for any other name, and when no plain file of that name is there.
std::optional<QString> ExistingFileInFolder(const QString &folder, const QString &bareName);

enum class ReadStatus {
    Ok,
    Missing,        // nothing of that name
    NotRegularFile, // a folder, a FIFO, a device, a socket
    TooLarge,       // larger than the reader's limit
    Failed          // it exists but could not be read (permissions, an I/O error)
};

// The largest file the program reads at all, and the limit of its small lists and settings.
inline constexpr qint64 WholeFileLimit = qint64(1) << 30;      // 1 GiB
inline constexpr qint64 SmallTextFileLimit = qint64(1) << 20;  // 1 MiB: the settings file
inline constexpr qint64 ShortListFileLimit = qint64(64) << 10; // 64 KiB: FolList.txt, GroupName.txt

struct FileReadResult {
    ReadStatus status = ReadStatus::Missing;
    int errorNumber = 0; // errno of a Failed read
    bool ok() const { return status == ReadStatus::Ok; }
};

// Reads a whole regular file of at most maxBytes bytes.
[[nodiscard]] FileReadResult ReadRegularFile(const QString &path, QByteArray &bytes, qint64 maxBytes = WholeFileLimit);
// Reads a whole regular file; false when it does not exist, is not a regular file or cannot be read.
[[nodiscard]] bool ReadWholeFile(const QString &path, QByteArray &bytes);
// Why a read did not succeed, in Japanese ("普通のファイルではありません", …); empty for Ok.
QString ReadFailureReason(const FileReadResult &result, qint64 maxBytes);

// The reason a file operation failed, in Japanese, from the system's error number.
QString FileErrorReason(int errorNumber);

// Copies a file into the backup folder (created when missing) under its name with the time added, so that
// several copies of one file stand side by side. Returns the path of the copy, or nullopt with the reason.
std::optional<QString> MakeBackupCopy(const QString &path, const QString &backupFolder, QString *error = nullptr);

} // namespace varnix
