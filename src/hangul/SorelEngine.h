#pragma once
// The ソレル method: one selection of initial and medial shared by every palette, the 18 candidate cells, the
// key procedure every Hangul field runs and the pick that inserts a syllable into the field the palette serves.
//
// The engine never sees a widget. A palette shows itself through SorelView; the field a pick goes to is a
// PaletteField. Hosts: 0 the main window's Hangul area, 1 the PAD window's input field, 2 the word registration
// dialog, 3 the word edit dialog, 4 the word search dialog. Hosts 0 and 1 have their own palette; hosts 2 to 4
// share the small palette window.

#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace varnix {

class Platform;

inline constexpr int SorelCellCount = 18;

// Palette hosts.
enum PaletteHostId : int {
    MainHost = 0,
    PadHost = 1,
    RegisterHost = 2,
    EditHost = 3,
    SearchHost = 4,
};
// The palette window serves hosts 2 to 4; it registers under this slot.
inline constexpr int PaletteWindowSlot = RegisterHost;

// How the cells are filled: syllables or symbols on white, a lone initial on FstColor, a lone medial on SndColor.
enum CandidateMode : int { SyllableMode = 0, InitialMode = 1, MedialMode = 2 };

enum class SorelTab { Initial, Medial }; // 初声, 中声

// A cell's background: white, FstColor, SndColor, grey (a space or an empty cell), cyan (the newest pick).
enum class CellLook { White, First, Second, Grey, Picked };

struct SorelCell {
    QString text; // at most one character: what a pick inserts
    CellLook look = CellLook::Grey;
    bool enabled = false;
    bool operator==(const SorelCell &) const = default;
};

struct PalettePick {
    int cell = -1;
    QString text;
    bool operator==(const PalettePick &) const = default;
};

// The one selection of the program.
struct JamoSelection {
    int initial = -1; // 0–18
    int medial = -1;  // 0–20
    int PaletteHost = MainHost;
    PalettePick currentPick;
    PalettePick previousPick;
    bool DigitPickPending = false; // the last key-down was a digit key that picks
};

// A palette as the engine sees it: implemented by the palette frame, and by a fake in tests.
class SorelView {
public:
    virtual ~SorelView() = default;
    virtual SorelTab currentTab() const = 0;
    virtual void showTab(SorelTab tab) = 0;
    // Shows initial (medial) button k pressed and the others of its tab released; -1 releases all.
    virtual void setInitialDown(int k) = 0;
    virtual void setMedialDown(int k) = 0;
    virtual void setCell(int n, const SorelCell &cell) = 0;
    virtual const SorelCell &cell(int n) const = 0;
    virtual bool alnumChecked() const = 0;     // 英数
    virtual bool fullWidthChecked() const = 0; // 全角
};

// The Hangul field of a host.
class PaletteField {
public:
    virtual ~PaletteField() = default;
    // The field receives the keyboard focus and the text replaces its selection (at an empty selection it goes
    // in at the caret).
    virtual void insertText(const QString &text) = 0;
    virtual void focusField() = 0;
};

// The text of the eight set buttons 字母1, 字母2, 字母3, 丸囲1, 丸囲2, 括弧1, 括弧2, 記号 (index 0–7), one
// character per cell from cell 0; empty outside 0–7.
QString SorelSetText(int button);

class SorelEngine : public QObject {
    Q_OBJECT
public:
    explicit SorelEngine(const Platform &platform);
    SorelEngine(const SorelEngine &) = delete;
    SorelEngine &operator=(const SorelEngine &) = delete;

    const JamoSelection &selection() const { return sel_; }

