#pragma once
// The main window: the two input areas (phonetic Edit1, Hangul Memo1), the input panels beside them
// (PageControl2), the word list and word book menu below (PageControl1), the tool bar with the main commands and
// the transfer controls, the menus, the function keys F1–F9 and the status bar.
//
// The application object (Application) runs start-up before the window is built and shut-down when it closes;
// the window's commands are the actions of its Commands object, which menus, tool bar and context menus share.
//
//   MainFrm.cpp          building the window in its creation order, showing and closing it
//   MainFrmCommands.cpp  menus, tool bar, the handlers of the commands, the transfer and the target in the title
//   MainFrmInput.cpp     the input areas' events, the font panel and the input modes
//   MainFrmTools.cpp     the kanji page and symbol library, the settings dialog and what it changes, the text files,
//                        the editors and tools, the word book management dialogs, the flash-card exchange

#include "core/Settings.h"
#include "core/SettingsForm.h"
#include "phonetic/widgets/UCandFrm.h"
#include "transfer/TransferController.h"
#include "transfer/TransferTarget.h"
#include "wordbook/WordBookHost.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFont;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace varnix {

struct AppContext;
class Commands;
class TwoSetKeyboard;
class TSorel;
class TPhoneticKeyboard;
class WidgetPaletteField;
class TWordBookPane;
class TKanjiPage;
class TSymbolLibrary;
class TextFileCommands;

// The program's window font: "ＭＳ Ｐゴシック" at 16 pixels (the substitutions map it to an installed Japanese gothic).
QFont WindowFont(int pixelSize = 16);

// Where the main window goes when it is shown: the saved place, or 840 × 710 centred horizontally when the saved
// left edge is negative (12 pixels from the top, or centred vertically on a screen taller than 768 pixels).
QRect MainWindowPlacement(const Settings &settings, const QRect &screen, const QSize &minimum);

// The entry of ComboBox3 ("ソレル方式", "MS 2ボル式", "英数") that shows an input mode, and the mode of an entry.
int InputModeEntry(InputMode mode);
InputMode InputModeOfEntry(int entry);

// What the status bar and the on-screen keyboard show in two-set mode: "한" for Hangul letters, "A" for Latin.
QString LettersIndicatorText(bool hangul);

// The messages of "ヘルプ" when the guide is missing, and when no program shows it.
QString HelpNotFoundMessage(const QString &path);
QString HelpNotOpenedMessage(const QString &path);

