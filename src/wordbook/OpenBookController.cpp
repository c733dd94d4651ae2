/*
 * Runs the open word book through WordBookState, the WordListModel words_ and the abstract
 * WordListView and WordBookHost. OpenWordBook reads and parses a file, hands the book to the model
 * and enables the list. Each edit on the selected word goes through the model, then renumbers the
 * words and rewrites the file. Additions and removals also notify the count listener. The action
 * states are stored in actions_ and sent to the view on each change, and settings_ holds LastWB,
 * the flags and the column widths.
 */
#include "wordbook/OpenBookController.h"

#include "core/DataFolders.h"
#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/ULib.h"
#include "platform/Platform.h"
#include "wordbook/SoundFiles.h"
#include "wordbook/WordBookState.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

// --- Actions ---------------------------------------------------------------------------------------------------

bool WordActionStates::enabled(WordAction action) const {
    // Values outside the enum fall through to false.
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
    return false;
}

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

// bookOpened turns on the five actions that need no selection; wordClicked adds the four that act
// on a selected word.
WordActionStates WordActionStates::bookOpened() {
    WordActionStates s;
    s.RegWord = s.DeleteWB = s.ChWBProp = s.CloseWB = s.JumpWord = true;
    return s;
}

WordActionStates WordActionStates::wordClicked() {
    WordActionStates s = bookOpened();
    s.ModWord = s.DeleteWord = s.MoveWord = s.ChColor = true;
    return s;
}

// --- Messages --------------------------------------------------------------------------------------------------

QString NotAWordBookMessage(const QString &fileName) {
    return u"「"_s + fileName +
           u"」は単語帳ファイルではありません。\r\n（3行に満たないファイルは単語帳として開けません）"_s;
}

QString WordBookMissingMessage(const QString &fileName) {
    return u"単語帳ファイル「"_s + fileName + u"」が見つかりません。"_s;
}

QString SoundOpenFailedMessage(const QString &path) {
    return u"音声ファイルを開けませんでした。\r\n"_s + path;
}

QString SortQuestion(const QString &caption) {
    return u"項目「"_s + caption + u"」でソートします。ソートをすると順番は元に戻りませんがソートをしますか？"_s;
}

namespace {
// OpenWordBook closes this prefix with "」" after the title.
const QString kTitlePrefix = u"●タイトル：「"_s;
} // namespace

// --- Controller ------------------------------------------------------------------------------------------------

OpenBookController::OpenBookController(Settings &settings, const DataFolders &folders, Platform &platform,
                                       WordBookState &state, WordBookHost &host, WordListView &view)
    : settings_(settings), folders_(folders), platform_(platform), state_(state), host_(host), view_(view),
      words_(settings, state) {}

bool OpenBookController::isBookOpen() const {
    return state_.isBookOpen();
}

const WordBook &OpenBookController::book() const {
    return state_.OpenBook;
}

void OpenBookController::setWordCountListener(std::function<void(const QString &, int)> listener) {
    countListener_ = std::move(listener);
}

// Without a listener set, nothing is called.
void OpenBookController::wordCountChanged() {
    if (countListener_)
        countListener_(state_.OpenBook.fileName, int(state_.OpenBook.words.size()));
}

void OpenBookController::setActionStates(const WordActionStates &states) {
    actions_ = states;
    view_.setWordActionStates(states);
}

// The selection is cleared first; then the model receives an empty WordBook.
void OpenBookController::forgetOpenBook() {
    view_.selectWordRow(-1);
    words_.setBook(WordBook{});
}

void OpenBookController::ShowClosedList() {
    forgetOpenBook();
    view_.setWordListOpen(false);
    host_.setStatusText(0, QString());
    setActionStates(WordActionStates::allOff());
}

