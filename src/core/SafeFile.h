#pragma once
// Every file the program rewrites is replaced atomically: written to a temporary file beside it, flushed and
// renamed over the old one, so a crash or a full disk never leaves a truncated file behind.

#include <QByteArray>
#include <QString>

#include <optional>

namespace varnix {

// False when the file could not be written; `error` then says why (in the platform's words).
[[nodiscard]] bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The path of a file that a setting or a data file names: only a bare name inside the folder is accepted
// (no folder part, not "." or ".."), so nothing a file says can reach outside the folder it names.
// nullopt for any other name, and when no plain file of that name is there.
std::optional<QString> ExistingFileInFolder(const QString &folder, const QString &bareName);

// Reads a whole file; false when it does not exist or cannot be read.
[[nodiscard]] bool ReadWholeFile(const QString &path, QByteArray &bytes);

} // namespace varnix