// The round transfer indicator: red while a target is known, the window colour otherwise.
class TransferIndicator : public QWidget {
    Q_OBJECT
public:
    explicit TransferIndicator(QWidget *parent = nullptr);
    void setTargetKnown(bool known);
    bool targetKnown() const { return known_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool known_ = false;
};

class TMainFrm : public QMainWindow,
                 public TargetView,
                 public WordBookHost,
                 public TransferView,
                 public SettingsApplier {
    Q_OBJECT
public:
    static constexpr QSize MinimumSize{680, 500};
    // PageControl2's pages.
    enum InputTab { SorelTab = 0, TwoSetTab = 1, PhoneticTab = 2, KanjiTab = 3 };
    // PageControl1's pages.
    enum LowerTab { WordListTab = 0, SymbolLibraryTab = 1 };

    // Builds the window from the state start-up left in the context.
    explicit TMainFrm(AppContext &context, QWidget *parent = nullptr);
    ~TMainFrm() override;

    void ApplyInputMode(InputMode mode);
    void ShowTransferMode();
    // The target window shown in the title and by the indicator.
    void showTarget(bool known, const QString &title) override;
    AutoPaste &autoPaste() { return *autoPaste_; }
    // The transfer, for the windows that transfer too (the PAD window).
    TransferController &transfer() { return *transfer_; }
    // Every command of the program; a window that carries one out connects its handler here.
    Commands &commands() { return *commands_; }

    // What the word list asks of the window (a double click puts a word into the input areas, status texts).
    void putPhoneticText(const QString &text, Placement placement, bool takeFocus) override;
    void putHangulText(const QString &text, Placement placement, bool takeFocus) override;
    void focusHangulArea() override;
    void setStatusText(int panel, const QString &text) override;

    // What the transfer asks of the two input areas.
    SourceText takeSourceText(TransferArea area) override;
    void selectWholeText(TransferArea area) override;
    void clearAfterTransfer() override;

    // --- SettingsApplier: what the settings dialog's changes do to the running window ---
    void applyWordListAppearance() override;
    void refillMainFontList() override;
    void applyPhoneticFont() override;
    void applyInputAreaSizes() override;
    void applyPaletteColors() override;
    void applyTwoSetKeyboardColor() override;
    void applyPhoneticKeyboardColor() override;
    void applyCandidateColor() override;
    void repaintWordList() override;
    void applyTimerIntervals() override;

    // --- commands ---
    void OptionExecute();
    void AreaClear();
    void TransferTxt1Execute();
    void FocusToggle(); // F1
    void SetTransferMode(TransferMode mode);
    void PadModeExecute(); // F7: this window hides while the PAD window is open

    // --- the controls, for the subsystems that fill the window and for tests ---
    QPlainTextEdit *memo1() const { return Memo1; }
    QLineEdit *edit1() const { return Edit1; }
    QLineEdit *edit2() const { return Edit2; }
    QTabWidget *pageControl1() const { return PageControl1; }
    QTabWidget *pageControl2() const { return PageControl2; }
    QComboBox *fontBox() const { return ComboBox1; }
    QComboBox *sizeBox() const { return ComboBox2; }
    QComboBox *inputModeBox() const { return ComboBox3; }
    QCheckBox *underStretchBox() const { return CheckBox1; }
    QCheckBox *autoPasteBox() const { return CheckBox3; }
    TransferIndicator *transferIndicator() const { return Shape1; }
    QLabel *statusPanel(int index) const;
    QAction *action(const QString &objectName) const;
    QMenu *transferMenu() const { return transferMenu_; }
    QMenu *editMenu() const { return editMenu_; }
    QWidget *upperPane() const { return upperPane_; }
    QWidget *lowerPane() const { return PageControl1; }
    QWidget *panel13() const { return Panel13; }
    TwoSetKeyboard *twoSetKeyboard() const { return twoSetKeyboard_; }
    TSorel *sorel1() const { return Sorel1; }
    TWordBookPane *wordBookPane() const { return wordBookPane_; }
    // The phonetic keyboard, the kanji page and the symbol library, built on the first call (or when their tab is
    // first chosen).
    TPhoneticKeyboard *phoneticKeyboard();
    TKanjiPage *kanjiPage();
    TSymbolLibrary *symbolLibrary();
    CandFrmView &candidatePopup() { return candView_; }
    QLabel *panel13Picture() const { return panel13Picture_; }
    QLabel *lettersPanel() const { return lettersPanel_; }

Q_SIGNALS:
    // The Hangul font changed (name or size): the palette, the word list and the symbol library redraw.
    void hangulFontChanged();
    // The window is closing and has put its own state (places, sizes, column widths) into the settings; the
    // application object shuts down.
    void closing();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building, in the order of creation.
    void buildMenus();
    void connectCommands();
    void buildToolBar(QWidget *bar);
    void buildFontPanel(QWidget *panel11, QWidget *panel12);
    void buildPanes(QWidget *body);
    void buildWordBookPane();
    void applySettingsToWindow();
    void applyFinalSettings();
    void buildToolPages();
    void connectToolCommands();
    // The states of the commands that depend on the moment (an open book, the dictionary folder, a saved file).
    void updateToolCommandStates();
    void placeWindow();

    // Events of the input areas.
    void Memo1Enter();
    // The keyboard layout the Hangul area wants in the current input mode.
    void applyHangulAreaLayout();
    void Edit1Enter();
    void Edit1ContextMenu(const QPoint &pos);
    // Returns true when the key was consumed.
    bool Memo1KeyDown(QKeyEvent *event);
    void Memo1KeyUp(QKeyEvent *event);
    bool Memo1KeyPress(QKeyEvent *event);

    // Font panel.
    void ComboBox1Change(const QString &name);
    void ComboBox2Change(const QString &text);
    void ComboBox3Select(int index);
    void PageControl2Change(int index);
    void CheckBox1Click(bool checked);
    void HalfBoxClick(bool checked);
    void applyUnderStretch();
    void applyHangulAreaFont();
    void applyPhoneticAreaFont();
    void applyHangulAreaWrapping();

    void editCommand(const char *slot);
    void updateEditMenuChecks();
    void updateTransferMenuChecks();
    void openHelp();
    void layoutPanel13();
    void storeWindowStateInSettings();

    // Focus after the tool bar, the size box's limits, the Hangul/Latin indicator (MainFrmToolFocus.cpp).
    void setUpToolBarFocus();
    void returnToInputArea();
    void ComboBox2Exit();
    void setUpLettersIndicator();
    void showLetters();
    QSize usableMinimumSize(const QRect &area) const;
    void setLowerPaneMinimum();
    QPointer<QWidget> lastInputArea_;
    QLabel *lettersPanel_ = nullptr;

    AppContext &ctx_;
    Commands *commands_ = nullptr;
    std::unique_ptr<AutoPaste> autoPaste_;
    std::unique_ptr<TransferController> transfer_;
    // The field the editing commands act on while the phonetic area's context menu is open; else the focus.
    QWidget *editTarget_ = nullptr;
    bool placed_ = false;
    bool applyingMode_ = false;
    bool helpFailureConnected_ = false;

    // Tool bar (Panel6) and font panel (Panel11, Panel12).
    QList<QToolButton *> toolButtons_;
    QToolButton *transferButton_ = nullptr;
    TransferIndicator *Shape1 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QLabel *checkBox3Caption_ = nullptr;
    QLineEdit *Edit2 = nullptr;
    QWidget *Panel11 = nullptr;
    QWidget *Panel12 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;

    // Panes.
    QSplitter *Splitter1 = nullptr;
    QWidget *upperPane_ = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QTabWidget *PageControl2 = nullptr;
    QWidget *Panel13 = nullptr;
    QLabel *panel13Picture_ = nullptr;
    QTabWidget *PageControl1 = nullptr;
    TwoSetKeyboard *twoSetKeyboard_ = nullptr;
    TSorel *Sorel1 = nullptr;
    TPhoneticKeyboard *phoneticKeyboard_ = nullptr;
    TWordBookPane *wordBookPane_ = nullptr;
    TKanjiPage *kanjiPage_ = nullptr;
    TSymbolLibrary *symbolLibrary_ = nullptr;
    std::unique_ptr<TextFileCommands> textFiles_;
    CandFrmView candView_{this};                    // the candidate popup of the phonetic fields
    std::unique_ptr<WidgetPaletteField> memoField_; // host 0: picks go into Memo1
    QLabel *statusPanels_[2] = {nullptr, nullptr};

    // The PAD window (MainFrmPad.cpp) and where it was last closed, kept for the run.
    void connectPadMode();
    QPoint padPlace_{-100, -100};

    // Menus.
    QMenu *editMenu_ = nullptr;
    QMenu *transferMenu_ = nullptr;
};

} // namespace varnix
