#pragma once
// The keys of the Korean two-set layout on a Japanese keyboard, as the on-screen keyboard shows them: the
// Japanese key cap and, under it, what the Korean layout types on that key, in the normal and the shifted layer.
// Also the placement of the keyboard's buttons on its page.

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace varnix {

enum class TwoSetKeyKind { Consonant, Vowel, Other };

struct TwoSetKey {
    const char16_t *cap;
    const char16_t *character; // empty: the key types nothing shown here
    const char16_t *shiftedCap;
    const char16_t *shiftedCharacter;
    TwoSetKeyKind kind;
};

inline constexpr int TwoSetKeyCount = 47;
inline constexpr int TwoSetRowCount = 4;

// Keys 0 to 12 are row 0 (the digit row), 13 to 24 row 1, 25 to 36 row 2, 37 to 46 row 3. The jamo are Hangul
// Compatibility Jamo.
extern const std::array<TwoSetKey, TwoSetKeyCount> TwoSetKeys;

// The row of a key and its place in that row (0 for the leftmost key).
struct TwoSetKeyPlace {
    int row;
    int column;
};
TwoSetKeyPlace TwoSetKeyPosition(int key);

// The cap and the character of a key in one layer.
QString TwoSetKeyCap(int key, bool shifted);
QString TwoSetKeyCharacter(int key, bool shifted);

// Where the buttons of a keyboard go on a page of the given client size: key pitch P = (W - 16) / 13, row
// pitch R = (H - 16) / 4, caps 4R/10 high, character buttons 6R/10 high, rows indented 0, 1.1P, 1.3P and 1.8P.
struct TwoSetLayout {
    int keyPitch = 0;
    int rowPitch = 0;
    int capHeight = 0;
    int characterHeight = 0;
    std::array<QRect, TwoSetKeyCount> caps;
    std::array<QRect, TwoSetKeyCount> characters;
    QRect capsLock;   // "CAPS"
    int halfLeft = 0; // "半": left, top and width; its height is the check box's own
    int halfTop = 0;
    int halfWidth = 0;
    QRect hint; // "Hint"
};
TwoSetLayout ComputeTwoSetLayout(QSize client);

} // namespace varnix
