#pragma once
// The open word book and its word list without the window system: opening and closing the book, the word list's
// clicks, sorting and display direction, sound files, the commands on the selected word and the word actions'
// states. The pane that shows the list implements WordListView; the menu controller opens books through this one.

#include "wordbook/WordBookHost.h"
#include "wordbook/WordListModel.h"

#include <QString>

#include <functional>

namespace varnix {

class Platform;
struct DataFolders;
struct Settings;
struct WordBookState;

// The nine word actions and whether each applies.
enum class WordAction { RegWord, ModWord, DeleteWB, DeleteWord, MoveWord, ChWBProp, CloseWB, JumpWord, ChColor };
inline constexpr int WordActionCount = 9;

struct WordActionStates {
    bool RegWord = false;    // "単語登録"
    bool ModWord = false;    // "単語編集"
    bool DeleteWB = false;   // "単語帳の削除"
    bool DeleteWord = false; // "単語削除"
    bool MoveWord = false;   // "単語移動"
    bool ChWBProp = false;   // "単語帳のプロパティ変更"
    bool CloseWB = false;    // "単語帳を閉じる"
    bool JumpWord = false;   // "ジャンプ (&J)"
    bool ChColor = false;    // "文字色変更"

    bool enabled(WordAction action) const;
    void set(WordAction action, bool on);
    bool operator==(const WordActionStates &) const = default;
    static WordActionStates allOff() { return {}; }
    // After a book was opened: what needs no selected word.
    static WordActionStates bookOpened();
    // After a word was clicked: everything.
    static WordActionStates wordClicked();
};

// What the controller asks of the widget that shows the word list.
class WordListView {
public:
    virtual ~WordListView() = default;
    // Enabled with the window background while a book is open; disabled with the button face otherwise.
    virtual void setWordListOpen(bool open) = 0;
    virtual int selectedWordRow() const = 0; // -1 when none
    // Selects the row (nothing with -1) and scrolls it into view; runs no click command.
    virtual void selectWordRow(int row) = 0;
    virtual void focusWordList() = 0;
    virtual void scrollToLastWord() = 0;
    virtual int wordColumnWidth(int column) const = 0;
    virtual void setWordColumnWidth(int column, int width) = 0;
    virtual void setWordActionStates(const WordActionStates &states) = 0;
};

class OpenBookController {
public:
    // The "No" column is kept between these widths.
    static constexpr int MinNumberColumnWidth = 50;
    static constexpr int MaxNumberColumnWidth = 100;

    OpenBookController(Settings &settings, const DataFolders &folders, Platform &platform, WordBookState &state,
                       WordBookHost &host, WordListView &view);

    WordListModel &wordModel() { return words_; }
    const WordActionStates &actionStates() const { return actions_; }
    bool isBookOpen() const;
    // The open book (fileName empty when none is open).
    const WordBook &book() const;
    // Told the open book's file name and its new word total after a word was added or removed (the menu's count).
    void setWordCountListener(std::function<void(const QString &fileName, int count)> listener);

    // --- Opening and closing -------------------------------------------------------------------------------
    // Reads the file of the current word book folder and shows it; false when nothing was opened (the file
    // vanished, cannot be read or is not a word book; the user is told which).
    bool OpenWordBook(const QString &fileName);
    // The list emptied and disabled, the open book forgotten, the word actions off, the title panel emptied.
    void ShowClosedList();
    // ShowClosedList, and LastWB and the last sound forgotten: closing the book, and what the PAD mode does when it
    // starts.
    void ForgetWordBook();
    // Makes the book the open one and fills the list with its words, numbered.
    void ShowWords(WordBook book);
    // Empties the list and forgets the open book, touching nothing else (the end of the program).
    void ClearWordList();
    void RenumberWords();

    // --- The word list -------------------------------------------------------------------------------------
    // The captions of columns 0 and 4 for EiwaFlg; with changed, also the two columns' widths exchanged. The open
    // book is shown again from memory, never read again, and its selected word stays selected.
    void ApplyDisplayDirection(bool changed);
    // The radio buttons "韓日" (on) and "日韓" (off), checked by the user.
    void SetDisplayDirection(bool eiwa);
    void WordListClicked();
    void WordListDoubleClicked();
    void WordColumnClicked(int column);
    // Opens the word's sound file with the default application when it exists and is audio; true when it was
    // handed over. A file that no application would open is reported to the user.
    bool PlayWordSound(const QString &soundFile);
    // The menu item "音声ファイルをWMPで再生する".
    void ToggleMediaPlayer();

    // Commands of the dialogs on the selected word. Each changes the book, rewrites its file and returns true, or
    // changes nothing and returns false. After a delete no word is selected and the actions are those of a book
    // just opened.
    bool JumpToWord(int number);
    bool MoveSelectedWord(int targetNumber);
    bool DeleteSelectedWord();
    bool SetSelectedWordColor(const QString &text);
    // For the word entry dialogs: insert before a row (the row count appends) or replace a word; both rewrite the
    // file, insertion also updates the menu count.
    bool InsertWord(int row, const WordEntry &word);
    bool ReplaceWord(int row, const WordEntry &word);

    // --- Start and end -------------------------------------------------------------------------------------
    // The column widths LVCol1Width … LVCol7Width, the eighth column hidden.
    void ApplyColumnWidths();
    void StoreColumnWidths();
    void setActionStates(const WordActionStates &states);

private:
    void forgetOpenBook();
    void wordCountChanged();
    // Rewrites the open book's file; a failure is told to the user and the change stays in memory.
    void writeOpenBook();

    Settings &settings_;
    const DataFolders &folders_;
    Platform &platform_;
    WordBookState &state_;
    WordBookHost &host_;
    WordListView &view_;
    WordListModel words_;
    WordActionStates actions_;
    std::function<void(const QString &, int)> countListener_;
};

// The messages of the open book.
QString NotAWordBookMessage(const QString &fileName);
QString WordBookMissingMessage(const QString &fileName);
QString SoundOpenFailedMessage(const QString &path);
QString SortQuestion(const QString &caption);

} // namespace varnix
