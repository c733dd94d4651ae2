/*
 * Drives the word book pane: it lists the current folder's .utx files as menu rows, opens one into
 * the word list, runs the commands on the open book and slides the menu panel open and shut.
 * Shared state lives in AppContext (folders, settings, and the open book in ctx_.wordbook), which
 * other code also reads. The controller itself keeps the menu model, the word list model, the
 * enabled actions and whether the panel is open. An edit goes through the word list model, then
 * renumbers when order or count changed, rewrites the file and, when the count changed, updates
 * the menu row and status bar. Widget work goes through WordBookView; work in the main window goes
 * through WordBookHost.
 */
#include "wordbook/WordBookController.h"

#include "core/AppContext.h"
#include "core/SafeFile.h"
#include "core/ULib.h"
#include "platform/Platform.h"
#include "wordbook/FolderList.h"
#include "wordbook/SoundFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

// --- Actions ---------------------------------------------------------------------------------------------------

bool WordActionStates::enabled(WordAction action) const {
    // Each enumerator maps to the flag of the same name.
    switch (action) {
    case WordAction::RegWord: return RegWord;
    case WordAction::ModWord: return ModWord;
    case WordAction::DeleteWB: return DeleteWB;
    case WordAction::DeleteWord: return DeleteWord;
    case WordAction::MoveWord: return MoveWord;
    case WordAction::ChWBProp: return ChWBProp;
    case WordAction::CloseWB: return CloseWB;
    case WordAction::JumpWord: return JumpWord;
    case WordAction::ChColor: return ChColor;
    }
    // Reached only for a value outside the nine enumerators, for example one cast from an int.
    return false;
}

// A value outside the enumerators changes nothing.
void WordActionStates::set(WordAction action, bool on) {
    switch (action) {
    case WordAction::RegWord: RegWord = on; break;
    case WordAction::ModWord: ModWord = on; break;
    case WordAction::DeleteWB: DeleteWB = on; break;
    case WordAction::DeleteWord: DeleteWord = on; break;
    case WordAction::MoveWord: MoveWord = on; break;
    case WordAction::ChWBProp: ChWBProp = on; break;
    case WordAction::CloseWB: CloseWB = on; break;
    case WordAction::JumpWord: JumpWord = on; break;
    case WordAction::ChColor: ChColor = on; break;
    }
}

WordActionStates WordActionStates::bookOpened() {
    WordActionStates s;
    // The chained assignment sets five flags; ModWord, DeleteWord, MoveWord and ChColor stay
    // false.
    s.RegWord = s.DeleteWB = s.ChWBProp = s.CloseWB = s.JumpWord = true;
    return s;
}

WordActionStates WordActionStates::wordClicked() {
    // Built on bookOpened so the two sets cannot drift apart: adding the four word-level actions
    // turns all nine on.
    WordActionStates s = bookOpened();
    s.ModWord = s.DeleteWord = s.MoveWord = s.ChColor = true;
    return s;
}

// --- Messages --------------------------------------------------------------------------------------------------

QString NotAWordBookMessage(const QString &fileName) {
    // The line break inside the message is CR LF, as in the other messages here.
    return u"「"_s + fileName +
           u"」は単語帳ファイルではありません。\r\n（3行に満たないファイルは単語帳として開けません）"_s;
}

QString WordBookMissingMessage(const QString &fileName) {
    return u"単語帳ファイル「"_s + fileName + u"」が見つかりません。"_s;
}

QString FolderMissingMessage(const QString &folder) {
    return u"フォルダ「"_s + folder + u"」が見つかりません。"_s;
}

QString SoundOpenFailedMessage(const QString &path) {
    return u"音声ファイルを開けませんでした。\r\n"_s + path;
}

QString FolderListUnreadMessage(const QString &reason) {
    return u"フォルダリスト「FolList.txt」を読み込みませんでした（"_s + reason + u"）。"_s;
}

QString SortQuestion(const QString &caption) {
    return u"項目「"_s + caption + u"」でソートします。ソートをすると順番は元に戻りませんがソートをしますか？"_s;
}

namespace {
// OpenWordBook closes this prefix with 」 after the title.
const QString kTitlePrefix = u"●タイトル：「"_s;
const QString kBrowsePrompt = u"希望するカレントの単語帳フォルダを指定して下さい。"_s;
} // namespace

