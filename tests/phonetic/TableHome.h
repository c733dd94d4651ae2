#pragma once
// A table folder in a temporary directory with the records the editors and the HTML tool receive: a FakePlatform,
// the settings and the data folders (ActiveTableFolder is the user's table folder). Nothing touches $HOME.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace varnix::test {

// The lines of an 8-bit text file as the program reads them; empty when it is missing.
inline QStringList FileLines(const QString &path) {
    const std::optional<TextFileLines> file = Read8BitTextFile(path);
    return file ? file->lines : QStringList();
}

struct TableHome {
    QTemporaryDir dir;
    FakePlatform platform;
    Settings settings;
    DataFolders folders;

    TableHome() {
        folders.UserTableFolder = dir.filePath(QStringLiteral("Tbl"));
        QDir().mkpath(folders.UserTableFolder);
        folders.ActiveTableFolder = folders.UserTableFolder;
    }
    // A file of the table folder.
    QString path(const QString &name) const { return folders.ActiveTableFolder + u'/' + name; }
    void write(const QString &name, const QByteArray &bytes) const { QVERIFY(writeBytes(path(name), bytes)); }
};

} // namespace varnix::test
