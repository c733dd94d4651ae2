#include "core/DataFolders.h"

#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/ULib.h"
#include "platform/Platform.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
const QString kVendorApp = QStringLiteral("/Quillmoor/Varnix");

// One installed file copied in one read and one write, with the installed file's permissions plus the owner's
// read and write: the user's copies are theirs to edit, even when the installed files are read-only. The copy is
// not flushed to the disk file by file (a first run copies some 160 files, and a flush each cost seconds on a busy
// disk before the window could show); the version marker is. A copy that fails midway is removed, so that no
// truncated table is left behind.
void copyInstalledFile(const QString &source, const QString &target) {
    QByteArray bytes;
    if (!ReadRegularFile(source, bytes).ok())
        return;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    out.setPermissions(QFile::permissions(source) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    out.close();
    if (!written || out.error() != QFileDevice::NoError)
        QFile::remove(target);
}
} // namespace

QString GetDocumentsFolder(const Platform &platform) {
    return platform.documentsFolder();
}

void InitDataFolders(DataFolders &f, Platform &platform) {
    const QString appData = platform.applicationDataFolder();
    const QString documents = GetDocumentsFolder(platform);
    const QString programs = platform.programsFolder();

    f.SysFolder = appData + kVendorApp + u"/Sys"_s;
    f.UserTableFolder = appData + kVendorApp + u"/Tbl"_s;
    f.WordBookFolder = documents + kVendorApp + u"/bookA"_s;
    f.DictionaryFolder = documents + kVendorApp + u"/bookG"_s;
    f.UserTextFolder = documents + kVendorApp + u"/usr"_s;
    f.ProgramFolder = programs + kVendorApp;
    f.HelpFolder = f.ProgramFolder + u"/Help"_s;
    f.SystemTableFolder = f.ProgramFolder + u"/Tbl"_s;
    f.CurrentBookFolder = f.WordBookFolder;
    f.CurrentDictionaryFolder = f.DictionaryFolder;

    const std::pair<const QString *, QString> toCreate[] = {
        {&f.SysFolder, u"システムフォルダが作れませんでした。"_s},
        {&f.UserTableFolder, u"ユーザーテーブルフォルダフォルダが作れませんでした。"_s},
        {&f.UserTextFolder, u"ユーザーテキストフォルダが作れませんでした。"_s},
        {&f.WordBookFolder, u"単語帳フォルダが作れませんでした。"_s},
        {&f.DictionaryFolder, u"辞書フォルダが作れませんでした。"_s},
    };
    for (const auto &[folder, message] : toCreate) {
        if (QFileInfo(*folder).isDir())
            continue;
        if (!QDir().mkpath(*folder))
            platform.showMessage(MessageKind::Warning, message);
    }
}

QString MarkerNameFor(const QString &versionText) {
    QString text = versionText;
    const qsizetype ver = text.indexOf(u"Ver");
    if (ver >= 0)
        text.remove(ver, 3);
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0)
        text.remove(dot, 1);
    text = TrimBlanks(text);
    bool ok = false;
    const int value = text.toInt(&ok);
    int n = 999;
    switch (text.size()) {
    case 1: n = value * 100; break;
    case 2: n = value * 10; break;
    case 3: n = value; break;
    default: n = 999; break;
    }
    return u"Zuzi"_s + QString::number(n) + u".txt"_s;
}

int CopyFolderFiles(const QString &sourceFolder, const QString &targetFolder, bool keepExisting) {
    const QDir source(sourceFolder);
    if (!source.exists() || !QFileInfo(targetFolder).isDir())
        return 0;
    int handed = 0;
    const QFileInfoList entries = source.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString target = targetFolder + u'/' + entry.fileName();
        ++handed;
        if (QFileInfo::exists(target)) {
            if (keepExisting)
                continue; // the copy fails silently on an existing file
            QFile::remove(target);
        }
        copyInstalledFile(entry.absoluteFilePath(), target);
    }
    return handed;
}

void InstallDistributionData(const DataFolders &f, const Settings &settings) {
    CopyFolderFiles(f.ProgramFolder + u"/Sys"_s, f.SysFolder, true);
    CopyFolderFiles(f.ProgramFolder + u"/Tbl"_s, f.UserTableFolder, !settings.TblOWFlg);
    if (!settings.NoSampleFlg) {
        CopyFolderFiles(f.ProgramFolder + u"/bookA"_s, f.WordBookFolder, false);
        CopyFolderFiles(f.ProgramFolder + u"/bookG"_s, f.DictionaryFolder, false);
    }
}

bool WriteVersionMarker(const DataFolders &f, const QString &markerName, QString *error) {
    return WriteFileAtomically(f.SysFolder + u'/' + markerName, QByteArray(VersionMarkerContent) + "\r\n", error);
}

void RemoveStaleMarkers(const DataFolders &f, const QString &markerName) {
    QDir sys(f.SysFolder);
    if (sys.exists(QStringLiteral("Varnix.rng")))
        sys.remove(QStringLiteral("Varnix.rng"));
    const QStringList markers = sys.entryList({QStringLiteral("Zuzi*.txt")}, QDir::Files);
    for (const QString &name : markers)
        if (name != markerName)
            sys.remove(name);
}

bool RunFirstRunCheck(const DataFolders &f, const Settings &settings, QString *problem) {
    if (QFileInfo::exists(f.SysFolder + u'/' + settings.VersionMarker))
        return false;
    // The marker is written first: only a run that will not count as a first run again may overwrite files.
    QString error;
    if (!WriteVersionMarker(f, settings.VersionMarker, &error)) {
        CopyFolderFiles(f.ProgramFolder + u"/Sys"_s, f.SysFolder, true);
        CopyFolderFiles(f.ProgramFolder + u"/Tbl"_s, f.UserTableFolder, true);
        if (problem)
            *problem = u"システムフォルダに「"_s + settings.VersionMarker + u"」を書き込めませんでした（"_s + error +
                       u"）。\r\n"_s + f.SysFolder +
                       u"\r\nお使いの単語帳や表を上書きしないよう、サンプルの単語帳はコピーせず、"
                       u"表は足りないものだけをコピーしました。"_s;
        return true;
    }
    InstallDistributionData(f, settings);
    RemoveStaleMarkers(f, settings.VersionMarker);
    return true;
}

QString BackupFolder(const DataFolders &f) {
    return QFileInfo(f.SysFolder).path() + u"/backup"_s;
}

} // namespace varnix
