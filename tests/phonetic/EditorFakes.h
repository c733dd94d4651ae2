/*
 * Three test doubles stand in for the symbol database editor's view, the candidate editor's view
 * and the HTML tool's view. Each override stores its arguments in a public field, or bumps a
 * counter for a request that would open a dialog, move focus or close a window. Tests drive the
 * editor logic and then read those fields to check what would have been shown. They may also write
 * fields such as focused or in, so that the getters feed answers back to the logic. KeyIndex maps
 * a key character to the index that the key-look arrays and the layout rects share.
 */
#pragma once
// Views for driving the two editors and the HTML tool without windows: each records what the logic shows.

#include "phonetic/CandidateEditor.h"
#include "phonetic/CandidateHtml.h"
#include "phonetic/SymbolDbEditor.h"

#include <QStringList>

#include <array>

namespace varnix::test {

class FakeSymbolDbView : public SymbolDbView {
public:
    SymbolDbButtons buttons;
    bool rowFieldsEnabled = false;
    SymbolPanel panel;
    QStringList groupNames;
    int groupEntry = -1;
    bool groupEnabled = false;
    int kindEntry = -1;
    bool kindEnabled = false;
    QString glyph;
    FontSpec glyphFont;
    int selectedRow = -1;
    // Counts every focus request instead of keeping a flag, so a test can tell one request from
    // several.
    int codeFocusRequests = 0;
    std::array<QString, 2> status;
    QString script, font;
    bool modified = false;
    int newDialogRuns = 0;
    // Both counters start at zero and only ever grow, so a test compares them against the number
    // of dialogs or closes it expects.
    int closeRequests = 0;

    void setButtons(const SymbolDbButtons &b) override { buttons = b; }
    void setRowFieldsEnabled(bool enabled) override { rowFieldsEnabled = enabled; }
    void showPanel(const SymbolPanel &p) override { panel = p; }
    void setGroupNames(const QStringList &names) override { groupNames = names; }
    void setGroupSelector(int entry, bool enabled) override {
        groupEntry = entry;
        groupEnabled = enabled;
    }
    void setKindSelector(int entry, bool enabled) override {
        kindEntry = entry;
        kindEnabled = enabled;
    }
    void showGlyph(const QString &g, const FontSpec &f) override {
        glyph = g;
        glyphFont = f;
    }
    void selectListRow(int row) override { selectedRow = row; }
    void focusCodeField() override { ++codeFocusRequests; }
    // at() makes a pane index outside 0 and 1 throw std::out_of_range instead of writing past the
    // array. A negative index converts to a huge size_t and throws as well.
    void setStatus(int p, const QString &text) override { status.at(size_t(p)) = text; }
    void showProperties(const QString &s, const QString &f) override {
        script = s;
        font = f;
    }
    void setModified(bool m) override { modified = m; }
    void runNewDatabaseDialog() override { ++newDialogRuns; }
    void closeEditor() override { ++closeRequests; }
};

class FakeCandidateEditorView : public CandidateEditorView {
public:
    TriggerKeyLooks keys{};
    TriggerKeyLayout layout = TriggerKeyLayout::Normal;
    std::array<QString, CandidateSlotCount> slotTexts;
    std::array<QString, CandidateSlotCount> slotGlyphs;
    bool slotsEnabled = false;
    int focused = -1;
    CandidateEditorButtons buttons;
    QString pairing;
    int modeEntry = -1;
    // Three panes, as the candidate editor tests read them: 0 holds the database name, 1 the
    // candidate file name and 2 the table folder.
    std::array<QString, 3> status;
    QString script, font;
    bool modified = false;
    int focusedRow = -1;
    int newDialogRuns = 0;
    int closeRequests = 0;

    void setKeys(const TriggerKeyLooks &k) override { keys = k; }
    void setKeyLayout(TriggerKeyLayout l) override { layout = l; }
    void setSlotText(int slot, const QString &text) override { slotTexts.at(size_t(slot)) = text; }
    void setSlotsEnabled(bool enabled) override { slotsEnabled = enabled; }
    // The font argument is dropped, so tests can check which glyph a slot shows but not its font.
    void showSlotGlyph(int slot, const QString &glyph, const FontSpec &) override {
        slotGlyphs.at(size_t(slot)) = glyph;
    }
    // Returns whatever the test stored in focused; the initial -1 reports that no slot has focus.
    int focusedSlot() const override { return focused; }
    void setButtons(const CandidateEditorButtons &b) override { buttons = b; }
    void setPairing(const QString &name) override { pairing = name; }
    void setModeEntry(int entry) override { modeEntry = entry; }
    void setStatus(int p, const QString &text) override { status.at(size_t(p)) = text; }
    void showDatabaseProperties(const QString &s, const QString &f) override {
        script = s;
        font = f;
    }
    void setModified(bool m) override { modified = m; }
    void focusDatabaseRow(int row) override { focusedRow = row; }
    void runNewFileDialog() override { ++newDialogRuns; }
    void closeEditor() override { ++closeRequests; }

    // The captions of the keys shown bold, in keyboard order.
    QString boldKeys() const {
        // A key that is not bold adds nothing, so the result is empty when no key is bold.
        QString out;
        for (int i = 0; i < KeyboardKeyCount; ++i)
            if (keys[size_t(i)].bold)
                out += QChar(KeyboardKeyOrder()[size_t(i)]);
        return out;
    }
};

class FakeHtmlToolView : public HtmlToolView {
public:
    HtmlToolButtons buttons;
    // The setTitle, setCandidateFont, setSize and setColorText overrides write into this struct,
    // and inputs() returns it whole, so whatever the tool pushes to the view is what it reads
    // back.
    HtmlPageInputs in;
    QString htmlName;
    // Stays 0 until setSwatch is called, and swatch() returns it unchanged.
    ColorValue swatchColor = 0;
    QStringList page;

    void setButtons(const HtmlToolButtons &b) override { buttons = b; }
    HtmlPageInputs inputs() const override { return in; }
    QString htmlFileName() const override { return htmlName; }
    void setHtmlFileName(const QString &name) override { htmlName = name; }
    void setTitle(const QString &title) override { in.title = title; }
    void setCandidateFont(const QString &font) override { in.candidateFont = font; }
    void setSize(const QString &size) override { in.size = size; }
    void setColorText(const QString &text) override { in.color = text; }
    void setSwatch(ColorValue color) override { swatchColor = color; }
    ColorValue swatch() const override { return swatchColor; }
    void setPageLines(const QStringList &lines) override { page = lines; }
    QStringList pageLines() const override { return page; }
};

// The index of a key character in KeyboardKeyOrder, -1 when it is not on the keyboard.
inline int KeyIndex(QChar c) {
    for (int i = 0; i < KeyboardKeyCount; ++i)
        if (KeyboardKeyOrder()[size_t(i)] == c.unicode() && c.unicode() != 0)
            return i;
    return -1;
}

} // namespace varnix::test
