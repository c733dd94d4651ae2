#pragma once
// Files written and read byte by byte for the tests, independently of the program's own readers and writers.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace varnix::test {

// UTF-16 LE bytes of a text, with or without the mark FF FE.
inline QByteArray utf16le(const QString &text, bool mark = true) {
    QByteArray out;
    if (mark)
        out.append("\xFF\xFE", 2);
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// Writes the bytes as the whole file, creating its folder first; false when that failed.
[[nodiscard]] inline bool writeBytes(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// The file's bytes; "<missing>" when it cannot be read, so that a missing file never equals an empty one.
inline QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace varnix::test
