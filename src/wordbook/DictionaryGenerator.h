#pragma once
// "一括辞書ファイル生成": fills a word book folder with one empty word book per section of a dictionary, the
// Latin alphabet first and then the 44 kana あ … わ. The files are called KR辞書（あ）.utx in the dictionary
// folder and XZ辞書（あ）.utx in any other folder; a name that is taken gets a number (KR1辞書（あ）.utx) and the
// book the group 辞書1 instead of 辞書. Existing files are never touched.

#include <QString>
#include <QStringList>

namespace varnix {

class BookMenuCommands;
class Platform;
struct DataFolders;

// "（Alpha）", "（あ）", … "（わ）": 45 labels.
QStringList DictionarySectionLabels();
// "KR" when the folder is the dictionary folder, "XZ" otherwise.
QString DictionaryFilePrefix(const QString &bookFolder, const QString &dictionaryFolder);

struct DictionaryFileName {
    QString fileName; // KR辞書（あ）.utx, KR1辞書（あ）.utx, …
    QString group;    // 辞書, 辞書1, …
};
// The first free name of a section in the folder.
DictionaryFileName FreeDictionaryFileName(const QString &folder, const QString &prefix, const QString &label);

struct DictionaryGeneration {
    QStringList created; // file names, in section order
    QString failedFile;  // the file that could not be written; empty when all were
    QString error;       // why, in the platform's words
};
// Writes the 45 books in section order and stops at the first that cannot be written; what was written stays.
DictionaryGeneration GenerateDictionaryFiles(const QString &folder, const QString &prefix);

// The menu command in the current word book folder: asks first, writes the books (a failure ends it with a
// message) and asks whether the menu shows them now. True when the books were written.
bool RunDictionaryGeneration(Platform &platform, const DataFolders &folders, BookMenuCommands &menu);

} // namespace varnix
