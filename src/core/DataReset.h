#pragma once
// The settings dialog's two ways back to a fresh start: forgetting the settings file, and removing the files the
// program put into the user's folders before it is uninstalled. Both ask that the settings are not written when
// the program closes; the caller then closes the main window.

#include <QString>
#include <QStringList>

namespace varnix {

struct DataFolders;
struct Settings;

// Deletes "Varnix_A.rng" from the system folder when it is there and asks that the settings are not saved at
// close. False, with nothing requested, when the file is there and cannot be deleted: the next start would read it
// again, so the program must not close as if it were reset.
bool ResetSettingsFile(Settings &settings, const DataFolders &folders);

// Removes the installed copies: every file of the installation's bookA, bookG and Tbl folders is deleted from the
// user's word book, dictionary and table folders, so files the user made under other names stay. Then the settings
// file, "FolList.txt", "GroupName.txt", "Work.rtf" and the version marker go from the system folder, and the
// settings are not saved at close. Files that cannot be deleted are skipped. Returns the paths deleted.
QStringList DeleteInstalledFiles(Settings &settings, const DataFolders &folders);

} // namespace varnix
