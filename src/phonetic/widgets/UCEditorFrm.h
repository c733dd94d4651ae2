#pragma once
// The candidate editor ("候補エディタ"): the symbol database on the left, and on the right a keyboard of trigger
// keys with nine slots; the user chooses a key, types the database rows' numbers into the slots and presses
// "登録". The decisions live in CandidateEditor; this window shows them.
//
// The main window opens it with
//     if (TCEditorFrm::run(platform, settings, folders, this)) close();
// (run shows the notice about the system tables first while SysTblFlg is on and answers whether the user chose to
// end the program after a write).

#include "phonetic/CandidateEditor.h"
#include "phonetic/widgets/EditorWidgets.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace varnix {

struct DataFolders;

// The 95 trigger keys, laid out for the panel's size and the open file's letter case.
class TTriggerKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit TTriggerKeyboard(QWidget *parent);
    void setLooks(const TriggerKeyLooks &looks);
    void setKeyLayout(TriggerKeyLayout layout);
    TriggerKeyLayout keyLayout() const { return layout_; }
    std::array<QPushButton *, KeyboardKeyCount> Keys{};

Q_SIGNALS:
    void keyClicked(int key);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();
    TriggerKeyLayout layout_ = TriggerKeyLayout::Normal;
    TriggerKeyLooks looks_{};
};

class TCEditorFrm : public TToolDialog, private CandidateEditorView {
    Q_OBJECT
public:
    TCEditorFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent = nullptr);

    static bool run(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent);

    CandidateEditor &editor() { return editor_; }
    bool restartRequested() const { return editor_.restartRequested(); }

    // The controls, by their component names.
    QToolButton *DB2Exit = nullptr;
    QToolButton *DB2Open = nullptr;
    QToolButton *CEClose = nullptr;
    QToolButton *CEOpen = nullptr;
    QToolButton *CEOverWrite = nullptr;
    QToolButton *CESave = nullptr;
    QToolButton *CENew = nullptr;
    QTabWidget *PageControl1 = nullptr; // 記号DB, プロパティ1
    QTabWidget *PageControl2 = nullptr; // 候補エディタ, プロパティ2
    TSymbolList *ListView1 = nullptr;
    QLineEdit *Edit1 = nullptr; // 使用文字 (read-only)
    QLineEdit *Edit2 = nullptr; // フォント (read-only)
    std::array<QLineEdit *, CandidateSlotCount> NoEdits{};
    std::array<TGlyphImage *, CandidateSlotCount> Images{};
    QPushButton *Button1 = nullptr; // 登録
    QPushButton *Button2 = nullptr; // Jump
    TTriggerKeyboard *Keyboard1 = nullptr;
    QLineEdit *Edit3 = nullptr;     // the paired database
    QPushButton *Button3 = nullptr; // 参照
    QComboBox *ComboBox1 = nullptr; // the trigger mode
    QPushButton *Button4 = nullptr; // 保存後再読み込み
    QStatusBar *StatusBar1 = nullptr;
    std::array<QLabel *, 3> StatusPanels{};

protected:
    bool mayClose() override;

private:
    QWidget *buildLeft();
    QWidget *buildRight();
    QWidget *buildSlotsPage();
    QWidget *buildPropertyPage();

    // CandidateEditorView
    void setKeys(const TriggerKeyLooks &keys) override;
    void setKeyLayout(TriggerKeyLayout layout) override;
    void setSlotText(int slot, const QString &text) override;
    void setSlotsEnabled(bool enabled) override;
    void showSlotGlyph(int slot, const QString &glyph, const FontSpec &font) override;
    int focusedSlot() const override;
    void setButtons(const CandidateEditorButtons &buttons) override;
    void setPairing(const QString &databaseName) override;
    void setModeEntry(int entry) override;
    void setStatus(int panel, const QString &text) override;
    void showDatabaseProperties(const QString &script, const QString &font) override;
    void setModified(bool modified) override;
    void focusDatabaseRow(int symbolIndex) override;
    void runNewFileDialog() override;
    void closeEditor() override;

    const DataFolders &folders_;
    CandidateEditor editor_;
    int lastSlot_ = -1; // the slot that had the focus before "Jump" took it
};

} // namespace varnix
