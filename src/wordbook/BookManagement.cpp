/*
 * Carries out the create, change and delete commands of the word book dialogs against the files of
 * the current word book folder and the word book menu. Each form holds references to the platform
 * (pickers, questions and messages), the data folders and the menu commands, and owns none of
 * them. Each command checks its input, asks the platform for a file or a confirmation, and writes
 * or removes the book file. Only after that file step succeeds does it touch the menu: first
 * RebuildBookMenu, which relists the folder and leaves no book open, and then selecting, opening
 * or closing. A failed file step shows a warning and returns false, so the menu stays as it was.
 */
#include "wordbook/BookManagement.h"

#include "core/DataFolders.h"
#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/ULib.h"
#include "platform/Platform.h"
#include "wordbook/BookMenuCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// Compares by canonical path, which resolves links and "..", but Qt gives an empty canonical path
// for a path that does not exist; then it falls back to the cleaned absolute paths, so two
// spellings of a missing folder still match.
bool sameFolder(const QString &a, const QString &b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// The message, the path on its own line, and a third line with the reason in full-width
// parentheses only when a reason was given; lines are joined with CRLF.
QString writeFailedText(const QString &what, const QString &path, const QString &reason) {
    QString text = what + u"\r\n"_s + path;
    if (!reason.isEmpty())
        text += u"\r\n（"_s + reason + u"）"_s;
    return text;
}

} // namespace

// --- New word book ---------------------------------------------------------------------------------------------

NewWordBookForm::NewWordBookForm(Platform &platform, const DataFolders &folders, Settings &settings,
                                 BookMenuCommands &menu)
    : platform_(platform), folders_(folders), settings_(settings), menu_(menu) {}

// A title of blanks alone counts as empty, the same test create() repeats before doing anything.
bool NewWordBookForm::canCreate(const QString &title) {
    return !TrimBlanks(title).isEmpty();
}

QString NewWordBookForm::proposedFileName(const QString &title) {
    QString name = TrimBlanks(title);
    // A slash would turn the title into a path, so it becomes the full-width slash; e.g. "A/B"
    // proposes "A／B.utx".
    name.replace(u'/', u'／');
    return name + u".utx"_s;
}

void NewWordBookForm::groupChosen(const QString &group) {
    // Blank choices are ignored, so the last real group stays the preselected one.
    if (!TrimBlanks(group).isEmpty())
        settings_.LastGroup = group;
}

QString NewWordBookForm::browseSoundFolder() {
    const QString open = menu_.OpenBook().soundFolder;
    // The picker starts in the open book's sound folder when that is set and still a directory,
    // otherwise in the current word book folder.
    const QString start = !open.isEmpty() && QFileInfo(open).isDir() ? open : folders_.CurrentBookFolder;
    return platform_.chooseFolder(SoundFolderPrompt, start);
}

bool NewWordBookForm::create(const QString &title, const QString &group, const QString &soundFolder) {
    const QString trimmedTitle = TrimBlanks(title);
    if (trimmedTitle.isEmpty())
        return false;
    // Checked after the title, so a blank title returns false with no message while a missing
    // group gets a warning.
    if (group.isEmpty()) {
        platform_.showMessage(MessageKind::Warning, u"いずれかのグループを指定して下さい。"_s);
        return false;
    }
    QString path = platform_.chooseSaveFile(u"単語帳の新規作成"_s,
                                            QDir(folders_.CurrentBookFolder).filePath(proposedFileName(title)),
                                            u"単語帳ﾌｧｲﾙ (*.utx)"_s);
    if (path.isEmpty())
        return false;
    const QFileInfo chosen(path);
    // .utx is added only when the chosen name has no suffix and does not end in a dot: "book"
    // becomes "book.utx", while "book.txt" and "book." stay as typed.
    if (chosen.suffix().isEmpty() && !chosen.fileName().endsWith(u'.'))
        path += u".utx"_s;
    const QFileInfo target(path);
    // A book of that name would lose every word to an empty one.
    if (target.exists() && !platform_.askYesNo(u"「"_s + target.fileName() +
                                               u"」は既にあります。置き換えると、その中の単語はすべて失われます。"
                                               u"置き換えますか？"_s))
        return false;
    QString error;
    // The book gets the trimmed title and sound folder, but the group exactly as passed.
    if (!CreateWordBookFile(path, trimmedTitle, group, TrimBlanks(soundFolder), &error)) {
        platform_.showMessage(MessageKind::Warning,
                              writeFailedText(u"単語帳ファイルを作成できませんでした。"_s, path, error));
        return false;
    }
    // The rebuild must come first so the new file has a menu row to select.
    menu_.RebuildBookMenu();
    // A book made in another folder is not listed by this menu; no book of the current folder is opened for it.
    if (sameFolder(target.absolutePath(), folders_.CurrentBookFolder))
        menu_.SelectBookByFileName(target.fileName());
    menu_.SortMenuByGroup();
    return true;
}

