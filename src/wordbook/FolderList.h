#pragma once
// "FolList.txt" in the system folder: the favourite word book folders, one path per line, offered by the folder
// menu of the word book menu. The browse command keeps it to ten lines; a hand-edited file may hold more, and
// every line is offered. Created in the 8-bit encoding without a mark; rewritten in the encoding it was read in.

#include "core/TextCodec.h"

#include <QString>
#include <QStringList>

namespace varnix {

struct DataFolders;

inline constexpr int FolderListLimit = 10;

QString FolderListPath(const DataFolders &folders);
// Creates the file with its two default lines (the word book folder, then the dictionary folder) when it does not
// exist. False when it had to be created and could not be written.
[[nodiscard]] bool EnsureFolderList(const DataFolders &folders);
// The folders the menu offers: every line of the file that is not blank; empty when the file does not exist.
// The file is read only when it is a regular file of at most ShortListFileLimit bytes; otherwise the list is
// empty and `problem` says why.
QStringList FolderListEntries(const DataFolders &folders, QString *problem = nullptr);
// After browsing to a folder: when no line equals it exactly, it becomes the first line, only the first ten lines
// are kept and the file is written (in the encoding it was read in). False when that write failed, and when a file
// that is there could not be read: it is left as it is rather than replaced by a list of one folder.
[[nodiscard]] bool RememberFolder(const DataFolders &folders, const QString &folder, QString *error = nullptr);
// The rule of RememberFolder on the lines alone; unchanged lines when the folder is already there.
QStringList FolderListWith(const QStringList &lines, const QString &folder);

} // namespace varnix
