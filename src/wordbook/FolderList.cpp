/*
 * Keeps the favourite-folder list in FolList.txt of the system folder. It builds the file's path,
 * creates the file with defaults, reads its non-blank lines for the menu and adds a browsed folder
 * at the top. Reads go through Read8BitTextFile with ShortListFileLimit, and rewrites keep the
 * encoding the file was read in.
 */
#include "wordbook/FolderList.h"

#include "core/DataFolders.h"
#include "core/ULib.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

QString FolderListPath(const DataFolders &folders) {
    return folders.SysFolder + u"/FolList.txt"_s;
}

bool EnsureFolderList(const DataFolders &folders) {
    const QString path = FolderListPath(folders);
    // An existing file is left alone even when it is empty, so the defaults are written only when
    // the file is absent.
    if (QFileInfo::exists(path))
        return true;
    TextEncoding encoding = TextEncoding::Utf8;
    return Write8BitTextFile(path, {folders.WordBookFolder, folders.CurrentDictionaryFolder}, encoding);
}

QStringList FolderListEntries(const DataFolders &folders, QString *problem) {
    FileReadResult read;
    const std::optional<TextFileLines> file = Read8BitTextFile(FolderListPath(folders), ShortListFileLimit, read);
    QStringList entries;
    if (!file) {
        // A missing file is not reported as a problem; any other read failure is.
        if (problem && read.status != ReadStatus::Missing)
            *problem = ReadFailureReason(read, ShortListFileLimit);
        return entries;
    }
    for (const QString &line : file->lines)
        if (!TrimBlanks(line).isEmpty())
            entries.append(line);
    return entries;
}

QStringList FolderListWith(const QStringList &lines, const QString &folder) {
    // The comparison is exact and case-sensitive, so a path differing only in case or in a
    // trailing slash counts as new.
    if (lines.contains(folder))
        return lines;
    QStringList out = lines;
    out.prepend(folder);
    // Prepending and then cutting drops lines from the end: with ten lines, the new folder leads
    // and the former tenth line goes.
    if (out.size() > FolderListLimit)
        out = out.mid(0, FolderListLimit);
    return out;
}

bool RememberFolder(const DataFolders &folders, const QString &folder, QString *error) {
    const QString path = FolderListPath(folders);
    FileReadResult read;
    std::optional<TextFileLines> file = Read8BitTextFile(path, ShortListFileLimit, read);
    if (!file && read.status != ReadStatus::Missing) {
        if (error)
            *error = ReadFailureReason(read, ShortListFileLimit);
        return false;
    }
    // A missing file counts as empty, so the first remembered folder creates a file of one line.
    TextFileLines current = file.value_or(TextFileLines{});
    if (current.lines.contains(folder))
        return true;
    TextEncoding encoding = current.encoding;
    return Write8BitTextFile(path, FolderListWith(current.lines, folder), encoding, error);
}

} // namespace varnix
