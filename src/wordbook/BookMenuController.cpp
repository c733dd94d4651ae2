/*
 * Drives the word book menu with a BookMenuModel it owns; settings, folders, menu state, the open
 * book controller, host and view are only referenced. Every folder change goes through
 * SwitchBookFolder, which sets CurrentBookFolder and calls RebuildBookMenu. That rebuild shows the
 * closed list, reads one summary per .utx file and redraws the folder status with the total word
 * count. A row click opens its book through OpenWordBook, which enables the open-book actions only
 * when the open succeeds, and then slides the panel when AutoDoorFlg is set. Column directions
 * live in WordBookState, outside the model, so they survive each rebuild.
 */
#include "wordbook/BookMenuController.h"

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "platform/Platform.h"
#include "wordbook/FolderList.h"
#include "wordbook/OpenBookController.h"
#include "wordbook/WordBookState.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

QString FolderListUnreadMessage(const QString &reason) {
    return u"フォルダリスト「FolList.txt」を読み込みませんでした（"_s + reason + u"）。"_s;
}

QString FolderMissingMessage(const QString &folder) {
    return u"フォルダ「"_s + folder + u"」が見つかりません。"_s;
}

namespace {
const QString kBrowsePrompt = u"希望するカレントの単語帳フォルダを指定して下さい。"_s;
} // namespace

BookMenuController::BookMenuController(Settings &settings, DataFolders &folders, Platform &platform,
                                       WordBookState &state, OpenBookController &books, WordBookHost &host,
                                       BookMenuView &view)
    : settings_(settings), folders_(folders), platform_(platform), state_(state), books_(books), host_(host),
      view_(view) {}

QString BookMenuController::folderStatusText() const {
    return u"●単語帳フォルダ　"_s + folders_.CurrentBookFolder + u"　・・・　["_s +
           QString::number(menu_.totalCount()) + u"]"_s;
}

void BookMenuController::refreshFolderStatus() {
    host_.setStatusText(1, folderStatusText());
}

void BookMenuController::SwitchBookFolder(const QString &folder) {
    // A missing folder is still switched to (its menu is empty), so that the folder state stays what the user
    // chose; the message says why nothing is listed.
    if (!QFileInfo(folder).isDir())
        platform_.showMessage(MessageKind::Warning, FolderMissingMessage(folder));
    folders_.CurrentBookFolder = folder;
    RebuildBookMenu();
}

void BookMenuController::RebuildBookMenu() {
    // The menu is emptied and the closed list shown before reading, so a blank, missing or empty
    // folder ends with no rows and no open book.
    menu_.clear();
    books_.ShowClosedList();
    QList<WordBookSummary> summaries;
    const QString folder = folders_.CurrentBookFolder;
    const QDir dir(folder);
    if (!folder.isEmpty() && dir.exists()) {
        // Only plain files matching *.utx, in no set order; a file whose summary cannot be read is
        // left out of the menu.
        const QStringList files = dir.entryList({u"*.utx"_s}, QDir::Files, QDir::Unsorted);
        for (const QString &file : files)
            if (std::optional<WordBookSummary> s = ReadWordBookSummary(folder, file))
                summaries.append(*s);
    }
    // setSummaries sets the order: titles first, then a stable sort by group with the stored
    // direction.
    menu_.setSummaries(summaries, state_.bookMenuDirections);
    refreshFolderStatus();
}

void BookMenuController::SortMenuByGroup() {
    menu_.sortByColumn(BookMenuModel::GroupColumn, state_.bookMenuDirections);
}

void BookMenuController::CloseWordBook() {
    books_.ForgetWordBook();
    view_.selectMenuRow(-1);
    // When the panel is closed it is slid open, but DoorButtonClick does so only if AutoDoorFlg is
    // on.
    if (!view_.menuPanelOpen())
        DoorButtonClick();
    host_.focusHangulArea();
}

void BookMenuController::DoorButtonClick() {
    if (settings_.AutoDoorFlg)
        view_.slideMenuPanel();
}

bool BookMenuController::OpenWordBook(const QString &fileName) {
    if (!books_.OpenWordBook(fileName))
        return false;
    books_.setActionStates(WordActionStates::bookOpened());
    return true;
}

