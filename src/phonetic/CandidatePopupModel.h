#pragma once
// What the candidate popup shows and how it answers keys and clicks, apart from its window: ten slots numbered
// "1" to "9" and "0", one of them highlighted, a hint per cell and an information line for the highlighted one.

#include "phonetic/PhoneticEngine.h"

#include <QPoint>
#include <QRect>
#include <QString>

namespace varnix {

enum class PopupKey { Backspace, Escape, Enter, Space, Right, Left, Digit };

// What the window does after a key, a click or its timer.
struct PopupOutcome {
    bool redraw = false;
    bool insert = false; // insert `text` into the target field (before closing)
    QString text;
    bool close = false;
    bool operator==(const PopupOutcome &) const = default;
};

class CandidatePopupModel {
public:
    static constexpr int Width = 420;
    static constexpr int Height = 92;
    static constexpr int SlotCount = 10;

    // The buffer is copied: the popup shows the candidates of the trigger that opened it.
    explicit CandidatePopupModel(const PhoneticEngine &engine);

    int highlighted() const { return highlighted_; } // 1 to 10
    char16_t slotCode(int slot) const;               // 0 for an empty slot
    // The slot's character with blanks trimmed (empty for an empty slot).
    QString slotText(int slot) const;
    // "1" … "9", "0".
    static QString slotLabel(int slot);
    // The note of the cell's character + " $" + its code; empty for an empty cell.
    QString cellHint(int slot) const;
    // "日本語名：" + the Japanese name of the highlighted candidate.
    QString japaneseLine() const;
    // "Note: " + the English name + two blanks + "$" + the code of the highlighted candidate.
    QString noteLine() const;

    PopupOutcome keyPressed(PopupKey key, int digit = 0);
    // A click on a cell highlights it; the window then starts its 100 ms timer.
    PopupOutcome clickCell(int slot);
    // The timer after a click: the highlighted slot goes into the field and the popup closes.
    PopupOutcome timerFired() const;

private:
    const PhoneticEngine &engine_;
    CandidateBuffer buffer_;
    int highlighted_ = 1;
};

// Four upper-case hexadecimal digits.
QString Hex4(char16_t code);

// Where the popup goes: 100 pixels above the caret (its height and 8 pixels more), at the caret's left; moved
// to end 8 pixels before the right edge of the screen when it would pass it, and put below the caret when it
// would leave the top of the screen.
QPoint CandidatePopupPosition(const QRect &caretOnScreen, const QRect &screen);

} // namespace varnix
