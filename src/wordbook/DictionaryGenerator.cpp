/*
 * Creates one empty word book per dictionary section in a folder and reports the outcome to the
 * user. The labels are an Alpha label followed by one per character of a fixed kana string.
 * FreeDictionaryFileName picks, per label, the first file name not yet on disk, and
 * GenerateDictionaryFiles writes the books in label order and stops at the first failure.
 * RunDictionaryGeneration wraps this in a confirmation, a failure message that counts the files
 * left behind, and an optional menu rebuild.
 */
#include "wordbook/DictionaryGenerator.h"

#include "core/DataFolders.h"
#include "platform/Platform.h"
#include "wordbook/BookMenuCommands.h"
#include "wordbook/WordBookFile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
const QString kKana = u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわ"_s;
const QString kDictionary = u"辞書"_s;

// Compares only cleaned absolute paths, without resolving links, so a link to the dictionary
// folder counts as another folder and gets XZ.
bool sameFolder(const QString &a, const QString &b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}
} // namespace

QStringList DictionarySectionLabels() {
    // The Alpha label comes first, then one label per character of kKana.
    QStringList labels{u"（Alpha）"_s};
    for (QChar kana : kKana)
        labels.append(u"（"_s + kana + u"）"_s);
    return labels;
}

QString DictionaryFilePrefix(const QString &bookFolder, const QString &dictionaryFolder) {
    return sameFolder(bookFolder, dictionaryFolder) ? u"KR"_s : u"XZ"_s;
}

DictionaryFileName FreeDictionaryFileName(const QString &folder, const QString &prefix, const QString &label) {
    const QDir dir(folder);
    const QString name = kDictionary + label;
    DictionaryFileName out{prefix + name + u".utx"_s, kDictionary};
    // Tries the bare name, then 1, 2, … ; the number follows the prefix in the file name and 辞書 in
    // the group, so with KR辞書（あ）.utx taken the result is KR1辞書（あ）.utx in group 辞書1. Each label is
    // numbered on its own.
    for (int j = 1; QFileInfo::exists(dir.filePath(out.fileName)); ++j)
        out = {prefix + QString::number(j) + name + u".utx"_s, kDictionary + QString::number(j)};
    return out;
}

DictionaryGeneration GenerateDictionaryFiles(const QString &folder, const QString &prefix) {
    DictionaryGeneration result;
    const QDir dir(folder);
    for (const QString &label : DictionarySectionLabels()) {
        const DictionaryFileName name = FreeDictionaryFileName(folder, prefix, label);
        // The title is 辞書 plus the label without the number; the sound folder is left empty.
        if (!CreateWordBookFile(dir.filePath(name.fileName), kDictionary + label, name.group, QString(),
                                &result.error)) {
            // Stops at the first failure; files written before it stay on disk and in created.
            result.failedFile = name.fileName;
            return result;
        }
        result.created.append(name.fileName);
    }
    return result;
}

bool RunDictionaryGeneration(Platform &platform, const DataFolders &folders, BookMenuCommands &menu) {
    if (!platform.askYesNo(u"この辞書フォルダに一括で空の辞書ファイルを生成します。よろしいですか？"_s))
        return false;
    // The books go to the current word book folder, whichever folder that is.
    const QString folder = folders.CurrentBookFolder;
    const DictionaryGeneration result =
        GenerateDictionaryFiles(folder, DictionaryFilePrefix(folder, folders.DictionaryFolder));
    if (!result.failedFile.isEmpty()) {
        QString text = u"辞書ファイル「"_s + result.failedFile + u"」を作成できませんでした。"_s;
        if (!result.error.isEmpty())
            text += u"\r\n（"_s + result.error + u"）"_s;
        text += u"\r\n生成を中止しました。"_s;
        if (!result.created.isEmpty())
            text += u"それまでに作成した "_s + QString::number(result.created.size()) +
                    u" 個のファイルはそのまま残っています。"_s;
        platform.showMessage(MessageKind::Warning, text);
        return false;
    }
    // The menu is rebuilt only on yes; the files are written either way, so true is returned in
    // both cases.
    if (platform.askYesNo(u"生成を完了しました。今すぐ主画面に反映しますか？"_s)) {
        menu.RebuildBookMenu();
        menu.SortMenuByGroup();
    }
    return true;
}

} // namespace varnix