// --- Controller ------------------------------------------------------------------------------------------------

WordBookController::WordBookController(AppContext &context, WordBookHost &host, WordBookView &view)
    : ctx_(context), host_(host), view_(view), words_(context) {}

bool WordBookController::isBookOpen() const {
    // Read from the shared context, so a change made to ctx_.wordbook elsewhere is seen here.
    return ctx_.wordbook.isBookOpen();
}

void WordBookController::setActionStates(const WordActionStates &states) {
    // The copy lets actionStates() answer without asking the view; both are set in the same call,
    // so they agree afterwards.
    actions_ = states;
    view_.setWordActionStates(states);
}

void WordBookController::forgetOpenBook() {
    // The selection is cleared before the book is replaced, so the view never keeps a row of the
    // old list.
    view_.selectWordRow(-1);
    words_.setBook(WordBook{});
}

// The full closed state: the list is empty and disabled, title panel 0 is blank and every action
// is off.
void WordBookController::showClosedList() {
    forgetOpenBook();
    view_.setWordListOpen(false);
    host_.setStatusText(0, QString());
    setActionStates(WordActionStates::allOff());
}

QString WordBookController::folderStatusText() const {
    return u"●単語帳フォルダ　"_s + ctx_.folders.CurrentBookFolder + u"　・・・　["_s +
           QString::number(menu_.totalCount()) + u"]"_s;
}

void WordBookController::refreshFolderStatus() {
    host_.setStatusText(1, folderStatusText());
}

void WordBookController::SwitchBookFolder(const QString &folder) {
    // A missing folder is still switched to (its menu is empty), so that the folder state stays what the user
    // chose; the message says why nothing is listed.
    if (!QFileInfo(folder).isDir())
        ctx_.platform.showMessage(MessageKind::Warning, FolderMissingMessage(folder));
    ctx_.folders.CurrentBookFolder = folder;
    RebuildBookMenu();
}

// The menu is cleared and the open book closed first, so a book from the previous folder never
// stays open. Each *.utx file that ReadWordBookSummary accepts becomes a row; the others are
// skipped without a message. An empty or missing folder gives an empty menu. Panel 1 is refreshed
// last, so its total counts the new rows.
void WordBookController::RebuildBookMenu() {
    menu_.clear();
    showClosedList();
    QList<WordBookSummary> summaries;
    const QString folder = ctx_.folders.CurrentBookFolder;
    const QDir dir(folder);
    if (!folder.isEmpty() && dir.exists()) {
        const QStringList files = dir.entryList({u"*.utx"_s}, QDir::Files, QDir::Unsorted);
        for (const QString &file : files)
            if (std::optional<WordBookSummary> s = ReadWordBookSummary(folder, file))
                summaries.append(*s);
    }
    // The rows go in together with the stored column directions.
    menu_.setSummaries(summaries, ctx_.wordbook.bookMenuDirections);
    refreshFolderStatus();
}

bool WordBookController::OpenWordBook(const QString &fileName) {
    // Joined with '/', which QFileInfo accepts on every platform.
    const QString path = ctx_.folders.CurrentBookFolder + u'/' + fileName;
    // An empty name would otherwise name the folder itself. In this case nothing changes, unlike
    // the failures below.
    if (fileName.isEmpty() || !QFileInfo(path).isFile()) {
        // The file vanished after the menu was built: the open book and the list stay as they are.
        ctx_.platform.showMessage(MessageKind::Warning, WordBookMissingMessage(fileName));
        return false;
    }
    // Cleared before reading, so both the failure paths and success start with no row selected.
    view_.selectWordRow(-1);
    QByteArray bytes;
    // A read failure, like a parse failure, closes the list: the previously open book is gone
    // afterwards.
    if (!ReadWholeFile(path, bytes)) {
        showClosedList();
        ctx_.platform.showMessage(MessageKind::Warning,
                                  u"単語帳ファイル「"_s + fileName + u"」を読み込めませんでした。"_s);
        return false;
    }
    // ParseWordBook gives nothing for text that is not a word book; the message adds that files of
    // fewer than three lines cannot be opened.
    std::optional<WordBook> book = ParseWordBook(DecodeWordBookText(bytes));
    if (!book) {
        showClosedList();
        ctx_.platform.showMessage(MessageKind::Warning, NotAWordBookMessage(fileName));
        return false;
    }
    // Set before the book is moved away. SelectBookByFileName and UpdateBookCount later compare
    // against this name.
    book->fileName = fileName;
    ctx_.settings.LastWB = fileName;
    ShowWords(std::move(*book));
    view_.setWordListOpen(true);
    // The title is read from ctx_.wordbook.OpenBook, which ShowWords has just made this book.
    host_.setStatusText(0, kTitlePrefix + ctx_.wordbook.OpenBook.title + u"」"_s);
    // An empty list has no last row, so it is only scrolled when there is a word.
    if (ctx_.settings.LastVisibleFlg && !ctx_.wordbook.OpenBook.words.isEmpty())
        view_.scrollToLastWord();
    return true;
}

