#pragma once
// The symbol database editor ("記号データベース") without its window: one database in a numbered list, an
// editing panel for the selected row, the row commands "追加", "挿入", "削除", the writes "上書" and "保存" (each
// followed by the question whether to end the program, since the trigger-key engine reads its tables only at
// start-up) and the new-database dialog's rules.
//
// The window implements SymbolDbView; the list shows model() through a table view.

#include "phonetic/SymbolRowsModel.h"
#include "phonetic/TableEditing.h"
#include "platform/Platform.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace varnix {

struct DataFolders;
struct Settings;

// Which of the eight tool-bar commands are enabled.
struct SymbolDbButtons {
    bool DBExit = true;
    bool DBOpen = true;
    bool DBOverWrite = false;
    bool DBSave = false;
    bool DBNew = false;
    bool DBDelete = false;
    bool DBInsert = false;
    bool DBAdd = false;
    bool operator==(const SymbolDbButtons &) const = default;
};

// What the editing panel shows for one row.
struct SymbolPanel {
    QString no;
    QString code;
    QString englishName;
    QString japaneseName;
    QString note;
    int groupEntry = -1; // -1: no selection
    int kindEntry = -1;
    bool operator==(const SymbolPanel &) const = default;
};

class SymbolDbView {
public:
    virtual ~SymbolDbView() = default;
    virtual void setButtons(const SymbolDbButtons &buttons) = 0;
    // The code, English, Japanese and note fields: enabled on the window colour, or disabled on the button face.
    virtual void setRowFieldsEnabled(bool enabled) = 0;
    // Fills the panel's fields and selectors without reporting the changes back as edits.
    virtual void showPanel(const SymbolPanel &panel) = 0;
    virtual void setGroupNames(const QStringList &names) = 0;
    virtual void setGroupSelector(int entry, bool enabled) = 0;
    virtual void setKindSelector(int entry, bool enabled) = 0;
    // The 42 × 42 preview: the glyph centred in the font on aqua, or grey when the glyph is empty.
    virtual void showGlyph(const QString &glyph, const FontSpec &font) = 0;
    // Selects the row's line (-1: no selection) and scrolls it into view.
    virtual void selectListRow(int symbolIndex) = 0;
    virtual void focusCodeField() = 0;
    virtual void setStatus(int panel, const QString &text) = 0;
    // Page "プロパティ": selects the script and the font where they are in their lists.
    virtual void showProperties(const QString &script, const QString &font) = 0;
    // Changes not written yet (shown in the title).
    virtual void setModified(bool modified) = 0;
    virtual void runNewDatabaseDialog() = 0;
    virtual void closeEditor() = 0;
};

// The scripts of the property page, in order.
QStringList SymbolDbEditorScripts();

// Where "追加" puts a new row: after the last row at or after the selected one that has the selected row's group;
// with no selected row, after the last row of the group, else before the first row of the nearest following
// group that has rows, else at the end.
int AddRowPosition(const QList<SymbolRow> &rows, int selected, int groupId);

// The code check of the panel's code field.
enum class CodeCheck { Invalid, Duplicate, Accepted };
struct CodeCheckResult {
    CodeCheck result = CodeCheck::Invalid;
    int duplicateIndex = -1; // the row that has the code already
};
CodeCheckResult CheckSymbolCode(const SymbolRowsModel &model, int selected, const QString &text);
QString DuplicateCodeWarning(const QString &code, int no);
QString DeleteRowQuestion(const SymbolRow &row);

class SymbolDbEditor {
public:
    static inline const QString FileFilter = QStringLiteral("記号DB (DB*.csv)");
    static constexpr int PreviewSize = 42;

    SymbolDbEditor(Platform &platform, const Settings &settings, const DataFolders &folders, SymbolDbView &view);

    SymbolRowsModel &model() { return model_; }
    const SymbolRowsModel &model() const { return model_; }
    QString path() const { return path_; }
    int selectedRow() const { return selected_; }
    int groupEntry() const { return groupEntry_; }
    bool modified() const { return modified_; }
    bool writesAllowed() const;
    // True once the user chose to end the program after a write.
    bool restartRequested() const { return restart_; }

    // --- Commands ------------------------------------------------------------------------------------------
    void Reset();
    void DBOpen();
    void DBAdd();
    void DBInsert();
    void DBDelete();
    void DBOverWrite();
    void DBSave();
    void DBNew();
    // "閉る" and the window's close button: true when the editor may close (asks first about unsaved changes).
    bool DBExit();
    // The new-database dialog made the file and the user wants it loaded.
    void OpenNewDatabase(const QString &bareName);

    // --- The list and the panel ------------------------------------------------------------------------------
    void RowClicked(int symbolIndex);
    void CodeChanged(const QString &text);
    void EnglishChanged(const QString &text);
    void JapaneseChanged(const QString &text);
    void NoteChanged(const QString &text);
    void KindChosen(int entry);
    void GroupChosen(int entry);
    void ScriptChosen(const QString &script);
    void FontChosen(const QString &font);

private:
    bool loadByName(const QString &bareName);
    bool write(const QString &path);
    void askRestart();
    bool confirmDiscard(const QString &action);
    void setButtons(const SymbolDbButtons &buttons);
    void setModified(bool modified);
    void clearPanelForGroup();
    void fillPanel(int index);
    void showGlyphOf(const QString &code);
    void newRowAt(int position, int groupId);
    int entryOfGroup(int groupId) const;
    int groupIdOfEntry(int entry) const;
    template <typename Edit> void editSelected(Edit edit);

    Platform &platform_;
    const Settings &settings_;
    const DataFolders &folders_;
    SymbolDbView &view_;
    SymbolRowsModel model_;
    SymbolDbButtons buttons_;
    QString path_;
    int selected_ = -1;
    int groupEntry_ = -1;
    bool modified_ = false;
    bool restart_ = false;
};

// --- The new-database dialog ----------------------------------------------------------------------------------
struct NewDatabaseScript {
    QString script;
    int charset = 0;
    QString font;
    QChar sample;
};
// The twelve scripts of the dialog with the charset, font and sample character each one sets.
const QList<NewDatabaseScript> &NewDatabaseScripts();

// "作る": checks the name as typed, writes the empty database into the folder and asks whether to load it.
NewFileOutcome CreateSymbolDatabase(Platform &platform, const QString &folder, const QString &name,
                                    const QString &script, const QString &font, const QStringList &extraGroups);

} // namespace varnix