// --- Properties ------------------------------------------------------------------------------------------------

WordBookPropertiesForm::WordBookPropertiesForm(Platform &platform, const DataFolders &folders, BookMenuCommands &menu)
    : platform_(platform), folders_(folders), menu_(menu) {}

QString WordBookPropertiesForm::browseSoundFolder() {
    return platform_.chooseFolder(SoundFolderPrompt, folders_.CurrentBookFolder);
}

// Edits a copy of the open book, so its words and file name are kept, and writes it over the same
// file in the current folder.
bool WordBookPropertiesForm::change(const QString &title, const QString &group, const QString &soundFolder) {
    const QString trimmedTitle = TrimBlanks(title);
    if (trimmedTitle.isEmpty()) {
        platform_.showMessage(MessageKind::Warning, u"単語帳には必ずタイトルが必要です。タイトルは入力して下さい。"_s);
        return false;
    }
    WordBook book = menu_.OpenBook();
    const QString fileName = book.fileName;
    // With no book open there is no file to rewrite; the dialog gets false and no message.
    if (fileName.isEmpty())
        return false;
    book.title = trimmedTitle;
    // The group is stored as given, unlike the trimmed title and sound folder.
    book.group = group;
    book.soundFolder = TrimBlanks(soundFolder);
    const QString path = QDir(folders_.CurrentBookFolder).filePath(fileName);
    QString error;
    if (!WriteWordBookFile(path, book, &error)) {
        // The book stays as it was, on disk and on the screen; the dialog stays open.
        platform_.showMessage(MessageKind::Warning,
                              writeFailedText(u"単語帳ファイルに書き込めませんでした。"_s, path, error));
        return false;
    }
    // The rebuild leaves no book open, so the rewritten book is opened again by file name; this
    // path does not select its menu row.
    menu_.RebuildBookMenu();
    menu_.OpenWordBook(fileName);
    return true;
}

// --- Delete ----------------------------------------------------------------------------------------------------

DeleteWordBookForm::DeleteWordBookForm(Platform &platform, const DataFolders &folders, BookMenuCommands &menu)
    : platform_(platform), folders_(folders), menu_(menu) {}

bool DeleteWordBookForm::deleteBook() {
    const QString fileName = menu_.OpenBook().fileName;
    // An empty optional, as when the file is not there, ends the command with false and no
    // message.
    const std::optional<QString> path = ExistingFileInFolder(folders_.CurrentBookFolder, fileName);
    if (!path)
        return false;
    QFile file(*path);
    // On failure the file's own error string is shown and the menu is left untouched.
    if (!file.remove()) {
        platform_.showMessage(MessageKind::Warning, u"単語帳ファイル「"_s + fileName +
                                                        u"」を削除できませんでした。\r\n（"_s + file.errorString() +
                                                        u"）"_s);
        return false;
    }
    // The rebuild drops the deleted row; CloseWordBook then forgets the book, clears the selection
    // and may slide the panel open.
    menu_.RebuildBookMenu();
    menu_.CloseWordBook();
    return true;
}

} // namespace varnix