// Also clears the two values that OpenWordBook and PlayWordSound store.
void WordBookController::ForgetWordBook() {
    showClosedList();
    ctx_.settings.LastWB.clear();
    ctx_.wordbook.LastPlayedSound.clear();
}

void WordBookController::SortMenuByGroup() {
    menu_.sortByColumn(BookMenuModel::GroupColumn, ctx_.wordbook.bookMenuDirections);
}

void WordBookController::CloseWordBook() {
    ForgetWordBook();
    // After the book is forgotten, the menu loses its selection. DoorButtonClick then slides a
    // closed panel open, but only when AutoDoorFlg is set.
    view_.selectMenuRow(-1);
    if (!doorOpen_)
        DoorButtonClick();
    host_.focusHangulArea();
}

void WordBookController::MenuRowClicked(int row) {
    // Rows outside the menu are ignored.
    if (row < 0 || row >= menu_.rowCount())
        return;
    if (!OpenWordBook(menu_.summary(row).fileName))
        return;
    // The door click comes only after a successful open; from the open menu it slides the panel
    // shut.
    setActionStates(WordActionStates::bookOpened());
    DoorButtonClick();
}

void WordBookController::MenuColumnClicked(int column) {
    BookMenuDirections &dirs = ctx_.wordbook.bookMenuDirections;
    // A column with no stored direction is ignored.
    if (column < 0 || column >= int(dirs.size()))
        return;
    // The sign flips, for example 1 to -1, so two clicks restore the first order; the direction
    // stays in the context.
    dirs[column] = -dirs[column];
    menu_.sortByColumn(column, dirs);
}

bool WordBookController::SelectBookByFileName(const QString &fileName) {
    const int row = menu_.rowOfFileName(fileName);
    if (row < 0)
        return false;
    view_.selectMenuRow(row);
    MenuRowClicked(row);
    // A vanished file leaves the previous book open, so isBookOpen alone could report success. The
    // name comparison makes the result true only for the book that was asked for.
    return isBookOpen() && ctx_.wordbook.OpenBook.fileName == fileName;
}

bool WordBookController::SelectBookByTitle(const QString &title) {
    const int row = menu_.rowOfTitle(title);
    if (row < 0)
        return false;
    view_.selectMenuRow(row);
    MenuRowClicked(row);
    return isBookOpen();
}

void WordBookController::UpdateBookCount(const QString &fileName, int count) {
    // The count of that file's row changes, and with it the total in panel 1.
    menu_.setCount(fileName, count);
    refreshFolderStatus();
}

void WordBookController::DicButtonToggled(bool pressed) {
    WordBookState &state = ctx_.wordbook;
    if (pressed) {
        // Pressing saves the folder in use before switching to the dictionary folder. DicFlg is
        // set before the switch here, but cleared only after the switch back.
        state.SavedBookFolder = ctx_.folders.CurrentBookFolder;
        ctx_.settings.DicFlg = true;
        SwitchBookFolder(ctx_.folders.CurrentDictionaryFolder);
    } else {
        // If no folder was saved, the release goes to WordBookFolder.
        const QString back = state.SavedBookFolder.isEmpty() ? ctx_.folders.WordBookFolder : state.SavedBookFolder;
        SwitchBookFolder(back);
        ctx_.settings.DicFlg = false;
        state.SavedBookFolder.clear();
    }
}

