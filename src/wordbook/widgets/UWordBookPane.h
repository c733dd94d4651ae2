#pragma once
// The lower page "単語リスト" of the main window: the word list ListView1 at the left and, after a splitter, the
// word book menu panel (its header with "新規作成", "辞書", the direction radio buttons, "変更", the slide button
// and its check box, over the menu list ListView2), which slides between 382 and 32 pixels.
//
// The pane shows what its two controllers decide: the open book controller for the word list, the menu controller
// for the menu. It carries out the word commands whose dialogs live here (JumpWord, MoveWord, DeleteWord, ChColor,
// CloseWB, MediaPlayer1), sets the state of the nine word commands as books open and words are chosen, and puts
// the program's own command actions into its context menus. The commands whose dialogs live elsewhere (RegWord,
// ModWord, DeleteWB, ChWBProp, NewWB) are connected by their windows and follow the same states.

#include "wordbook/BookMenuController.h"
#include "wordbook/OpenBookController.h"

#include <QTableView>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QToolButton;
class QVariantAnimation;

namespace varnix {

class Commands;
class Platform;
class WordListDelegate;
struct DataFolders;
struct Settings;
struct WordBookState;

// A report-style list (ListView1, ListView2): tells when the user moved the selection with the keyboard, which
// counts as a click on the row, and scrolls rows into view even right after its model was filled.
class TReportView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    void showRow(int row);
    void showLastRow();
Q_SIGNALS:
    void keyboardSelected();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class TWordBookPane : public QWidget, public WordListView, public BookMenuView {
    Q_OBJECT
public:
    // The menu panel's two widths and the pace of its slide: 30 pixels every 20 milliseconds.
    static constexpr int OpenPanelWidth = 382;
    static constexpr int ClosedPanelWidth = 32;
    static constexpr int SlidePixelsPerStep = 30;
    static constexpr int SlideStepMilliseconds = 20;

    TWordBookPane(Settings &settings, DataFolders &folders, Platform &platform, WordBookState &state,
                  WordBookHost &host, Commands &commands, QWidget *parent = nullptr);
    ~TWordBookPane() override;

    // Creation of the main window: the menu panel open at 382 pixels, the check box from AutoDoorFlg and the menu
    // built for CurrentBookFolder.
    void BuildBookMenu();
    // The final settings: the word list's column widths and row height, the direction radio buttons from EiwaFlg,
    // and the "辞書" button pressed (with its command) when DicFlg is on.
    void ApplyFinalSettings();
    // The end of the program, before the settings are saved: the column widths go into the settings and the word
    // list is emptied.
    void ShutDown();
    // The column widths LVCol1Width … LVCol7Width from the live list into the settings.
    void StoreColumnWidths();
    // After the settings dialog or the font boxes changed the list's row height or fonts.
    void ApplyListSettings();
    void repaintWordList();
    // Puts the "辞書" button down and runs its command, unless it is down already (the word search does this).
    void PressDicButton();
    // The "辞書" button down or up, without running its command.
    void setDicButtonDown(bool down);

    OpenBookController &bookController() { return *books_; }
    BookMenuController &menuController() { return *menu_; }
    // Call when the menu "単語帳 (&W)" opens: the media player item shows MediaPlayerFlg.
    void refreshMenuStates();

    // The folder menu of "変更", built afresh (the caller shows and deletes it).
    QMenu *buildFolderMenu(QWidget *parent);
    void ChangeFolderButtonClick();

    // Commands of the word actions carried out here.
    void JumpWordExecute();
    void MoveWordExecute();
    void DeleteWordExecute();
    void ChColorExecute();
    void CloseWBExecute();

    // Controls, by their names.
    TReportView *ListView1 = nullptr;
    TReportView *ListView2 = nullptr;
    QSplitter *Splitter2 = nullptr;
    QWidget *MenuPanel = nullptr;
    QLabel *BookLabel = nullptr; // "■単語帳"
    QLabel *MenuLabel = nullptr; // "メニュー"
    QPushButton *NewWBButton = nullptr;
    QPushButton *DicButton = nullptr;
    QRadioButton *EiwaRadio = nullptr; // "韓日"
    QRadioButton *WaeiRadio = nullptr; // "日韓"
    QPushButton *ChangeFolderButton = nullptr;
    QToolButton *DoorButton = nullptr;
    QCheckBox *AutoDoorCheck = nullptr;
    // The slide of the menu panel; runs only while the panel moves.
    QVariantAnimation *DoorAnimation = nullptr;
    WordListDelegate *delegate() const { return delegate_; }
    int menuPanelWidth() const { return panelWidth_; }

    // --- WordListView --------------------------------------------------------------------------------------
    void setWordListOpen(bool open) override;
    int selectedWordRow() const override;
    void selectWordRow(int row) override;
    void focusWordList() override;
    void scrollToLastWord() override;
    int wordColumnWidth(int column) const override;
    void setWordColumnWidth(int column, int width) override;
    void setWordActionStates(const WordActionStates &states) override;

    // --- BookMenuView --------------------------------------------------------------------------------------
    int selectedMenuRow() const override;
    void selectMenuRow(int row) override;
    bool menuPanelOpen() const override { return doorOpen_; }
    void slideMenuPanel() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectCommands();
    void createWordList();
    void createMenuPanel();
    void createDoorAnimation();
    void layoutMenuPanel();
    void setMenuPanelWidth(int width);
    void applyPanelWidth();
    void setMenuButtonsEnabled(bool enabled); // "新規作成", "辞書", "変更"
    void slideFinished();
    void NumberColumnResized(int column, int oldWidth, int newWidth);

    Settings &settings_;
    Platform &platform_;
    WordBookState &state_;
    Commands &commands_;
    std::unique_ptr<OpenBookController> books_;
    std::unique_ptr<BookMenuController> menu_;
    WordListDelegate *delegate_ = nullptr;
    QButtonGroup *directionGroup_ = nullptr;
    int panelWidth_ = OpenPanelWidth;
    bool doorOpen_ = true;
    bool menuButtonsEnabled_ = true;
    QMetaObject::Connection newBookChanged_; // "新規作成" follows the state of its command
    QPalette openPalette_;
    QPalette closedPalette_;
};

} // namespace varnix
