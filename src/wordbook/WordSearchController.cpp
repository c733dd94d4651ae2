/*
 * Runs the word search window: the chosen field and text are searched in the book or dictionary
 * folder by a WordSearchRunner, and the runner's signals update the status line and the result
 * model. Show and ItemIndexChanged store the searched field in the settings and set the box style
 * and keyboard layout to match. A clicked result fills the detail view and enables the buttons
 * that insert the word into the main input areas or open its book for editing. EditBtnClick uses
 * the folder, file and number recorded at search time, and falls back to finding the equal word
 * when the book has changed since.
 */
#include "wordbook/WordSearchController.h"

#include "core/DataFolders.h"
#include "core/KeyboardLayout.h"
#include "core/Settings.h"
#include "core/ULib.h"
#include "platform/Platform.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace varnix {

QString FoundWordMissingMessage(const QString &title) {
    return u"単語帳「"_s + title + u"」にこの単語が見つかりませんでした。\r\n"_s +
           u"（検索の後で単語帳が変更されています。もう一度検索して下さい）"_s;
}

QString SearchFolderChangedMessage(const QString &folder) {
    return u"検索した単語帳フォルダ「"_s + folder + u"」は、いま単語帳メニューに表示されていません。\r\n"_s +
           u"もう一度検索して下さい。"_s;
}

namespace {
bool samePath(const QString &a, const QString &b) {
    // The paths are normalised before comparing, so "a/b/" and "a/./b" both match "a/b"; the
    // comparison is case-sensitive.
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}
} // namespace

WordSearchController::WordSearchController(Settings &settings, Platform &platform, const DataFolders &folders,
                                           WindowPosition &bounds, MainInputAreas &areas, WordBookEditor &editor,
                                           WordSearchHost &host, WordSearchView &view, QObject *parent)
    : QObject(parent), settings_(settings), platform_(platform), folders_(folders), bounds_(bounds), areas_(areas),
      editor_(editor), host_(host), view_(view) {
    // Each progress report rewrites the status line; the final count comes from searchFinished.
    connect(&runner_, &WordSearchRunner::progressed, this,
            [this](int done, int total, int found) { view_.setStatusText(progressText(done, total, found)); });
    connect(&runner_, &WordSearchRunner::finished, this, &WordSearchController::searchFinished);
}

QStringList WordSearchController::itemEntries() {
    return {u"韓国語"_s, u"発音記号"_s, u"発音カナ"_s, u"日本語"_s, u"備考"_s, u"音声ﾌｧｲﾙ"_s};
}

// Five rows only: the sound file listed by itemEntries has no detail label.
QString WordSearchController::detailLabel(int row, const Settings &settings) {
    switch (row) {
    case 0: return u"■"_s + settings.LanguageName + u"："_s;
    case 1: return u"■発音記号："_s;
    case 2: return u"■発音カナ："_s;
    case 3: return u"■日本語："_s;
    case 4: return u"■備考："_s;
    default: return QString();
    }
}

QString WordSearchController::progressText(int filesDone, int filesTotal, int wordsFound) {
    // For example 3, 10 and 42 give "検索中… 3 / 10 ファイル（42 語）".
    return u"検索中… %1 / %2 ファイル（%3 語）"_s.arg(filesDone).arg(filesTotal).arg(wordsFound);
}

QString WordSearchController::foundText(int wordsFound) {
    return u"検索結果：%1 語"_s.arg(wordsFound);
}

QRect WordSearchController::initialGeometry(const QRect &mainFrame) const {
    if (bounds_.left < 0)
        return CentredOn(mainFrame, WindowWidth, WindowHeight);
    // Only the stored position is reused; the window always opens at the fixed size.
    return QRect(bounds_.left, bounds_.top, WindowWidth, WindowHeight);
}

void WordSearchController::Show() {
    DialogShown(platform_, settings_);
    view_.setDictionaryChecked(settings_.DicSearchFlg);
    view_.setResultButtonsEnabled(false);
    view_.setSearchText(QString());
    view_.setStatusText(QString());
    // A stored index outside the searchable fields falls back to the Japanese field.
    const int index = settings_.SearchIndex >= 0 && settings_.SearchIndex < SearchFieldCount ? settings_.SearchIndex
                                                                                             : int(WordField::Japanese);
    view_.showItemIndex(index);
    view_.setDetailExpanded(false);
    applyItemIndex(index);
    view_.focusSearchBox();
}

void WordSearchController::applyItemIndex(int index) {
    index_ = index;
    // Written back to the settings, so the next Show opens on the same field.
    settings_.SearchIndex = index;
    view_.setSearchBoxStyle(WordFieldStyle(WordField(index), FieldStyleUse::SearchBox, settings_));
    if (settings_.InputMode == InputMode::TwoSet) {
        if (index == int(WordField::Foreign))
            ActivateKoreanLayout(platform_);
        else
            RestoreKeyboardLayout(platform_, settings_);
    }
}

void WordSearchController::ItemIndexChanged(int index) {
    // Out-of-range indexes are ignored; a valid change also empties the box, since the text
    // belonged to the old field.
    if (index < 0 || index >= SearchFieldCount)
        return;
    applyItemIndex(index);
    view_.setSearchText(QString());
    view_.focusSearchBox();
}

