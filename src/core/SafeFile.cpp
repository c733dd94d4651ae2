#include "core/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace varnix {

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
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

bool ReadWholeFile(const QString &path, QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace varnix
