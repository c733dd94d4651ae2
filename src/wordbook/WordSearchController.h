#pragma once
// The logic of the search window "単語帳検索": the item selector and its search box, the folder choice
// ("ｶﾚﾝﾄ" / "辞書"), the search on its own thread, the result list, the detail panel and the two result buttons.
// The window implements WordSearchView and hands its events here. A found word goes back into the main window's
// input areas (MainInputAreas) or opens in its book and edit dialog (WordSearchHost, WordBookEditor).

#include "wordbook/SearchResultModel.h"
#include "wordbook/WordEditing.h"
#include "wordbook/WordSearchRunner.h"

#include <QObject>
#include <QRect>
#include <QString>

namespace varnix {

class Platform;
struct DataFolders;
struct Settings;

// What the detail panel shows of a found word.
struct SearchDetail {
    QString foreignWord;
    QString phoneticSymbols;
    QString phoneticKana;
    QString japanese;
    QString note; // line breaks as CR LF
    bool operator==(const SearchDetail &) const = default;
};

// The search window as its logic sees it.
class WordSearchView {
public:
    virtual ~WordSearchView() = default;
    virtual QString searchText() const = 0; // as typed, untrimmed
    virtual void setSearchText(const QString &text) = 0;
    virtual void focusSearchBox() = 0;
    // The item selector shows the entry (0–5) without running its change handler.
    virtual void showItemIndex(int index) = 0;
    // The search box's font, background and input method for the selected field.
    virtual void setSearchBoxStyle(const FieldStyle &style) = 0;
    virtual void setDictionaryChecked(bool dictionary) = 0; // "辞書" checked, or "ｶﾚﾝﾄ"
    virtual int selectedResultRow() const = 0;              // -1 when none
    // "この単語を入力する" and "この単語を編集する".
    virtual void setResultButtonsEnabled(bool enabled) = 0;
    // The detail panel: expanded it is 270 pixels high and the window 269 pixels taller; collapsed 1 pixel.
    virtual bool detailExpanded() const = 0;
    virtual void setDetailExpanded(bool expanded) = 0;
    // Fills the detail boxes (the window colour, the phonetic box CandBg); clearDetail empties them.
    virtual void showDetail(const SearchDetail &detail) = 0;
    virtual void clearDetail() = 0;
    // The line under the list: the search's progress, then the number of found words.
    virtual void setStatusText(const QString &text) = 0;
    virtual void closeWindow() = 0;
};

// What "この単語を編集する" asks of the main window and its word book menu.
class WordSearchHost {
public:
    virtual ~WordSearchHost() = default;
    // The main window's "辞書" button; pressing it runs its command, so the menu shows the dictionary folder.
    virtual bool dictionaryButtonDown() const = 0;
    virtual void pressDictionaryButton() = 0;
    // Opens the book of that file name from the word book menu. False when the menu has no such file or it could
    // not be opened (the menu reports why).
    virtual bool openBookFile(const QString &fileName) = 0;
    // Shows the lower page "単語リスト" and gives the word list the focus.
    virtual void showWordList() = 0;
    // Runs "単語編集" on the selected word (the search window has closed by then).
    virtual void editSelectedWord() = 0;
};

class WordSearchController : public QObject {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 640;
    static constexpr int WindowHeight = 331;
    static constexpr int DetailHeight = 270;
    static constexpr int DetailGrowth = 269;

    WordSearchController(Settings &settings, Platform &platform, const DataFolders &folders, WindowPosition &bounds,
                         MainInputAreas &areas, WordBookEditor &editor, WordSearchHost &host, WordSearchView &view,
                         QObject *parent = nullptr);

    SearchResultModel &resultModel() { return model_; }
    WordSearchRunner &runner() { return runner_; }

    // The fixed texts of the window.
    static QString caption() { return QStringLiteral("単語帳検索"); }
    static QStringList itemEntries();                              // the item selector, index 0 to 5
    static QString detailLabel(int row, const Settings &settings); // the detail panel's five labels

    // Where the window opens: 640 × 331, centred on the main window the first time in the run, then where it was
    // last closed.
    QRect initialGeometry(const QRect &mainFrame) const;

    int itemIndex() const { return index_; }
    bool searchFound() const { return found_; }
    bool isSearching() const { return runner_.isRunning(); }
    // The search box is trigger-key target 4 while it searches the phonetic symbols, and a Hangul field (palette
    // keys in the ソレル method, keyboard labels in the two-set mode) while it searches the foreign word.
    bool searchBoxTakesTriggerKeys() const { return index_ == int(WordField::Phonetic); }
    bool searchBoxIsHangul() const { return index_ == int(WordField::Foreign); }

    void Show();
    // The user chose another field: it is applied, the search box emptied and focused.
    void ItemIndexChanged(int index);
    // "ｶﾚﾝﾄ" (false) or "辞書" (true) clicked.
    void DictionaryClicked(bool dictionary);
    // The search box got the focus.
    void SearchBoxEntered();
    // "検索", or Enter in the search box.
    void SearchBtnClick();
    // "ｸﾘｱ"
    void ClearBtnClick();
    // A click on the result list.
    void ResultClicked();
    // "この単語を入力する"
    void InputBtnClick();
    // "この単語を編集する"
    void EditBtnClick();
    // "閉じる" or any other way of closing: the position is kept for the run, a running search stops.
    void Closing(const QRect &frame);

    // The status line's texts.
    static QString progressText(int filesDone, int filesTotal, int wordsFound);
    static QString foundText(int wordsFound);

private:
    void applyItemIndex(int index);
    void searchFinished(const WordSearchResults &results);
    std::optional<WordEntry> selectedWord(int *row = nullptr) const;

    Settings &settings_;
    Platform &platform_;
    const DataFolders &folders_;
    WindowPosition &bounds_;
    MainInputAreas &areas_;
    WordBookEditor &editor_;
    WordSearchHost &host_;
    WordSearchView &view_;
    SearchResultModel model_;
    WordSearchRunner runner_;
    int index_ = 3;
    bool found_ = false;
    bool searchedDictionary_ = false; // the folder of the results: the dictionary folder or the current one
};

// The messages of the search window.
QString FoundWordMissingMessage(const QString &title);
QString SearchFolderChangedMessage(const QString &folder);

} // namespace varnix
