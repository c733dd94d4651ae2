/*
 * Models the candidate popup apart from its window: slots 1 to 10 map to indexes 0 to 9 of a
 * buffer copied from the engine. Keys, clicks and the timer become PopupOutcome flags that the
 * window acts on. Hints and information lines come from the engine's SymbolInfoText for a slot's
 * code.
 */
#include "phonetic/CandidatePopupModel.h"

#include "core/ULib.h"

using namespace Qt::StringLiterals;

namespace varnix {

QString Hex4(char16_t code) {
    // Width 4 with zero fill. A char16_t never needs more than four hex digits, so 0x251 gives
    // "0251" and 0xFFFF gives "FFFF".
    return u"%1"_s.arg(uint(code), 4, 16, QChar(u'0')).toUpper();
}

CandidatePopupModel::CandidatePopupModel(const PhoneticEngine &engine)
    : engine_(engine), buffer_(engine.candidateBuffer()) {}

char16_t CandidatePopupModel::slotCode(int slot) const {
    // A slot out of range reads as empty.
    if (slot < 1 || slot > SlotCount)
        return 0;
    return buffer_[size_t(slot - 1)];
}

QString CandidatePopupModel::slotText(int slot) const {
    const char16_t code = slotCode(slot);
    // A blank candidate trims to empty text, the same as an empty slot.
    return code == 0 ? QString() : TrimBlanks(QString(QChar(code)));
}

QString CandidatePopupModel::slotLabel(int slot) {
    // Slot 10 gives "0", matching the digit key that selects it.
    return QString::number(slot % 10);
}

QString CandidatePopupModel::cellHint(int slot) const {
    const char16_t code = slotCode(slot);
    if (code == 0)
        return QString();
    return engine_.SymbolInfoText(2, QChar(code)) + u" $"_s + Hex4(code);
}

QString CandidatePopupModel::japaneseLine() const {
    // An empty highlighted slot passes code 0, for which SymbolInfoText gives an empty name.
    return u"日本語名："_s + engine_.SymbolInfoText(0, QChar(slotCode(highlighted_)));
}

QString CandidatePopupModel::noteLine() const {
    const char16_t code = slotCode(highlighted_);
    return u"Note: "_s + engine_.SymbolInfoText(1, QChar(code)) + u"  $"_s + Hex4(code);
}

PopupOutcome CandidatePopupModel::keyPressed(PopupKey key, int digit) {
    PopupOutcome out;
    switch (key) {
    case PopupKey::Backspace:
    case PopupKey::Escape: out.close = true; break;
    case PopupKey::Enter:
        // Even an empty slot is inserted: it removes the field's selection.
        out.insert = true;
        out.text = slotText(highlighted_);
        out.close = true;
        break;
    case PopupKey::Space:
    case PopupKey::Right:
        // Wraps forward: slot 3 goes to 4, and slot 10 % 10 + 1 = 1.
        highlighted_ = highlighted_ % SlotCount + 1;
        out.redraw = true;
        break;
    case PopupKey::Left:
        highlighted_ = highlighted_ == 1 ? SlotCount : highlighted_ - 1;
        out.redraw = true;
        break;
    case PopupKey::Digit:
        // A digit out of range gives an outcome with every flag false.
        if (digit < 0 || digit > 9)
            break;
        // The digit 0 picks slot 10. The popup closes even when the slot is empty, but then
        // nothing is inserted.
        highlighted_ = digit == 0 ? SlotCount : digit;
        out.redraw = true;
        out.text = slotText(highlighted_);
        out.insert = !out.text.isEmpty();
        out.close = true;
        break;
    }
    return out;
}

PopupOutcome CandidatePopupModel::clickCell(int slot) {
    PopupOutcome out;
    // A click outside slots 1 to 10 changes nothing.
    if (slot < 1 || slot > SlotCount)
        return out;
    highlighted_ = slot;
    out.redraw = true;
    return out;
}

PopupOutcome CandidatePopupModel::timerFired() const {
    PopupOutcome out;
    // As with Enter, an empty slot is still inserted.
    out.insert = true;
    out.text = slotText(highlighted_);
    out.close = true;
    return out;
}

QPoint CandidatePopupPosition(const QRect &caretOnScreen, const QRect &screen) {
    const int width = CandidatePopupModel::Width;
    const int height = CandidatePopupModel::Height;
    int left = caretOnScreen.left();
    // For example, a caret top of 500 gives 500 - 92 - 8 = 400.
    int top = caretOnScreen.top() - height - 8;
    if (left + width > screen.x() + screen.width())
        left = screen.x() + screen.width() - width - 8;
    if (top < screen.y())
        top = caretOnScreen.bottom() + 1 + 8;
    return QPoint(left, top);
}

} // namespace varnix
