/*
 * Runs the flash card export and import commands between word books and the user text folder.
 * Export proposes the open book's base name with .txt in UserTextFolder and writes its words
 * through WriteFlashCardFile. Import reads a table, builds a proposal from a guessed column
 * mapping, a suggested title and a group taken from tags, and lets the caller's chooser confirm or
 * edit it. The chosen table then becomes a book under a free file name in the current word book
 * folder, and the menu is relisted, sorted and asked to open it.
 */
#include "wordbook/FlashCardCommands.h"

#include "core/DataFolders.h"
#include "platform/Platform.h"
#include "wordbook/BookMenuCommands.h"
#include "wordbook/WordBookFile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

const QString ExportCaption = u"フラッシュカード用に書き出す"_s;
const QString ImportCaption = u"フラッシュカードから取り込む"_s;
const QString ExportFilter = u"タブ区切りテキスト (*.txt *.tsv);;すべてのファイル (*)"_s;
const QString ImportFilter = u"フラッシュカード (*.txt *.tsv *.csv);;すべてのファイル (*)"_s;

} // namespace

bool ExportOpenBook(Platform &platform, const DataFolders &folders, const WordBook &book) {
    // Without an open book there is nothing to export.
    if (book.fileName.isEmpty())
        return false;
    // completeBaseName drops only the last suffix, so "a.b.utx" proposes "a.b.txt".
    const QString proposed = folders.UserTextFolder + u'/' + QFileInfo(book.fileName).completeBaseName() + u".txt"_s;
    const QString path = platform.chooseSaveFile(ExportCaption, proposed, ExportFilter);
    if (path.isEmpty())
        return false;
    QString error;
    if (!WriteFlashCardFile(path, book, &error)) {
        platform.showMessage(MessageKind::Warning,
                             u"フラッシュカード用のファイルを書き込めませんでした（"_s + error + u"）。\r\n"_s + path);
        return false;
    }
    // The reported number is the size of the book's word list.
    platform.showMessage(MessageKind::Information, u"単語帳「"_s + book.title + u"」の "_s +
                                                       QString::number(book.words.size()) +
                                                       u" 語を書き出しました。\r\n"_s + path);
    return true;
}

QString ImportFlashCardBook(Platform &platform, const DataFolders &folders, BookMenuCommands &menu,
                            const ImportMappingChooser &chooseMapping) {
    const QString path = platform.chooseOpenFile(ImportCaption, folders.UserTextFolder, ImportFilter);
    if (path.isEmpty())
        return {};
    const std::optional<FlashCardTable> table = ReadFlashCardFile(path);
    // An unreadable file and a file without rows get different messages; both return an empty
    // name.
    if (!table) {
        platform.showMessage(MessageKind::Warning, u"ファイルを読み込めませんでした。\r\n"_s + path);
        return {};
    }
    if (table->rows.isEmpty()) {
        platform.showMessage(MessageKind::Warning, u"このファイルには取り込める単語がありません。\r\n"_s + path);
        return {};
    }
    // The group is filled in after the mapping, because it is read from the guessed tags column.
    ImportProposal proposal{*table, GuessFieldMapping(*table), SuggestedTitle(*table, path), {}};
    proposal.group = GroupFromTags(*table, proposal.mapping.tagsColumn);
    const std::optional<ImportChoice> choice = chooseMapping(proposal);
    // A cancelled chooser yields nothing, and nothing is written.
    if (!choice)
        return {};
    // The chooser's table, mapping, title and group are used, not the ones proposed, so edits made
    // there take effect.
    WordBook book = ImportFlashCards(choice->table, choice->mapping, choice->title, choice->group);
    book.fileName = FreeWordBookFileName(folders.CurrentBookFolder, choice->title);
    // The file name comes from FreeWordBookFileName for the chosen title in the current folder.
    const QString target = folders.CurrentBookFolder + u'/' + book.fileName;
    QString error;
    if (!WriteWordBookFile(target, book, &error)) {
        platform.showMessage(MessageKind::Warning,
                             u"単語帳ファイルに書き込めませんでした（"_s + error + u"）。\r\n"_s + target);
        return {};
    }
    // The rebuild must come first so the new row exists for SelectBookByFileName; the file name is
    // returned even when the book did not open.
    menu.RebuildBookMenu();
    menu.SortMenuByGroup();
    (void)menu.SelectBookByFileName(book.fileName); // a book that cannot be opened has been told about
    return book.fileName;
}

} // namespace varnix
