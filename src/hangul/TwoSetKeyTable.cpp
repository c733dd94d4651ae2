/*
 * Holds the 47 keys of the on-screen two-set keyboard in reading order, row by row, and turns a
 * key's index into its row and column, its cap and character, and its rectangles on the page. A
 * key's number is its place in TwoSetKeys. kRowStart must match the row lengths there (13, 12, 12
 * and 10), because TwoSetKeyPosition and ComputeTwoSetLayout both depend on it.
 */
#include "hangul/TwoSetKeyTable.h"

namespace varnix {

namespace {
constexpr auto C = TwoSetKeyKind::Consonant;
constexpr auto V = TwoSetKeyKind::Vowel;
constexpr auto O = TwoSetKeyKind::Other;

// Index of the first key of each row; each entry is the previous one plus that row's key count in
// TwoSetKeys.
constexpr std::array<int, TwoSetRowCount> kRowStart{0, 13, 25, 37};
} // namespace

// Each entry is cap, character, shifted cap, shifted character and kind. The order fixes the key
// numbers used everywhere else, so inserting a key moves every later number and the later row
// starts.
const std::array<TwoSetKey, TwoSetKeyCount> TwoSetKeys{{
    // Row 0: the digit row; the key left of 1 is the Japanese 半角/全角 key.
    {u"半", u"`", u"半", u"~", O},
    {u"1", u"1", u"1", u"!", O},
    {u"2", u"2", u"2", u"@", O},
    {u"3", u"3", u"3", u"#", O},
    {u"4", u"4", u"4", u"$", O},
    {u"5", u"5", u"5", u"%", O},
    {u"6", u"6", u"6", u"^", O},
    {u"7", u"7", u"7", u"&", O},
    {u"8", u"8", u"8", u"*", O},
    {u"9", u"9", u"9", u"(", O},
    {u"0", u"0", u"0", u")", O},
    {u"-", u"-", u"=", u"_", O},
    {u"^", u"=", u"~", u"+", O},
    // Row 1.
    {u"q", u"ㅂ", u"Q", u"ㅃ", C},
    {u"w", u"ㅈ", u"W", u"ㅉ", C},
    {u"e", u"ㄷ", u"E", u"ㄸ", C},
    {u"r", u"ㄱ", u"R", u"ㄲ", C},
    {u"t", u"ㅅ", u"T", u"ㅆ", C},
    {u"y", u"ㅛ", u"Y", u"ㅛ", V},
    {u"u", u"ㅕ", u"U", u"ㅕ", V},
    {u"i", u"ㅑ", u"I", u"ㅑ", V},
    {u"o", u"ㅐ", u"O", u"ㅒ", V},
    {u"p", u"ㅔ", u"P", u"ㅖ", V},
    {u"@", u"[", u"`", u"{", O},
    {u"[", u"]", u"{", u"}", O},
    // Row 2.
    {u"a", u"ㅁ", u"A", u"ㅁ", C},
    {u"s", u"ㄴ", u"S", u"ㄴ", C},
    {u"d", u"ㅇ", u"D", u"ㅇ", C},
    {u"f", u"ㄹ", u"F", u"ㄹ", C},
    {u"g", u"ㅎ", u"G", u"ㅎ", C},
    {u"h", u"ㅗ", u"H", u"ㅗ", V},
    {u"j", u"ㅓ", u"J", u"ㅓ", V},
    {u"k", u"ㅏ", u"K", u"ㅏ", V},
    {u"l", u"ㅣ", u"L", u"ㅣ", V},
    {u";", u";", u"+", u":", O},
    {u":", u"'", u"*", u"\"", O},
    {u"]", u"\\", u"}", u"|", O},
    // Row 3; the "/" key shows no character.
    {u"z", u"ㅋ", u"Z", u"ㅋ", C},
    {u"x", u"ㅌ", u"X", u"ㅌ", C},
    {u"c", u"ㅊ", u"C", u"ㅊ", C},
    {u"v", u"ㅍ", u"V", u"ㅍ", C},
    {u"b", u"ㅠ", u"B", u"ㅠ", V},
    {u"n", u"ㅜ", u"N", u"ㅜ", V},
    {u"m", u"ㅡ", u"M", u"ㅡ", V},
    {u",", u",", u"<", u"<", O},
    {u".", u".", u">", u">", O},
    {u"/", u"", u"?", u"", O},
}};

TwoSetKeyPlace TwoSetKeyPosition(int key) {
    int row = TwoSetRowCount - 1;
    // Walks down from the last row to the first row whose start is not above the key; key 30 stops
    // at row 2 (start 25), giving column 5, the h key.
    while (row > 0 && key < kRowStart[size_t(row)])
        --row;
    return {row, key - kRowStart[size_t(row)]};
}

QString TwoSetKeyCap(int key, bool shifted) {
    // An index outside 0 to 46 gives an empty string rather than reading past the table.
    if (key < 0 || key >= TwoSetKeyCount)
        return {};
    const TwoSetKey &k = TwoSetKeys[size_t(key)];
    return QString::fromUtf16(shifted ? k.shiftedCap : k.cap);
}

QString TwoSetKeyCharacter(int key, bool shifted) {
    if (key < 0 || key >= TwoSetKeyCount)
        return {};
    const TwoSetKey &k = TwoSetKeys[size_t(key)];
    return QString::fromUtf16(shifted ? k.shiftedCharacter : k.character);
}

// Every product of a pitch and a decimal factor is cut toward zero; it is computed in whole numbers, so that
// 1.15 × 20 gives 23 and not the 22 a binary 1.15 would give.
TwoSetLayout ComputeTwoSetLayout(QSize client) {
    TwoSetLayout l;
    const int w = client.width();
    const int h = client.height();
    const int p = (w - 16) / 13;
    const int r = (h - 16) / 4;
    l.keyPitch = p;
    l.rowPitch = r;
    l.capHeight = 4 * r / 10;
    l.characterHeight = 6 * r / 10;
    const int j = l.characterHeight;
    // Row indents in whole pixels: with a 680 by 216 client, P = 51 and R = 50, so the offsets are
    // 0, 56, 66 and 91.
    const std::array<int, TwoSetRowCount> offset{0, 11 * p / 10, 13 * p / 10, 18 * p / 10};
    for (int key = 0; key < TwoSetKeyCount; ++key) {
        const auto [row, column] = TwoSetKeyPosition(key);
        // In that client, key 30 (row 2, column 5) starts at x = 4 + 66 + 255 = 325; its cap's top
        // is 108 and its character box's top is 20 + 8 + 100 = 128.
        const int left = 4 + offset[size_t(row)] + column * p;
        l.caps[size_t(key)] = QRect(left, 8 + row * r, p, l.capHeight);
        // The digit row's character box starts a third of a row down (24 in the example) instead
        // of under the cap, as in the other rows.
        const int top = row == 0 ? r / 3 + 8 : l.capHeight + 8 + row * r;
        l.characters[size_t(key)] = QRect(left, top, p, j);
    }
    const int buttonHeight = 115 * j / 100;
    // CAPS and Hint share a top just above the last row's character boxes: 178 minus 3 gives 175
    // in the example, with a height of 115 × 30 / 100 = 34.
    const int buttonTop = (l.capHeight + 8 + 3 * r) - j / 10;
    l.capsLock = QRect(5, buttonTop, 17 * p / 10, buttonHeight);
    l.halfLeft = 4;
    l.halfTop = 28 * r / 10 + 8;
    l.halfWidth = 32;
    const int hintWidth = 14 * p / 10;
    l.hint = QRect(w - hintWidth - 4, buttonTop, hintWidth, buttonHeight);
    return l;
}

} // namespace varnix