bool OpenBookController::OpenWordBook(const QString &fileName) {
    // The name is relative to the current word book folder. An empty name or a missing file
    // returns before anything changes.
    const QString path = folders_.CurrentBookFolder + u'/' + fileName;
    if (fileName.isEmpty() || !QFileInfo(path).isFile()) {
        // The file vanished after the menu was built: the open book and the list stay as they are.
        platform_.showMessage(MessageKind::Warning, WordBookMissingMessage(fileName));
        return false;
    }
    // From here on, a failure closes the list, unlike the missing-file case above.
    view_.selectWordRow(-1);
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) {
        ShowClosedList();
        platform_.showMessage(MessageKind::Warning, u"単語帳ファイル「"_s + fileName + u"」を読み込めませんでした。"_s);
        return false;
    }
    // A nullopt from ParseWordBook is reported as "not a word book".
    std::optional<WordBook> book = ParseWordBook(DecodeWordBookText(bytes));
    if (!book) {
        ShowClosedList();
        platform_.showMessage(MessageKind::Warning, NotAWordBookMessage(fileName));
        return false;
    }
    // The parser does not know the file name, so it is set here. LastWB is remembered only for a
    // book that parsed.
    book->fileName = fileName;
    settings_.LastWB = fileName;
    ShowWords(std::move(*book));
    view_.setWordListOpen(true);
    // The title is read from state_.OpenBook after ShowWords has handed the book to the model.
    host_.setStatusText(0, kTitlePrefix + state_.OpenBook.title + u"」"_s);
    if (settings_.LastVisibleFlg && !state_.OpenBook.words.isEmpty())
        view_.scrollToLastWord();
    return true;
}

void OpenBookController::ForgetWordBook() {
    ShowClosedList();
    settings_.LastWB.clear();
    state_.LastPlayedSound.clear();
}

void OpenBookController::ShowWords(WordBook book) {
    words_.setBook(std::move(book));
}

void OpenBookController::ClearWordList() {
    forgetOpenBook();
}

void OpenBookController::RenumberWords() {
    words_.renumber();
}

// --- Word list -------------------------------------------------------------------------------------------------

