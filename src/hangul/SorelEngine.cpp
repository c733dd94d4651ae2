/*
 * Drives the ソレル palettes: it keeps the one shared JamoSelection, maps hosts to their registered
 * palettes and fields, fills the 18 cells for the current initial and medial, and turns a cell
 * pick into text for the field of the host the palette serves. An operation given a null palette
 * acts on the current host's palette through target(). A key arrives in two steps: PaletteKeyDown
 * decides from the physical key whether a digit picks a cell and sets DigitPickPending, then
 * PaletteKeyPress consumes or passes the character and clears that flag. PaletteHostScope brackets
 * a dialog host with enterHost and leaveHost, so the main window's selection outlives the dialog.
 */
#include "hangul/SorelEngine.h"

#include "hangul/SyllableTable.h"
#include "platform/Platform.h"

#include <algorithm>
#include <initializer_list>

namespace varnix {

namespace {

// One QChar for each listed UTF-16 code, in the order given.
QString fromCodes(std::initializer_list<char16_t> codes) {
    QString text;
    for (const char16_t code : codes)
        text.append(QChar(code));
    return text;
}

// Both ends are included in the range.
QString codeRange(char16_t first, char16_t last) {
    QString text;
    for (char16_t code = first; code <= last; ++code)
        text.append(QChar(code));
    return text;
}

// The digit keys of the main row in cell order: 2 … 9, then 0.
constexpr std::array<int, 9> kCellDigits = {0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x30};

} // namespace

// Each set has at most 18 characters, one for each cell; ShowCandidates leaves the cells past a
// shorter set empty and disabled and greys the spaces.
QString SorelSetText(int button) {
    switch (button) {
    case 0: // 字母1: the 14 basic consonants, then the four doubled ones
        return fromCodes({0x3131, 0x3134, 0x3137, 0x3139, 0x3141, 0x3142, 0x3145, 0x3147, 0x3148, 0x314A, 0x314B,
                          0x314C, 0x314D, 0x314E, 0x3132, 0x3138, 0x3143, 0x3146});
    case 1: // 字母2: ㅉ, a space, ㅏ … ㅞ
        return fromCodes({0x3149, 0x0020}) + codeRange(0x314F, 0x315E);
    case 2: // 字母3: ㅟ … ㅣ, a space, the eleven compound finals, a space
        return codeRange(0x315F, 0x3163) + fromCodes({0x0020, 0x3133, 0x3135, 0x3136, 0x313A, 0x313B, 0x313C, 0x313D,
                                                      0x313E, 0x313F, 0x3140, 0x3144, 0x0020});
    case 3: // 丸囲1: circled jamo ㉠ … ㉭ and the circled KS mark
        return codeRange(0x3260, 0x326D) + QChar(0x327F);
    case 4: // 丸囲2: circled syllables ㉮ … ㉻
        return codeRange(0x326E, 0x327B);
    case 5: // 括弧1: parenthesised jamo ㈀ … ㈍ and ㈜
        return codeRange(0x3200, 0x320D) + QChar(0x321C);
    case 6: // 括弧2: parenthesised syllables ㈎ … ㈛
        return codeRange(0x320E, 0x321B);
    case 7: // 記号
        return fromCodes({0x20A9, 0xFFE6, 0xFF5E, 0xFF5F, 0xFF60, 0xFF61, 0xFF62, 0xFF63, 0xFF64, 0xFF65, 0x201C,
                          0x201D, 0x2018, 0x2019, 0x00AD, 0x2015, 0x2025, 0x2026});
    default: return {};
    }
}

SorelEngine::SorelEngine(const Platform &platform) : platform_(platform) {}

// --- Palettes and fields -------------------------------------------------------------------------------------

int SorelEngine::slotOf(int host) const {
    // Hosts 0 and 1 are their own slots, hosts 2 to 4 share the palette window's slot, and any
    // other host has no palette.
    if (host == MainHost || host == PadHost)
        return host;
    if (host >= RegisterHost && host <= SearchHost)
        return PaletteWindowSlot;
    return -1;
}

void SorelEngine::registerPalette(SorelView *palette, int slot) {
    // An out-of-range slot is ignored; registering under a taken slot replaces the earlier
    // palette.
    if (slot < 0 || slot >= int(palettes_.size()))
        return;
    palettes_[slot] = palette;
}

void SorelEngine::unregisterPalette(SorelView *palette) {
    // The pointer is only compared, so every slot holding this palette is cleared.
    for (SorelView *&registered : palettes_)
        if (registered == palette)
            registered = nullptr;
}

void SorelEngine::setHostField(int host, PaletteField *field) {
    // Indices outside the five hosts are ignored, the same as for palette slots.
    if (host < 0 || host >= int(fields_.size()))
        return;
    fields_[host] = field;
}

void SorelEngine::removeHostField(PaletteField *field) {
    for (PaletteField *&registered : fields_)
        if (registered == field)
            registered = nullptr;
}

PaletteField *SorelEngine::hostField(int host) const {
    if (host < 0 || host >= int(fields_.size()))
        return nullptr;
    return fields_[host];
}

SorelView *SorelEngine::paletteOf(int host) const {
    const int slot = slotOf(host);
    // A host outside 0 to 4 gives nullptr; a valid slot may itself still be empty.
    return slot < 0 ? nullptr : palettes_[slot];
}

int SorelEngine::hostOf(const SorelView &palette) const {
    for (int slot = 0; slot < int(palettes_.size()); ++slot) {
        if (palettes_[slot] != &palette)
            continue;
        if (slot != PaletteWindowSlot)
            return slot;
        // The palette window answers for whichever dialog host is current; while the main or PAD
        // window is current it reports RegisterHost, so a pick goes to that host's field if one is
        // set.
        return sel_.PaletteHost >= RegisterHost && sel_.PaletteHost <= SearchHost ? sel_.PaletteHost : RegisterHost;
    }
    return -1;
}

void SorelEngine::focusCurrentField() {
    if (PaletteField *field = hostField(sel_.PaletteHost))
        field->focusField();
}

// --- Hosts ---------------------------------------------------------------------------------------------------

SorelEngine::SavedSelection SorelEngine::enterHost(int host) {
    // Only the indices and the pick memory are saved; PaletteHost and DigitPickPending are not,
    // since leaveHost resets them to MainHost and false. The palette's buttons and cells are left
    // as they are.
    const SavedSelection saved{sel_.initial, sel_.medial, sel_.currentPick, sel_.previousPick};
    sel_.initial = -1;
    sel_.medial = -1;
    sel_.PaletteHost = host;
    sel_.currentPick = {};
    sel_.previousPick = {};
    sel_.DigitPickPending = false;
    return saved;
}

void SorelEngine::leaveHost(const SavedSelection &saved) {
    sel_.initial = saved.initial;
    sel_.medial = saved.medial;
    // The pick memory belongs to the main window's cells again, so its next pick whitens the right cell.
    sel_.currentPick = saved.currentPick;
    sel_.previousPick = saved.previousPick;
    sel_.PaletteHost = MainHost;
    sel_.DigitPickPending = false;
}

PaletteHostScope::PaletteHostScope(SorelEngine &engine, int host, PaletteField *field)
    : engine_(engine), field_(field), saved_(engine.enterHost(host)) {
    // A null field leaves whatever field the host already had in place.
    if (field_)
        engine_.setHostField(host, field_);
}

PaletteHostScope::~PaletteHostScope() {
    if (field_)
        engine_.removeHostField(field_);
    // The field is removed by pointer, from every host it was set under. leaveHost always makes
    // the main window current, so a scope does not restore a dialog host that was current before
    // it.
    engine_.leaveHost(saved_);
}

// --- Cells ---------------------------------------------------------------------------------------------------

void SorelEngine::forgetPicks() {
    sel_.currentPick = {};
    sel_.previousPick = {};
}

void SorelEngine::setCellLook(SorelView &palette, int n, CellLook look) {
    SorelCell cell = palette.cell(n);
    cell.look = look;
    palette.setCell(n, cell);
}

void SorelEngine::ShowCandidates(int mode, const QString &text, SorelView *palette) {
    SorelView *view = target(palette);
    if (!view)
        return;
    // Each new fill drops the pick memory, so the next pick cannot recolour a cell that now holds
    // other text.
    forgetPicks();
    // The key comes from sel_, not from text, so it names the current pair whatever text is shown.
    if (mode == SyllableMode)
        Q_EMIT hanjaKeyShown(HanjaKey(sel_.initial, sel_.medial), HanjaListFile(sel_.initial, sel_.medial));
    const CellLook filled = mode == InitialMode  ? CellLook::First
                            : mode == MedialMode ? CellLook::Second
                                                 : CellLook::White;
    for (int n = 0; n < SorelCellCount; ++n) {
        SorelCell cell;
        if (n < text.size()) {
            const QChar ch = text.at(n);
            cell.text = QString(ch);
            // A space cell is grey but enabled because its text is not empty; a 15-character set
            // leaves cells 15 to 17 empty and disabled.
            cell.look = ch == u' ' ? CellLook::Grey : filled;
        }
        cell.enabled = !cell.text.isEmpty();
        view->setCell(n, cell);
    }
}

void SorelEngine::ClearCandidates(SorelView *palette) {
    SorelView *view = target(palette);
    if (!view)
        return;
    forgetPicks();
    // An emptied cell keeps its enabled state: pressing it inserts nothing.
    for (int n = 0; n < SorelCellCount; ++n) {
        SorelCell cell = view->cell(n);
        cell.text.clear();
        cell.look = CellLook::Grey;
        view->setCell(n, cell);
    }
}

// --- Selection -----------------------------------------------------------------------------------------------

void SorelEngine::SelectInitial(int k, SorelView *palette) {
    SorelView *view = target(palette);
    if (!view || k < 0 || k >= InitialCount)
        return;
    // Choosing an initial moves to the medial tab, so the next letter key chooses the vowel; with
    // a medial already chosen the syllables appear at once.
    view->setInitialDown(k);
    sel_.initial = k;
    if (sel_.medial >= 0)
        ShowCandidates(SyllableMode, SyllablesFor(k, sel_.medial), view);
    else
        ShowCandidates(InitialMode, QString(InitialJamo(k)), view);
    view->showTab(SorelTab::Medial);
}

void SorelEngine::SelectMedial(int k, SorelView *palette) {
    SorelView *view = target(palette);
    if (!view || k < 0 || k >= MedialCount)
        return;
    // The tab stays where it is, so another letter key replaces the medial.
    view->setMedialDown(k);
    sel_.medial = k;
    if (sel_.initial >= 0)
        ShowCandidates(SyllableMode, SyllablesFor(sel_.initial, k), view);
    else
        ShowCandidates(MedialMode, QString(MedialJamo(k)), view);
}

void SorelEngine::ToggleInitial(int k, bool down, SorelView *palette) {
    if (down) {
        SelectInitial(k, palette);
        return;
    }
    SorelView *view = target(palette);
    if (!view || k < 0 || k >= InitialCount)
        return;
    // Releasing one half falls back to showing the other half alone, or clears the cells when
    // neither is left.
    sel_.initial = -1;
    if (sel_.medial >= 0)
        ShowCandidates(MedialMode, QString(MedialJamo(sel_.medial)), view);
    else
        ClearCandidates(view);
}

void SorelEngine::ToggleMedial(int k, bool down, SorelView *palette) {
    if (down) {
        SelectMedial(k, palette);
        return;
    }
    SorelView *view = target(palette);
    if (!view || k < 0 || k >= MedialCount)
        return;
    sel_.medial = -1;
    if (sel_.initial >= 0)
        ShowCandidates(InitialMode, QString(InitialJamo(sel_.initial)), view);
    else
        ClearCandidates(view);
}

void SorelEngine::RefreshCandidates(SorelView *palette) {
    SorelView *view = target(palette);
    if (!view)
        return;
    if (sel_.initial >= 0 && sel_.medial >= 0)
        ShowCandidates(SyllableMode, SyllablesFor(sel_.initial, sel_.medial), view);
    else if (sel_.medial >= 0)
        ShowCandidates(MedialMode, QString(MedialJamo(sel_.medial)), view);
    else if (sel_.initial >= 0)
        ShowCandidates(InitialMode, QString(InitialJamo(sel_.initial)), view);
    else
        ClearCandidates(view);
}

void SorelEngine::FrameResize(SorelView &palette) {
    // The selection is shared, so this clears it for every host; only this palette's buttons are
    // released.
    sel_.initial = -1;
    sel_.medial = -1;
    palette.setInitialDown(-1);
    palette.setMedialDown(-1);
    ClearCandidates(&palette);
    palette.showTab(SorelTab::Initial);
}

// --- Pick ----------------------------------------------------------------------------------------------------

void SorelEngine::PickCandidate(int n, SorelView *palette) {
    SorelView *view = target(palette);
    if (!view || n < 0 || n >= SorelCellCount)
        return;
    const QString text = view->cell(n).text;
    // An empty cell is recorded too: it takes the cyan off the previous pick, and because its own
    // text is empty the next pick recolours nothing for it.
    sel_.currentPick = {n, text};
    if (!text.isEmpty())
        setCellLook(*view, n, CellLook::Picked);
    const PalettePick &previous = sel_.previousPick;
    // Picking the same cell again keeps it cyan; the default cell of -1 never matches.
    if (!previous.text.isEmpty() && previous.cell != n && previous.cell >= 0 && previous.cell < SorelCellCount) {
        // A picked space goes back to grey rather than white, so it still reads as a space.
        const bool space = view->cell(previous.cell).text == u" ";
        setCellLook(*view, previous.cell, space ? CellLook::Grey : CellLook::White);
    }
    if (!text.isEmpty()) {
        // The text goes to the host this palette serves, which need not be the current host; with
        // no field registered nothing is inserted.
        if (PaletteField *field = hostField(hostOf(*view)))
            field->insertText(text);
    }
    sel_.previousPick = sel_.currentPick;
    // The initial and medial stay selected, so the same syllables remain in the cells while the
    // tab returns to 初声 for the next letter.
    view->showTab(SorelTab::Initial);
}

// --- Key procedure -------------------------------------------------------------------------------------------

bool SorelEngine::isPaletteKey(QChar ch) {
    static const QString keys = QStringLiteral("0123456789!\"#$%&'():;@adefghijklopqrstuwy");
    return !ch.isNull() && keys.contains(ch);
}

int SorelEngine::DigitKeyCell() const {
    // A negative value means the key going down is not a main-row digit.
    const int digit = platform_.currentKeyMainRowDigit();
    if (digit < 0)
        return -1;
    const auto position = std::find(kCellDigits.begin(), kCellDigits.end(), vk::Digit0 + digit);
    if (position == kCellDigits.end())
        return -1; // "1" switches the tab instead
    const int cell = int(position - kCellDigits.begin());
    // With Shift held, the key at index 1 gives cell 10.
    return platform_.isKeyHeld(vk::Shift) ? 9 + cell : cell;
}

void SorelEngine::PaletteKeyDown(SorelView *palette) {
    SorelView *view = target(palette);
    if (!view || view->alnumChecked())
        return;
    // Only the digit key's own key-down picks. With fast typing the next key often goes down before the digit
    // comes up: that key is itself (the next initial), not a second pick.
    const int n = DigitKeyCell();
    // The flag is set for any picking digit, even without a full pair, so its character is still
    // swallowed; only a complete initial and medial make it pick.
    sel_.DigitPickPending = n >= 0;
    if (n >= 0 && sel_.initial >= 0 && sel_.medial >= 0)
        PickCandidate(n, view);
}

std::optional<QChar> SorelEngine::PaletteKeyPress(QChar ch, SorelView *palette) {
    SorelView *view = target(palette);
    if (!view)
        return ch;
    // Full-width conversion applies only to characters that are let through.
    const auto passed = [&] { return view->fullWidthChecked() ? ToFullWidth(ch) : ch; };
    if (view->alnumChecked())
        return passed();
    if (!isPaletteKey(ch)) {
        // A digit key that started a pick types nothing, whatever symbol Shift gives it on this keyboard layout
        // (Shift+6 is "^" on a US keyboard, Shift+0 "~" on a Japanese X11 layout).
        if (sel_.DigitPickPending && platform_.currentKeyMainRowDigit() >= 0) {
            sel_.DigitPickPending = false;
            return std::nullopt;
        }
        return passed();
    }
    // "1" toggles the tab and is then consumed; it never picks, because DigitKeyCell gives -1 for
    // it.
    if (ch == u'1')
        view->showTab(view->currentTab() == SorelTab::Initial ? SorelTab::Medial : SorelTab::Initial);
    // The character that follows a picking key-down is consumed once, and the flag is cleared for
    // the next key.
    if (sel_.DigitPickPending) {
        sel_.DigitPickPending = false;
        return std::nullopt;
    }
    const int k = KeyToJamoIndex(ch);
    // A letter chooses by the tab now shown; a palette key with no jamo selects nothing.
    if (k >= 0) {
        if (view->currentTab() == SorelTab::Initial)
            SelectInitial(k, view);
        else
            SelectMedial(k, view);
    }
    // Every palette key is consumed while 英数 is off, whether or not it selected anything.
    return std::nullopt;
}

} // namespace varnix
