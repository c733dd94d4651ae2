#pragma once
// Every file the program rewrites is replaced atomically: written to a temporary file beside it, flushed and
// renamed over the old one, so a crash or a full disk never leaves a truncated file behind.

#include <QByteArray>
#include <QString>

namespace varnix {

// False when the file could not be written; `error` then says why (in the platform's words).
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Reads a whole file; false when it does not exist or cannot be read.
bool ReadWholeFile(const QString &path, QByteArray &bytes);

} // namespace varnix