QStringList WordBookController::FolderMenuEntries() {
    // A failure to create the list is reported, and the entries are still read. A problem in
    // reading them is reported too; the entries (possibly none) are returned either way.
    if (!EnsureFolderList(ctx_.folders))
        ctx_.platform.showMessage(MessageKind::Warning, u"フォルダリスト「FolList.txt」を作成できませんでした。"_s);
    QString problem;
    const QStringList entries = FolderListEntries(ctx_.folders, &problem);
    if (!problem.isEmpty())
        ctx_.platform.showMessage(MessageKind::Warning, FolderListUnreadMessage(problem));
    return entries;
}

void WordBookController::FolderMenuChosen(const QString &folder) {
    SwitchBookFolder(folder);
}

void WordBookController::BrowseBookFolder() {
    const QString folder = ctx_.platform.chooseFolder(kBrowsePrompt, ctx_.folders.CurrentBookFolder);
    // An empty answer from the dialog changes nothing.
    if (folder.isEmpty())
        return;
    QString error;
    // A failure to record the folder in the list is reported, but the switch still happens.
    if (!RememberFolder(ctx_.folders, folder, &error))
        ctx_.platform.showMessage(MessageKind::Warning,
                                  u"フォルダリスト「FolList.txt」に書き込めませんでした。\r\n"_s + error);
    SwitchBookFolder(folder);
}

void WordBookController::EditFolderList() {
    const QString path = FolderListPath(ctx_.folders);
    // Opened only when the file exists; otherwise nothing is shown.
    if (QFileInfo(path).isFile())
        ctx_.platform.openWithDefaultApplication(path);
}

// --- Sliding panel ---------------------------------------------------------------------------------------------

void WordBookController::DoorButtonClick() {
    // With AutoDoorFlg off, this call never slides the panel.
    if (!ctx_.settings.AutoDoorFlg)
        return;
    // The view's timer calls DoorTimerTick until a tick stops it.
    view_.setDoorTimerRunning(true);
}

void WordBookController::DoorTimerTick() {
    // Disabled on every tick and enabled again only on the final one, so these buttons cannot be
    // used during a slide.
    view_.setMenuButtonsEnabled(false);
    const int width = view_.menuPanelWidth();
    bool done = false;
    if (!doorOpen_) { // opening
        // Opening from 32, the width grows by 30 while it is below 383: 62, 92, …, 362, then 392.
        // The next tick sees 392, clamps it to 382 and ends. That is twelve growing ticks and a
        // final one.
        if (width < OpenPanelWidth + 1) {
            view_.setMenuPanelWidth(width + DoorStep);
            // MenuSliding is shared state that stays true until the final tick.
            ctx_.wordbook.MenuSliding = true;
        } else {
            view_.setMenuPanelWidth(OpenPanelWidth);
            view_.setMenuLabelsVisible(true);
            doorOpen_ = true;
            view_.setDoorCaption(u"→"_s);
            done = true;
        }
    } else { // closing
        // Closing from 382, the width shrinks by 30 while it is above 39: 352, …, 52, then 22. The
        // next tick sees 22, sets 32 and ends.
        if (width > ClosedPanelWidth + 7) {
            view_.setMenuPanelWidth(width - DoorStep);
            ctx_.wordbook.MenuSliding = true;
        } else {
            view_.setMenuPanelWidth(ClosedPanelWidth);
            view_.setMenuLabelsVisible(false);
            doorOpen_ = false;
            view_.setDoorCaption(u"←"_s);
            done = true;
        }
    }
    if (done) {
        view_.setDoorTimerRunning(false);
        view_.setMenuButtonsEnabled(true);
        // The final tick undoes every per-slide change: the timer stops, the buttons come back and
        // the flag is cleared.
        ctx_.wordbook.MenuSliding = false;
        view_.repaintWordList();
    }
}

// --- Word list -------------------------------------------------------------------------------------------------

void WordBookController::ShowWords(WordBook book) {
    words_.setBook(std::move(book));
}

// Unlike showClosedList, this leaves the actions, the status bar and the list's enabled state
// alone.
void WordBookController::ClearWordList() {
    forgetOpenBook();
}

void WordBookController::RenumberWords() {
    words_.renumber();
}

