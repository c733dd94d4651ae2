#pragma once
// The candidate editor ("候補エディタ") without its window: a symbol database as a numbered list, a keyboard of
// trigger keys and nine slots that name database rows by their No. "登録" stores the codes of the slots' rows
// for the chosen key in the open candidate file's grid; "上書" and "保存" write the file and ask whether to end
// the program (the trigger-key engine reads its tables only at start-up).
//
// The window implements CandidateEditorView.

#include "phonetic/CandidateFile.h"
#include "phonetic/SymbolRowsModel.h"
#include "phonetic/TableEditing.h"
#include "platform/Platform.h"

#include <QRect>
#include <QString>

#include <array>

namespace varnix {

struct DataFolders;
struct Settings;

inline constexpr int CandidateSlotCount = 9;

// How a trigger key is shown: a key without candidates black and regular, one with candidates blue and bold, the
// chosen key red.
struct TriggerKeyLook {
    bool enabled = false;
    bool visible = true;
    bool bold = false;
    bool selected = false;
    bool operator==(const TriggerKeyLook &) const = default;
};
using TriggerKeyLooks = std::array<TriggerKeyLook, KeyboardKeyCount>;

// Letter keys of the open file's case are drawn tall and the other case hidden; Normal shows every key.
enum class TriggerKeyLayout { Normal, Upper, Lower };
TriggerKeyLayout TriggerKeyLayoutFor(const QString &modeText);
// Where each of the 95 keys goes on a keyboard panel of width w and height h; an empty rectangle for a hidden key.
std::array<QRect, KeyboardKeyCount> LayOutTriggerKeys(int w, int h, TriggerKeyLayout layout);

// Which commands are enabled.
struct CandidateEditorButtons {
    bool CEClose = false;     // "閉る" for the file
    bool CEOverWrite = false; // "上書"
    bool CESave = false;      // "保存"
    bool CENew = false;       // "新規"
    bool Jump = false;
    bool Register = false; // "登録"
    bool Reload = false;   // "保存後再読み込み"
    bool operator==(const CandidateEditorButtons &) const = default;
};

class CandidateEditorView {
public:
    virtual ~CandidateEditorView() = default;
    virtual void setKeys(const TriggerKeyLooks &keys) = 0;
    virtual void setKeyLayout(TriggerKeyLayout layout) = 0;
    // Sets a slot's number field without reporting it back as an edit.
    virtual void setSlotText(int slot, const QString &text) = 0;
    virtual void setSlotsEnabled(bool enabled) = 0;
    // The slot's 42 × 42 image: the glyph in black on white, framed; grey when the glyph is empty.
    virtual void showSlotGlyph(int slot, const QString &glyph, const FontSpec &font) = 0;
    // The slot whose field has the keyboard focus, -1 when none has.
    virtual int focusedSlot() const = 0;
    virtual void setButtons(const CandidateEditorButtons &buttons) = 0;
    // Page "プロパティ2": the paired database field and the mode list (-1: no selection).
    virtual void setPairing(const QString &databaseName) = 0;
    virtual void setModeEntry(int entry) = 0;
    // Panels: 0 "記号DB：…", 1 "候補File：…", 2 the table folder.
    virtual void setStatus(int panel, const QString &text) = 0;
    // Page "プロパティ1": the database's script and font.
    virtual void showDatabaseProperties(const QString &script, const QString &font) = 0;
    virtual void setModified(bool modified) = 0;
    // Focuses the database list on the row and scrolls it into view.
    virtual void focusDatabaseRow(int symbolIndex) = 0;
    virtual void runNewFileDialog() = 0;
    virtual void closeEditor() = 0;
};

// The mode list entry of a mode text: 0 "アルファベット小文字", 1 "アルファベット大文字", 2 "アルファベット両方".
int ModeEntryOf(const QString &modeText);
QString ModeTextOfEntry(int entry);

class CandidateEditor {
public:
    static inline const QString CandidateFilter = QStringLiteral("候補ファイル(Cand*.csv)");
    static inline const QString DatabaseFilter = QStringLiteral("記号DB (DB*.csv)");
    static inline const QString PairingFilter = QStringLiteral("記号データベース(DB*.csv)");

    CandidateEditor(Platform &platform, const Settings &settings, const DataFolders &folders,
                    CandidateEditorView &view);

    SymbolRowsModel &model() { return model_; }
    const SymbolRowsModel &model() const { return model_; }
    const CandidateGrid &grid() const { return grid_; }
    const CandidateFile &file() const { return file_; }
    bool fileOpen() const { return !file_.fileName.isEmpty(); }
    QString databaseName() const { return databaseName_; }
    bool modified() const { return modified_; }
    int selectedKey() const { return selectedKey_; }
    const TriggerKeyLooks &keys() const { return keys_; }
    const std::array<QString, CandidateSlotCount> &slotTexts() const { return slots_; }
    bool writesAllowed() const;
    bool restartRequested() const { return restart_; }

    // --- Commands ------------------------------------------------------------------------------------------
    // The state when the editor opens.
    void Start();
    // Closes the candidate file (the modified mark stays).
    void Reset();
    void CEOpen();
    void CEClose();
    void CEOverWrite();
    void CESave();
    void CENew();
    void DB2Open();
    // "閉る" and the window's close button: true when the editor may close.
    bool DB2Exit();
    void Register(); // "登録"
    void Jump();
    // "参照" of "プロパティ2": the chosen database's bare name for the pairing field; empty when cancelled.
    QString ChoosePairing();
    // "保存後再読み込み" with the pairing field's text and the mode list's entry.
    void Reload(const QString &pairingText, int modeEntry);
    // Opens a candidate file of the table folder by its bare name; false when it is not there.
    bool OpenByName(const QString &bareName);
    // The new-file dialog made the file and the user wants it opened.
    void OpenNewFile(const QString &bareName);

    // --- The keyboard and the slots ----------------------------------------------------------------------------
    void KeyClicked(int key);
    void SlotChanged(int slot, const QString &text);

private:
    void setButtons(const CandidateEditorButtons &buttons);
    void setModified(bool modified);
    void loadPairedDatabase(const QString &name);
    bool loadDatabase(const QString &bareName);
    void setUpKeys(const QString &modeText);
    void fillSlots();
    void setSlot(int slot, const QString &text);
    bool write(const QString &path, const QString &pairing, const QString &mode);
    bool confirmClose(const QString &question);
    QString keyTextOf(int key) const;
    CandidateRow *gridRow(const QString &keyText);

    Platform &platform_;
    const Settings &settings_;
    const DataFolders &folders_;
    CandidateEditorView &view_;
    SymbolRowsModel model_;
    QString databaseName_;
    CandidateFile file_;
    CandidateGrid grid_;
    TriggerKeyLooks keys_{};
    CandidateEditorButtons buttons_;
    std::array<QString, CandidateSlotCount> slots_{};
    int selectedKey_ = -1;
    bool modified_ = false;
    bool restart_ = false;
};

// --- The new-file dialog ------------------------------------------------------------------------------------
// "作る" is enabled when both fields, trimmed, are not empty.
bool NewCandidateFileReady(const QString &databaseName, const QString &fileName);
// "作る": checks the name as typed, writes the empty candidate file and asks whether to open it. modeEntry is the
// chosen mode: 0 lower, 1 upper, 2 both.
NewFileOutcome CreateCandidateFile(Platform &platform, const QString &folder, const QString &name,
                                   const QString &databaseName, int modeEntry);

} // namespace varnix