const WordBook &BookMenuController::OpenBook() const {
    return books_.book();
}

void BookMenuController::MenuRowClicked(int row) {
    // Out-of-range rows are ignored, and the panel slides only after the book actually opened.
    if (row >= 0 && row < menu_.rowCount() && OpenWordBook(menu_.summary(row).fileName))
        DoorButtonClick();
}

void BookMenuController::MenuColumnClicked(int column) {
    BookMenuDirections &dirs = state_.bookMenuDirections;
    // Each column has one signed direction; a click negates it and sorts, so a second click on
    // that column sorts the other way again.
    if (column < 0 || column >= int(dirs.size()))
        return;
    dirs[column] = -dirs[column];
    menu_.sortByColumn(column, dirs);
}

bool BookMenuController::SelectBookByFileName(const QString &fileName) {
    const int row = menu_.rowOfFileName(fileName);
    if (row < 0)
        return false;
    view_.selectMenuRow(row);
    MenuRowClicked(row);
    // MenuRowClicked reports nothing, so success is read back from the open book: it must be open
    // and carry this file name.
    return books_.isBookOpen() && books_.book().fileName == fileName;
}

bool BookMenuController::SelectBookByTitle(const QString &title) {
    const int row = menu_.rowOfTitle(title);
    if (row < 0)
        return false;
    view_.selectMenuRow(row);
    MenuRowClicked(row);
    // Only whether some book is open is checked here, not which one.
    return books_.isBookOpen();
}

void BookMenuController::UpdateBookCount(const QString &fileName, int count) {
    // Every row of that file name gets the count, then the status total is redrawn.
    menu_.setCount(fileName, count);
    refreshFolderStatus();
}

void BookMenuController::DicButtonToggled(bool pressed) {
    if (pressed) {
        // The folder in use is saved before the switch, so releasing the toggle can return to it.
        state_.SavedBookFolder = folders_.CurrentBookFolder;
        settings_.DicFlg = true;
        SwitchBookFolder(folders_.CurrentDictionaryFolder);
    } else {
        // Without a saved folder the word book folder is used.
        const QString back = state_.SavedBookFolder.isEmpty() ? folders_.WordBookFolder : state_.SavedBookFolder;
        SwitchBookFolder(back);
        // DicFlg is cleared only after the switch back, and the saved folder is forgotten so the
        // next press saves afresh.
        settings_.DicFlg = false;
        state_.SavedBookFolder.clear();
    }
}

QStringList BookMenuController::FolderMenuEntries() {
    // A list that cannot be created is reported, yet its entries are still read; a read problem
    // gets its own warning and the entries that came back are returned.
    if (!EnsureFolderList(folders_))
        platform_.showMessage(MessageKind::Warning, u"フォルダリスト「FolList.txt」を作成できませんでした。"_s);
    QString problem;
    const QStringList entries = FolderListEntries(folders_, &problem);
    if (!problem.isEmpty())
        platform_.showMessage(MessageKind::Warning, FolderListUnreadMessage(problem));
    return entries;
}

void BookMenuController::FolderMenuChosen(const QString &folder) {
    SwitchBookFolder(folder);
}

void BookMenuController::BrowseBookFolder() {
    const QString folder = platform_.chooseFolder(kBrowsePrompt, folders_.CurrentBookFolder);
    // Cancelling the picker changes nothing.
    if (folder.isEmpty())
        return;
    QString error;
    // A folder that cannot be added to the list is still switched to after the warning.
    if (!RememberFolder(folders_, folder, &error))
        platform_.showMessage(MessageKind::Warning,
                              u"フォルダリスト「FolList.txt」に書き込めませんでした。\r\n"_s + error);
    SwitchBookFolder(folder);
}

void BookMenuController::EditFolderList() {
    // Without an editor for it the list stays closed, as a missing list does.
    const QString path = FolderListPath(folders_);
    // Only an existing list file is handed to the default application; a failure is logged, not
    // shown.
    if (QFileInfo(path).isFile() && !platform_.openWithDefaultApplication(path))
        qWarning().noquote() << "Varnix: no application opened" << path;
}

} // namespace varnix