void WordBookController::ApplyDisplayDirection(bool changed) {
    // The widths of the first and fifth columns are exchanged, for example 120 and 200 become 200
    // and 120, so each width stays with the caption that moves.
    if (changed) {
        const int first = view_.wordColumnWidth(WordListModel::FirstColumn);
        const int fifth = view_.wordColumnWidth(WordListModel::FifthColumn);
        view_.setWordColumnWidth(WordListModel::FirstColumn, fifth);
        view_.setWordColumnWidth(WordListModel::FifthColumn, first);
    }
    // The rows are laid out again from the book in memory. The file is not read again: a change whose write
    // failed lives only in memory, and the selected word stays selected.
    words_.directionChanged();
}

void WordBookController::SetDisplayDirection(bool eiwa) {
    ctx_.settings.EiwaFlg = eiwa;
    ApplyDisplayDirection(true);
}

void WordBookController::WordListClicked() {
    // The actions widen only when a book is open and a row is selected; otherwise they stay as
    // they are.
    if (isBookOpen() && view_.selectedWordRow() >= 0)
        setActionStates(WordActionStates::wordClicked());
}

void WordBookController::WordListDoubleClicked() {
    const int row = view_.selectedWordRow();
    // The selected row is checked against the book's size, not trusted as an index.
    if (!isBookOpen() || row < 0 || row >= ctx_.wordbook.OpenBook.words.size())
        return;
    const WordEntry word = ctx_.wordbook.OpenBook.words.at(row);
    const bool reset = ctx_.settings.ResetInputFlg;
    const QString phonetic = word.phoneticSymbols;
    // The word is stored with escaped line breaks; the Hangul area takes real ones.
    const QString foreign = UnescapeLineBreaks(word.foreignWord);
    using P = WordBookHost::Placement;
    // With ResetInputFlg, both areas are replaced and the phonetic area takes the focus. Without
    // it, the text goes in at the caret and the focus stays. The Hangul area is filled second and
    // always takes the focus, so it ends up focused.
    if (!phonetic.isEmpty())
        host_.putPhoneticText(phonetic, reset ? P::ReplaceAll : P::InsertAtCaret, reset);
    if (!foreign.isEmpty())
        host_.putHangulText(foreign, reset ? P::ReplaceAll : P::InsertAtCaret, true);
    // LastPlayedSound is cleared when the word has no sound or the player setting is off.
    if (ctx_.settings.MediaPlayerFlg) {
        if (word.soundFile.isEmpty())
            ctx_.wordbook.LastPlayedSound.clear();
        else
            PlayWordSound(word.soundFile);
    } else {
        ctx_.wordbook.LastPlayedSound.clear();
    }
}

bool WordBookController::PlayWordSound(const QString &soundFile) {
    if (soundFile.isEmpty())
        return false;
    // The path is resolved from the open book, the sound name and the current folder. An empty or
    // nonexistent path returns false without a message.
    const QString path = SoundFilePath(ctx_.wordbook.OpenBook, soundFile, ctx_.folders.CurrentBookFolder);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    if (!IsPlayableSoundFile(path)) {
        ctx_.platform.showMessage(MessageKind::Warning, u"「"_s + BareSoundFileName(soundFile) +
                                                            u"」は音声ファイルではないため、開きませんでした。"_s);
        return false;
    }
    if (!ctx_.platform.openWithDefaultApplication(path)) {
        ctx_.platform.showMessage(MessageKind::Warning, SoundOpenFailedMessage(path));
        return false;
    }
    // Recorded only after the file was handed to the application.
    ctx_.wordbook.LastPlayedSound = BareSoundFileName(soundFile);
    return true;
}

void WordBookController::ToggleMediaPlayer() {
    ctx_.settings.MediaPlayerFlg = !ctx_.settings.MediaPlayerFlg;
}

void WordBookController::WordColumnClicked(int column) {
    // Only columns below ColorColumn, other than NumberColumn, can be sorted.
    if (!isBookOpen() || column == WordListModel::NumberColumn || column < 0 || column >= WordListModel::ColorColumn)
        return;
    // The question warns that the old order cannot be restored, so nothing happens without a yes.
    if (!ctx_.platform.askYesNo(SortQuestion(words_.caption(column))))
        return;
    WordListDirections &dirs = ctx_.wordbook.wordListDirections;
    // The direction is flipped before sorting, so repeated clicks alternate the order.
    dirs[column] = -dirs[column];
    words_.sortByColumn(column, dirs);
    // Renumbered before writing, so the file holds the new order with matching numbers.
    RenumberWords();
    writeOpenBook();
}

