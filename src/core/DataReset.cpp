#include "core/DataReset.h"

#include "core/DataFolders.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// Deletes the file of that bare name in the folder when it is a file (a link to one goes, not its target).
bool deleteFileIn(const QString &folder, const QString &name, QStringList &deleted) {
    const QString path = folder + u'/' + name;
    const QFileInfo info(path);
    if (info.isDir() || !(info.isFile() || info.isSymLink()) || !QFile::remove(path))
        return false;
    deleted.append(path);
    return true;
}

// For every file in the installation's folder, the user's copy of the same name.
void deleteCopies(const QString &installed, const QString &copies, QStringList &deleted) {
    const QFileInfo from(installed);
    const QFileInfo to(copies);
    if (!from.isDir() || !to.isDir())
        return;
    // Pointed at the same place (an unusual set-up of the folder variables), the copies are the originals.
    if (from.canonicalFilePath() == to.canonicalFilePath())
        return;
    const QStringList names = QDir(installed).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        deleteFileIn(copies, name, deleted);
}

} // namespace

bool ResetSettingsFile(Settings &settings, const DataFolders &folders) {
    const QString path = folders.SysFolder + u'/' + SettingsFileName.toString();
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        if (!QFile::remove(path))
            return false;
    }
    settings.ResetRequested = true;
    return true;
}

QStringList DeleteInstalledFiles(Settings &settings, const DataFolders &folders) {
    QStringList deleted;
    deleteCopies(folders.ProgramFolder + u"/bookA"_s, folders.WordBookFolder, deleted);
    deleteCopies(folders.ProgramFolder + u"/bookG"_s, folders.DictionaryFolder, deleted);
    deleteCopies(folders.SystemTableFolder, folders.UserTableFolder, deleted);
    const QString sysFiles[] = {SettingsFileName.toString(), u"FolList.txt"_s, u"GroupName.txt"_s, u"Work.rtf"_s,
                                settings.VersionMarker};
    for (const QString &name : sysFiles)
        if (!name.isEmpty())
            deleteFileIn(folders.SysFolder, name, deleted);
    settings.ResetRequested = true;
    return deleted;
}

} // namespace varnix