void OpenBookController::ApplyDisplayDirection(bool changed) {
    // The widths of the first and fifth columns trade places. Example: 120 and 200 become 200 and
    // 120.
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

void OpenBookController::SetDisplayDirection(bool eiwa) {
    settings_.EiwaFlg = eiwa;
    ApplyDisplayDirection(true);
}

void OpenBookController::WordListClicked() {
    // Clicking empty space, with no row selected, leaves the action states as they are.
    if (isBookOpen() && view_.selectedWordRow() >= 0)
        setActionStates(WordActionStates::wordClicked());
}

void OpenBookController::WordListDoubleClicked() {
    const int row = view_.selectedWordRow();
    // The row is checked against the book, not just against -1.
    if (!isBookOpen() || row < 0 || row >= state_.OpenBook.words.size())
        return;
    const WordEntry word = state_.OpenBook.words.at(row);
    const bool reset = settings_.ResetInputFlg;
    const QString phonetic = word.phoneticSymbols;
    // The foreign word is stored with escaped line breaks, which are unescaped before it is
    // inserted or spoken.
    const QString foreign = UnescapeLineBreaks(word.foreignWord);
    using P = WordBookHost::Placement;
    // ResetInputFlg chooses between ReplaceAll and InsertAtCaret for both the phonetic and the
    // foreign text.
    if (!phonetic.isEmpty())
        host_.putPhoneticText(phonetic, reset ? P::ReplaceAll : P::InsertAtCaret, reset);
    if (!foreign.isEmpty())
        host_.putHangulText(foreign, reset ? P::ReplaceAll : P::InsertAtCaret, true);
    if (settings_.MediaPlayerFlg && !word.soundFile.isEmpty()) {
        // Whether the player took the file shows in LastPlayedSound; a refusal has been told to the user already.
        (void)PlayWordSound(word.soundFile);
        return;
    }
    // Reached when the player flag is off or the word has no sound file; the last played sound is
    // forgotten in both cases.
    state_.LastPlayedSound.clear();
    // A word without a sound file is spoken by the Korean voice instead.
    if (settings_.MediaPlayerFlg && word.soundFile.isEmpty() && !foreign.isEmpty())
        platform_.speak(foreign);
}

bool OpenBookController::PlayWordSound(const QString &soundFile) {
    if (soundFile.isEmpty())
        return false;
    // A path that is empty or names no file returns false without a message. Only a non-audio file
    // or a refused hand-over is reported.
    const QString path = SoundFilePath(state_.OpenBook, soundFile, folders_.CurrentBookFolder);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    if (!IsPlayableSoundFile(path)) {
        platform_.showMessage(MessageKind::Warning, u"「"_s + BareSoundFileName(soundFile) +
                                                        u"」は音声ファイルではないため、開きませんでした。"_s);
        return false;
    }
    if (!platform_.openWithDefaultApplication(path)) {
        platform_.showMessage(MessageKind::Warning, SoundOpenFailedMessage(path));
        return false;
    }
    // The bare name is recorded only after the default application took the file.
    state_.LastPlayedSound = BareSoundFileName(soundFile);
    return true;
}

void OpenBookController::ToggleMediaPlayer() {
    settings_.MediaPlayerFlg = !settings_.MediaPlayerFlg;
}

void OpenBookController::WordColumnClicked(int column) {
    // Columns from ColorColumn on, negative columns and the number column do not sort.
    if (!isBookOpen() || column == WordListModel::NumberColumn || column < 0 || column >= WordListModel::ColorColumn)
        return;
    if (!platform_.askYesNo(SortQuestion(words_.caption(column))))
        return;
    // The direction is flipped only after the user agrees. Example: 1 becomes -1, and the next
    // sort on the same column gives 1 again.
    WordListDirections &dirs = state_.wordListDirections;
    dirs[column] = -dirs[column];
    words_.sortByColumn(column, dirs);
    RenumberWords();
    writeOpenBook();
}

void OpenBookController::writeOpenBook() {
    // WriteWordBook tells the user about a failure itself; the change stays in memory and on screen either way.
    (void)WriteWordBook(folders_, platform_, state_.BackupChecked, state_.OpenBook);
}

bool OpenBookController::JumpToWord(int number) {
    // The number is 1-based, so 1 selects row 0. WordListClicked then enables every action because
    // a row is selected.
    if (!isBookOpen() || number < 1 || number > state_.OpenBook.words.size())
        return false;
    view_.focusWordList();
    view_.selectWordRow(number - 1);
    WordListClicked();
    return true;
}

bool OpenBookController::MoveSelectedWord(int targetNumber) {
    const int row = view_.selectedWordRow();
    const int n = int(state_.OpenBook.words.size());
    if (!isBookOpen() || row < 0 || row >= n || targetNumber < 1 || targetNumber > n)
        return false;
    // moveWord returns the row where the word ended up, or a negative value when nothing moved.
    const int to = words_.moveWord(row, targetNumber - 1);
    if (to < 0)
        return false;
    view_.focusWordList();
    view_.selectWordRow(to);
    RenumberWords();
    writeOpenBook();
    return true;
}

bool OpenBookController::DeleteSelectedWord() {
    const int row = view_.selectedWordRow();
    // The row is validated by removeWord, so -1 or an out-of-range row returns false.
    if (!isBookOpen() || !words_.removeWord(row))
        return false;
    // The list would make the next word current; the user has not chosen it, so nothing stays selected.
    view_.selectWordRow(-1);
    setActionStates(WordActionStates::bookOpened());
    RenumberWords();
    writeOpenBook();
    wordCountChanged();
    return true;
}

bool OpenBookController::SetSelectedWordColor(const QString &text) {
    const int row = view_.selectedWordRow();
    if (!isBookOpen() || row < 0 || row >= state_.OpenBook.words.size())
        return false;
    QString color = text;
    if (color == u"#000000"_s) // black is the default colour: stored as none
        color.clear();
    // Any other text must pass IsColorString, or nothing changes.
    if (!color.isEmpty() && !IsColorString(color))
        return false;
    words_.setWordColor(row, color);
    writeOpenBook();
    return true;
}

bool OpenBookController::InsertWord(int row, const WordEntry &word) {
    // insertWord validates the row; renumbering and the count update follow only a successful
    // insert.
    if (!isBookOpen() || !words_.insertWord(row, word))
        return false;
    RenumberWords();
    writeOpenBook();
    wordCountChanged();
    return true;
}

bool OpenBookController::ReplaceWord(int row, const WordEntry &word) {
    // A replacement keeps the word count and positions, so there is no renumbering and no count
    // notice.
    if (!isBookOpen() || !words_.replaceWord(row, word))
        return false;
    writeOpenBook();
    return true;
}

// --- Start and end ---------------------------------------------------------------------------------------------

void OpenBookController::ApplyColumnWidths() {
    const auto &widths = settings_.LVColWidth;
    for (int c = 0; c < int(widths.size()); ++c) {
        int w = widths[size_t(c)];
        // Only the number column is clamped. Example: 30 becomes 50 and 150 becomes 100. Any other
        // negative width becomes 0.
        if (c == WordListModel::NumberColumn)
            w = qBound(MinNumberColumnWidth, w, MaxNumberColumnWidth);
        view_.setWordColumnWidth(c, qMax(0, w));
    }
}

void OpenBookController::StoreColumnWidths() {
    // Widths are stored as the view reports them; ApplyColumnWidths clamps them on the next start.
    auto &widths = settings_.LVColWidth;
    for (int c = 0; c < int(widths.size()); ++c)
        widths[size_t(c)] = view_.wordColumnWidth(c);
}

} // namespace varnix
