#pragma once
// The folders in which the program keeps its data, worked out once at start-up, and the first-run copy of
// the installation's data into the user's folders.
//
// Below the three platform locations the folder names are fixed:
//   application data  …/Quillmoor/Varnix/Sys, …/Tbl
//   documents         …/Quillmoor/Varnix/usr, …/bookA, …/bookG
//   programs          …/Quillmoor/Varnix (the installation's own copies, never written)

#include <QString>

namespace varnix {

class Platform;
struct Settings;

struct DataFolders {
    QString ProgramFolder;
    QString HelpFolder;
    QString SystemTableFolder;
    QString SysFolder;
    QString UserTableFolder;
    QString UserTextFolder;
    QString WordBookFolder;
    QString DictionaryFolder;
    QString CurrentBookFolder;
    QString CurrentDictionaryFolder;
    QString ActiveTableFolder; // fixed once the settings have been read
};

inline constexpr auto VersionMarkerContent = "RO-RE1";

// Where copies of files are kept before the program replaces what it could not read in them: "backup" beside
// the system folder, in the application data.
QString BackupFolder(const DataFolders &folders);

// Fills every field but ActiveTableFolder and creates the per-user folders; a folder that cannot be created is
// reported with a warning and start-up goes on.
void InitDataFolders(DataFolders &folders, Platform &platform);
QString GetDocumentsFolder(const Platform &platform);

// "3.5" gives "Zuzi350.txt".
QString MarkerNameFor(const QString &versionText);
// Copies every plain file of the source folder (no sub-folders) into the target folder; with keepExisting a file
// already in the target stays. Returns the number of files handed to the copy.
int CopyFolderFiles(const QString &sourceFolder, const QString &targetFolder, bool keepExisting);
// The first-run copy of Sys, Tbl, bookA and bookG, honouring TblOWFlg and NoSampleFlg.
void InstallDistributionData(const DataFolders &folders, const Settings &settings);
[[nodiscard]] bool WriteVersionMarker(const DataFolders &folders, const QString &markerName, QString *error = nullptr);
void RemoveStaleMarkers(const DataFolders &folders, const QString &markerName);
// When the version marker is missing: install the distribution data, write the marker and remove stale ones.
// Returns true when this was the first run of this version. When the marker cannot be written, every start would
// count as a first run and copy the samples over the user's word books again: then only files that are missing
// are copied, no word book at all, and `problem` says why.
bool RunFirstRunCheck(const DataFolders &folders, const Settings &settings, QString *problem = nullptr);

} // namespace varnix