bool WordBookController::writeOpenBook() {
    // Writes the shared open book, which the word list model edits in place.
    return WriteWordBook(ctx_, ctx_.wordbook.OpenBook);
}

bool WordBookController::JumpToWord(int number) {
    // number counts from 1, so number n selects row n-1.
    if (!isBookOpen() || number < 1 || number > ctx_.wordbook.OpenBook.words.size())
        return false;
    view_.focusWordList();
    view_.selectWordRow(number - 1);
    // selectWordRow runs no click command, so the click is run here to widen the actions.
    WordListClicked();
    return true;
}

bool WordBookController::MoveSelectedWord(int targetNumber) {
    const int row = view_.selectedWordRow();
    const int n = int(ctx_.wordbook.OpenBook.words.size());
    // targetNumber counts from 1, like the numbers shown; moving row 4 to number 2 calls
    // moveWord(4, 1).
    if (!isBookOpen() || row < 0 || row >= n || targetNumber < 1 || targetNumber > n)
        return false;
    // moveWord returns the row where the word ended up, or a negative value when it refused; the
    // selection follows that row.
    const int to = words_.moveWord(row, targetNumber - 1);
    if (to < 0)
        return false;
    view_.focusWordList();
    view_.selectWordRow(to);
    RenumberWords();
    writeOpenBook();
    return true;
}

bool WordBookController::DeleteSelectedWord() {
    const int row = view_.selectedWordRow();
    // removeWord decides whether the row is valid; when it returns false, nothing has changed.
    if (!isBookOpen() || !words_.removeWord(row))
        return false;
    // The list would make the next word current; the user has not chosen it, so nothing stays selected.
    view_.selectWordRow(-1);
    // With no word selected, only the actions that need no selection stay on.
    setActionStates(WordActionStates::bookOpened());
    RenumberWords();
    writeOpenBook();
    // The count is refreshed after the write, from the book as it now is.
    UpdateBookCount(ctx_.wordbook.OpenBook.fileName, int(ctx_.wordbook.OpenBook.words.size()));
    return true;
}

bool WordBookController::SetSelectedWordColor(const QString &text) {
    const int row = view_.selectedWordRow();
    if (!isBookOpen() || row < 0 || row >= ctx_.wordbook.OpenBook.words.size())
        return false;
    QString color = text;
    if (color == u"#000000"_s) // black is the default colour: stored as none
        color.clear();
    // Empty means no colour and is always accepted; any other text must pass IsColorString, or
    // nothing changes.
    if (!color.isEmpty() && !IsColorString(color))
        return false;
    // A colour changes neither order nor count, so there is no renumbering or count update.
    words_.setWordColor(row, color);
    writeOpenBook();
    return true;
}

bool WordBookController::InsertWord(int row, const WordEntry &word) {
    // insertWord refuses a row it cannot take; the row count itself appends.
    if (!isBookOpen() || !words_.insertWord(row, word))
        return false;
    RenumberWords();
    writeOpenBook();
    UpdateBookCount(ctx_.wordbook.OpenBook.fileName, int(ctx_.wordbook.OpenBook.words.size()));
    return true;
}

bool WordBookController::ReplaceWord(int row, const WordEntry &word) {
    // A replacement keeps order and count, so it only rewrites the file.
    if (!isBookOpen() || !words_.replaceWord(row, word))
        return false;
    writeOpenBook();
    return true;
}

// --- Start and end ---------------------------------------------------------------------------------------------

void WordBookController::ApplyColumnWidths() {
    const auto &widths = ctx_.settings.LVColWidth;
    for (int c = 0; c < int(widths.size()); ++c) {
        int w = widths[size_t(c)];
        // Only the number column is clamped into 50..100, for example 30 becomes 50 and 140
        // becomes 100. Every other column is only kept from going negative.
        if (c == WordListModel::NumberColumn)
            w = qBound(MinNumberColumnWidth, w, MaxNumberColumnWidth);
        view_.setWordColumnWidth(c, qMax(0, w));
    }
}

void WordBookController::StoreColumnWidths() {
    auto &widths = ctx_.settings.LVColWidth;
    // Reads back every width the settings hold, so a clamped number column width is stored as
    // clamped.
    for (int c = 0; c < int(widths.size()); ++c)
        widths[size_t(c)] = view_.wordColumnWidth(c);
}

} // namespace varnix