    // --- Palettes and fields ------------------------------------------------------------------------------
    // A palette registers under its slot: 0 main window, 1 PAD window, PaletteWindowSlot the palette window.
    void registerPalette(SorelView *palette, int slot);
    void unregisterPalette(SorelView *palette);
    // The field of a host (nullptr removes it).
    void setHostField(int host, PaletteField *field);
    void removeHostField(PaletteField *field);
    PaletteField *hostField(int host) const;
    SorelView *paletteOf(int host) const;
    SorelView *currentPalette() const { return paletteOf(sel_.PaletteHost); }
    // The host a palette serves: its own for the main and PAD palettes, the current dialog host for the palette
    // window; -1 for a palette that is not registered.
    int hostOf(const SorelView &palette) const;
    // Gives the keyboard focus to the current host's field, if it has one.
    void focusCurrentField();

    // --- The selection around a host's lifetime -----------------------------------------------------------
    struct SavedSelection {
        int initial = -1;
        int medial = -1;
        PalettePick currentPick;
        PalettePick previousPick;
    };
    // A host other than the main window opens: the selection is saved, both indices become -1 and the host
    // becomes current.
    SavedSelection enterHost(int host);
    // …and closes: the saved selection comes back and the main window is the host again.
    void leaveHost(const SavedSelection &saved);

    // --- Operations. A palette argument of nullptr means the palette of the current host. -----------------
    // Fills the 18 cells from text, one character per cell (see CandidateMode).
    void ShowCandidates(int mode, const QString &text, SorelView *palette = nullptr);
    // Every cell empty and grey.
    void ClearCandidates(SorelView *palette = nullptr);
    // A letter key on the 初声 / 中声 tab.
    void SelectInitial(int k, SorelView *palette = nullptr);
    void SelectMedial(int k, SorelView *palette = nullptr);
    // A click on an initial / medial button that left it down or released it.
    void ToggleInitial(int k, bool down, SorelView *palette = nullptr);
    void ToggleMedial(int k, bool down, SorelView *palette = nullptr);
    // Fills the cells anew from the selection (after a font change).
    void RefreshCandidates(SorelView *palette = nullptr);
    // Picks cell n (0–17): the text goes into the field of the host the palette serves.
    void PickCandidate(int n, SorelView *palette = nullptr);
    // The cell of the digit key going down now (Shift for the lower row), or -1 for any other key.
    int DigitKeyCell() const;
    // The key procedure: key-down first, then the character. PaletteKeyPress gives the character to let through
    // (possibly made full-width), or nullopt when the character is consumed.
    void PaletteKeyDown(SorelView *palette = nullptr);
    std::optional<QChar> PaletteKeyPress(QChar ch, SorelView *palette = nullptr);
    // A palette is laid out anew: no initial, no medial, empty cells, 初声 tab.
    void FrameResize(SorelView &palette);

    // Characters the key procedure takes for itself when 英数 is off.
    static bool isPaletteKey(QChar ch);

Q_SIGNALS:
    // Every fill in syllable mode: the key syllable and Hanja list file of the current pair (both empty for an
    // incomplete pair), for the Hanja corner of the symbol library.
    void hanjaKeyShown(const QString &key, const QString &fileName);

private:
    SorelView *target(SorelView *palette) const { return palette ? palette : currentPalette(); }
    void forgetPicks();
    void setCellLook(SorelView &palette, int n, CellLook look);
    int slotOf(int host) const;

    const Platform &platform_;
    JamoSelection sel_;
    std::array<SorelView *, 3> palettes_{};
    std::array<PaletteField *, 5> fields_{};
};

// A host's lifetime as a scope: entering saves and clears the selection, makes the host current and registers
// its field; leaving restores the selection, makes the main window the host again and drops the field.
// A dialog holds one in a std::optional and emplaces it the first time it opens the palette window, so a second
// "Sorel" click does not overwrite the saved selection and a dialog that never opened it restores nothing.
class PaletteHostScope {
public:
    PaletteHostScope(SorelEngine &engine, int host, PaletteField *field);
    ~PaletteHostScope();
    PaletteHostScope(const PaletteHostScope &) = delete;
    PaletteHostScope &operator=(const PaletteHostScope &) = delete;

private:
    SorelEngine &engine_;
    PaletteField *field_;
    SorelEngine::SavedSelection saved_;
};

} // namespace varnix