void WordSearchController::DictionaryClicked(bool dictionary) {
    settings_.DicSearchFlg = dictionary;
}

void WordSearchController::SearchBoxEntered() {
    if (settings_.InputMode == InputMode::TwoSet && searchBoxIsHangul())
        ActivateKoreanLayout(platform_);
}

void WordSearchController::SearchBtnClick() {
    // Any running search is cancelled and old results are cleared before a new one starts or an
    // empty text returns.
    runner_.cancel();
    model_.clear();
    found_ = false;
    view_.setResultButtonsEnabled(false);
    view_.setStatusText(QString());
    const QString text = view_.searchText();
    if (text.isEmpty())
        return;
    // Recorded at start, so EditBtnClick acts on the kind of folder actually searched even if the
    // checkbox changes afterwards.
    searchedDictionary_ = settings_.DicSearchFlg;
    const QString folder = searchedDictionary_ ? folders_.CurrentDictionaryFolder : folders_.CurrentBookFolder;
    view_.setStatusText(progressText(0, 0, 0));
    runner_.start(folder, index_, text);
}

void WordSearchController::searchFinished(const WordSearchResults &results) {
    model_.setResults(results);
    // An empty result keeps found_ false, so clicks on the list select nothing.
    found_ = !results.isEmpty();
    view_.setStatusText(foundText(int(results.size())));
}

void WordSearchController::ClearBtnClick() {
    runner_.cancel();
    model_.clear();
    found_ = false;
    view_.clearDetail();
    if (view_.detailExpanded())
        view_.setDetailExpanded(false);
    view_.setResultButtonsEnabled(false);
    view_.setStatusText(QString());
    view_.setSearchText(QString());
    view_.focusSearchBox();
}

std::optional<WordEntry> WordSearchController::selectedWord(int *row) const {
    const int r = view_.selectedResultRow();
    // No word before a search has finished with hits, or with no row selected; the row is reported
    // only on success.
    if (!found_ || r < 0)
        return std::nullopt;
    if (row)
        *row = r;
    return model_.word(r);
}

void WordSearchController::ResultClicked() {
    const std::optional<WordEntry> w = selectedWord();
    if (!w)
        return;
    if (!view_.detailExpanded())
        view_.setDetailExpanded(true);
    view_.setResultButtonsEnabled(true);
    // The note is unescaped for display; the other fields are shown as stored.
    view_.showDetail({w->foreignWord, w->phoneticSymbols, w->phoneticKana, w->japanese, UnescapeLineBreaks(w->note)});
}

void WordSearchController::InputBtnClick() {
    if (const std::optional<WordEntry> w = selectedWord()) {
        if (!w->phoneticSymbols.isEmpty())
            areas_.insertPhoneticText(w->phoneticSymbols);
        if (!w->foreignWord.isEmpty())
            areas_.insertHangulText(UnescapeLineBreaks(w->foreignWord));
    }
    // The window closes whether or not a word was selected.
    view_.closeWindow();
}

void WordSearchController::EditBtnClick() {
    int row = -1;
    const std::optional<WordEntry> word = selectedWord(&row);
    if (!word)
        return;
    const WordSearchResults &results = model_.results();
    const SearchedBook &book = results.bookOf(row);
    const int number = results.hit(row).number;

    // For a dictionary search the host's dictionary button is pressed first, before the folder
    // check below.
    if (searchedDictionary_ && !host_.dictionaryButtonDown())
        host_.pressDictionaryButton();
    // The book is the file the word was found in, in the folder that was searched: another folder may hold a file
    // of the same name, and two books may share a title.
    if (!samePath(folders_.CurrentBookFolder, results.folder)) {
        platform_.showMessage(MessageKind::Information, SearchFolderChangedMessage(results.folder));
        view_.closeWindow();
        return;
    }
    if (!host_.openBookFile(book.fileName)) {
        view_.closeWindow();
        return;
    }
    // The number is the one the word list gives; should the book have changed since the search, the same word is
    // looked for instead, so the edit never reaches a different word.
    const QList<WordEntry> &words = editor_.openBook().words;
    int target = number - 1;
    // Number 5 means row 4; if that row is out of range or holds a different word, the first equal
    // word in the book is used instead.
    if (target < 0 || target >= words.size() || words.at(target) != *word)
        target = int(words.indexOf(*word));
    // No equal word left in the book: the user is told to search again and nothing is selected.
    if (target < 0) {
        platform_.showMessage(MessageKind::Information, FoundWordMissingMessage(book.title));
        view_.closeWindow();
        return;
    }
    host_.showWordList();
    // The word is selected with the click command before the window closes, and editing starts
    // only after it has closed.
    editor_.selectWord(target, true);
    view_.closeWindow();
    host_.editSelectedWord();
}

void WordSearchController::Closing(const QRect &frame) {
    // Only the position is kept; initialGeometry always uses the fixed size.
    bounds_ = {frame.left(), frame.top()};
    // A search still running is cancelled when the window closes.
    runner_.cancel();
    DialogClosed(platform_, settings_);
}

} // namespace varnix
