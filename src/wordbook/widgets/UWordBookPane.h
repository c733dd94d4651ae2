#pragma once
// The lower page "単語リスト" of the main window: the word list ListView1 at the left and, after a splitter, the
// word book menu panel (its header with "新規作成", "辞書", the direction radio buttons, "変更", the slide button
// and its check box, over the menu list ListView2), which slides between 382 and 32 pixels.
//
// The main window embeds one TWordBookPane in the first tab of PageControl1 and implements WordBookHost (its input
// areas, status bar and keyboard layouts). The pane owns the nine word actions; the main window puts them in its
// menus and tool bar (or follows wordActionsChanged) and connects the ones whose dialogs live elsewhere
// (RegWord, ModWord, DeleteWB, ChWBProp). Until such a dialog exists, the main window marks its action unavailable
// with setActionAvailable, so that it stays disabled in every menu.

#include "wordbook/WordBookController.h"

#include <QTableView>
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTimer;
class QToolButton;

namespace varnix {

struct AppContext;
class WordListDelegate;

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

class TWordBookPane : public QWidget, public WordBookView {
    Q_OBJECT
public:
    TWordBookPane(AppContext &context, WordBookHost &host, QWidget *parent = nullptr);
    ~TWordBookPane() override;

    // Creation of the main window, step 6: the menu panel open at 382 pixels, the check box from AutoDoorFlg and
    // the menu built for CurrentBookFolder.
    void BuildBookMenu();
    // Step 7: the word list's column widths and row height from the settings, the direction radio buttons from
    // EiwaFlg, and the "辞書" button pressed (with its command) when DicFlg is on.
    void ApplyFinalSettings();
    // Closing of the main window, before the settings are saved: the column widths go into the settings and the
    // word list is emptied.
    void ShutDown();
    // The column widths LVCol1Width … LVCol7Width from the live list into the settings.
    void StoreColumnWidths();
    // After the settings dialog or the font boxes changed the list's row height or fonts.
    void ApplyListSettings();
    // Puts the "辞書" button down and runs its command, unless it is down already (the word search does this).
    void PressDicButton();

    WordBookController &controller() { return *controller_; }
    QAction *action(WordAction which) const { return actions_[size_t(which)]; }
    // "音声ファイルをWMPで再生する" (checkable; toggles MediaPlayerFlg).
    QAction *mediaPlayerAction() const { return mediaPlayerAction_; }
    // Call when the menu "単語帳 (&W)" opens: the media player item shows MediaPlayerFlg.
    void refreshMenuStates();
    // "新規作成" stays disabled until the new-book dialog exists; then enable it and handle newBookRequested.
    void setNewBookAvailable(bool available);
    // Whether a word action has a command behind it (all have at first). An unavailable action stays disabled
    // whatever the open book and the selected word; an available one follows them again at once.
    void setActionAvailable(WordAction which, bool available);
    bool isActionAvailable(WordAction which) const { return available_[size_t(which)]; }

    // The folder menu of "変更", built afresh (the caller shows and deletes it).
    QMenu *buildFolderMenu(QWidget *parent);
    void ChangeFolderButtonClick();

    // Commands of the word actions implemented here.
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
    QTimer *DoorTimer = nullptr;
    WordListDelegate *delegate() const { return delegate_; }

    // --- WordBookView ----------------------------------------------------------------------------------------
    void setWordListOpen(bool open) override;
    int selectedWordRow() const override;
    void selectWordRow(int row) override;
    void focusWordList() override;
    void scrollToLastWord() override;
    void repaintWordList() override;
    int wordColumnWidth(int column) const override;
    void setWordColumnWidth(int column, int width) override;
    int selectedMenuRow() const override;
    void selectMenuRow(int row) override;
    void setWordActionStates(const WordActionStates &states) override;
    int menuPanelWidth() const override { return panelWidth_; }
    void setMenuPanelWidth(int width) override;
    void setDoorTimerRunning(bool running) override;
    void setDoorCaption(const QString &caption) override;
    void setMenuButtonsEnabled(bool enabled) override;
    void setMenuLabelsVisible(bool visible) override;
    void setDicButtonDown(bool down) override;

Q_SIGNALS:
    // The actions' enabled states as shown: the controller's states with the unavailable actions off.
    void wordActionsChanged(const varnix::WordActionStates &states);
    void newBookRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createActions();
    void createWordList();
    void createMenuPanel();
    void layoutMenuPanel();
    void applyPanelWidth();
    void NumberColumnResized(int column, int oldWidth, int newWidth);

    AppContext &ctx_;
    WordBookHost &host_;
    std::unique_ptr<WordBookController> controller_;
    WordListDelegate *delegate_ = nullptr;
    std::array<QAction *, WordActionCount> actions_{};
    std::array<bool, WordActionCount> available_{};
    QAction *mediaPlayerAction_ = nullptr;
    QButtonGroup *directionGroup_ = nullptr;
    int panelWidth_ = WordBookController::OpenPanelWidth;
    bool newBookAvailable_ = false;
    QPalette openPalette_;
    QPalette closedPalette_;
};

} // namespace varnix
