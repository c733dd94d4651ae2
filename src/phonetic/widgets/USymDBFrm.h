#pragma once
// The symbol database editor ("記号データベース"): a tool bar of eight commands, an editing panel for the
// selected row, the rows on page "記号DB" and the script and font on page "プロパティ". The decisions live in
// SymbolDbEditor; this window shows them.
//
// The main window opens it with
//     if (TSymDBFrm::run(platform, settings, folders, this)) close();
// (run shows the notice about the system tables first while SysTblFlg is on and answers whether the user chose to
// end the program after a write).

#include "phonetic/SymbolDbEditor.h"
#include "phonetic/widgets/EditorWidgets.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace varnix {

struct DataFolders;

class TSymDBFrm : public TToolDialog, private SymbolDbView {
    Q_OBJECT
public:
    TSymDBFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent = nullptr);

    static bool run(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent);

    SymbolDbEditor &editor() { return editor_; }
    bool restartRequested() const { return editor_.restartRequested(); }

    // The controls, by their component names.
    QToolButton *DBExit = nullptr;
    QToolButton *DBOpen = nullptr;
    QToolButton *DBOverWrite = nullptr;
    QToolButton *DBSave = nullptr;
    QToolButton *DBNew = nullptr;
    QToolButton *DBDelete = nullptr;
    QToolButton *DBInsert = nullptr;
    QToolButton *DBAdd = nullptr;
    QLineEdit *Edit1 = nullptr; // No
    QLineEdit *Edit2 = nullptr; // Unicode
    QLineEdit *Edit3 = nullptr; // 英語名
    QLineEdit *Edit4 = nullptr; // 日本語名
    QLineEdit *Edit5 = nullptr; // 備考
    TGlyphImage *Image1 = nullptr;
    QComboBox *ComboBox1 = nullptr; // グループ
    QComboBox *ComboBox2 = nullptr; // 補助
    QComboBox *ComboBox3 = nullptr; // 使用文字
    QComboBox *ComboBox4 = nullptr; // フォント
    QTabWidget *PageControl1 = nullptr;
    TSymbolList *ListView1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *StatusPanel1 = nullptr;
    QLabel *StatusPanel2 = nullptr;

protected:
    bool mayClose() override;

private:
    void buildToolBar(QWidget *bar);
    QWidget *buildPanel();
    QWidget *buildPropertyPage();
    void setFieldLook(QLineEdit *field, bool enabled);

    // SymbolDbView
    void setButtons(const SymbolDbButtons &buttons) override;
    void setRowFieldsEnabled(bool enabled) override;
    void showPanel(const SymbolPanel &panel) override;
    void setGroupNames(const QStringList &names) override;
    void setGroupSelector(int entry, bool enabled) override;
    void setKindSelector(int entry, bool enabled) override;
    void showGlyph(const QString &glyph, const FontSpec &font) override;
    void selectListRow(int symbolIndex) override;
    void focusCodeField() override;
    void setStatus(int panel, const QString &text) override;
    void showProperties(const QString &script, const QString &font) override;
    void setModified(bool modified) override;
    void runNewDatabaseDialog() override;
    void closeEditor() override;

    const DataFolders &folders_;
    SymbolDbEditor editor_;
};

} // namespace varnix
