#pragma once
// The word book menu and the word list without the window system: the current folder, the menu rows, the open
// word book and every command on them. The pane that shows them implements WordBookView; the main window
// implements WordBookHost (its input areas, status bar and keyboard layouts).

#include "wordbook/BookMenuModel.h"
#include "wordbook/WordListModel.h"

#include <QString>
#include <QStringList>

namespace varnix {

struct AppContext;

// The nine word actions of the main window and whether each is enabled.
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

// What the main window gives the word book subsystem.
class WordBookHost {
public:
    virtual ~WordBookHost() = default;
    enum class Placement {
        ReplaceAll,   // the area's whole text is replaced, the caret goes to its end
        InsertAtCaret // the text replaces the area's selection, or goes in at the caret
    };
    // The phonetic area Edit1; with takeFocus it gets the focus first, otherwise the focus stays where it is.
    virtual void putPhoneticText(const QString &text, Placement placement, bool takeFocus) = 0;
    // The Hangul input area Memo1 (text with real line breaks).
    virtual void putHangulText(const QString &text, Placement placement, bool takeFocus) = 0;
    virtual void focusHangulArea() = 0;
    // Status bar: panel 0 (the open word book's title) and panel 1 (the folder and its word total).
    virtual void setStatusText(int panel, const QString &text) = 0;
};

// What the controller asks of the widgets that show the menu and the word list.
class WordBookView {
public:
    virtual ~WordBookView() = default;
    // Enabled with the window background while a book is open; disabled with the button face otherwise.
    virtual void setWordListOpen(bool open) = 0;
    virtual int selectedWordRow() const = 0; // -1 when none
    // Selects the row (nothing with -1) and scrolls it into view; runs no click command.
    virtual void selectWordRow(int row) = 0;
    virtual void focusWordList() = 0;
    virtual void scrollToLastWord() = 0;
    virtual void repaintWordList() = 0;
    virtual int wordColumnWidth(int column) const = 0;
    virtual void setWordColumnWidth(int column, int width) = 0;
    virtual int selectedMenuRow() const = 0;
    virtual void selectMenuRow(int row) = 0; // -1 clears; scrolls the row into view
    virtual void setWordActionStates(const WordActionStates &states) = 0;
    // The sliding menu panel.
    virtual int menuPanelWidth() const = 0;
    virtual void setMenuPanelWidth(int width) = 0;
    virtual void setDoorTimerRunning(bool running) = 0;
    virtual void setDoorCaption(const QString &caption) = 0;
    virtual void setMenuButtonsEnabled(bool enabled) = 0; // "新規作成", "辞書", "変更"
    virtual void setMenuLabelsVisible(bool visible) = 0;  // "■単語帳" and "メニュー"
    virtual void setDicButtonDown(bool down) = 0;         // without running its command
};

class WordBookController {
public:
    static constexpr int OpenPanelWidth = 382;
    static constexpr int ClosedPanelWidth = 32;
    static constexpr int DoorStep = 30;
    static constexpr int DoorInterval = 20; // milliseconds
    static constexpr int MinNumberColumnWidth = 50;
    static constexpr int MaxNumberColumnWidth = 100;

    WordBookController(AppContext &context, WordBookHost &host, WordBookView &view);

    AppContext &context() { return ctx_; }
    BookMenuModel &menuModel() { return menu_; }
    WordListModel &wordModel() { return words_; }
    const WordActionStates &actionStates() const { return actions_; }
    bool isBookOpen() const;

    // --- Folders and menu ------------------------------------------------------------------------------------
    void SwitchBookFolder(const QString &folder);
    void RebuildBookMenu();
    // Reads the file and shows it; false when nothing was opened (the file vanished or is not a word book).
    bool OpenWordBook(const QString &fileName);
    void CloseWordBook();
    // Steps 1 to 3 of closing only (the list emptied, the book, LastWB and the last sound forgotten, the word
    // actions off, the title panel emptied): what the PAD mode does when it starts.
    void ForgetWordBook();
    // The menu sorted by its group column with that column's direction as it stands (after creating books).
    void SortMenuByGroup();
    bool SelectBookByFileName(const QString &fileName);
    bool SelectBookByTitle(const QString &title);
    void UpdateBookCount(const QString &fileName, int count);
    QString folderStatusText() const;

    void MenuRowClicked(int row);
    void MenuColumnClicked(int column);
    // The "辞書" toggle: pressed switches to the dictionary folder, released back to the saved folder.
    void DicButtonToggled(bool pressed);
    // The folder menu of "変更": ensures "FolList.txt" and gives its folders.
    QStringList FolderMenuEntries();
    void FolderMenuChosen(const QString &folder);
    void BrowseBookFolder(); // "参照"
    void EditFolderList();   // "このメニューを編集する"

    // --- Sliding panel ---------------------------------------------------------------------------------------
    bool doorOpen() const { return doorOpen_; }
    void DoorButtonClick();
    void DoorTimerTick();

    // --- Word list -------------------------------------------------------------------------------------------
    // Makes the book the open one and fills the list with its words, numbered.
    void ShowWords(WordBook book);
    // Empties the list and forgets the open book, touching nothing else (the main window's closing).
    void ClearWordList();
    void RenumberWords();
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

    // --- Start and end ---------------------------------------------------------------------------------------
    // The column widths LVCol1Width … LVCol7Width, the eighth column hidden.
    void ApplyColumnWidths();
    void StoreColumnWidths();
    void setActionStates(const WordActionStates &states);

private:
    void forgetOpenBook();
    void showClosedList();
    void refreshFolderStatus();
    bool writeOpenBook();

    AppContext &ctx_;
    WordBookHost &host_;
    WordBookView &view_;
    BookMenuModel menu_;
    WordListModel words_;
    WordActionStates actions_;
    bool doorOpen_ = true;
};

// The messages of this subsystem.
QString NotAWordBookMessage(const QString &fileName);
QString WordBookMissingMessage(const QString &fileName);
QString FolderMissingMessage(const QString &folder);
QString SoundOpenFailedMessage(const QString &path);
QString SortQuestion(const QString &caption);
QString FolderListUnreadMessage(const QString &reason);

} // namespace varnix
