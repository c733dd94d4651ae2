/*
 * Builds the 100-cell character sets of the symbol library. Most sets are lists of spans of
 * consecutive code points, each placed from a starting cell, and fromSpans turns them into filled,
 * enabled cells. The 全 set is computed from an initial and a medial. The 組 set gets its names and
 * frame classes afterwards from database lines, and a Hanja page is a slice of a list sequence.
 * Switches map group and block numbers to their sets, and the remaining functions give button
 * captions, block names and a cell's hint.
 */
#include "hangul/SymbolSets.h"

#include "core/ULib.h"
#include "hangul/SyllableTable.h"
#include "phonetic/SymbolDatabase.h"

#include <initializer_list>

namespace varnix {

using namespace Qt::StringLiterals;

namespace {

// Consecutive code points first … last go into consecutive cells from `cell`.
struct Span {
    int cell;
    // Both bounds are inclusive; first equal to last gives one cell, as one() builds it.
    char16_t first;
    char16_t last;
};

// A single character in one cell.
constexpr Span one(int cell, char16_t code) {
    return Span{cell, code, code};
}

// Spans are applied in order, so a later span overwrites cells an earlier one filled. Code points
// that would run past cell 99 are dropped: a span of 30 from cell 80 fills cells 80–99 only. Cells
// that no span reaches stay empty and disabled.
LibraryCells fromSpans(std::initializer_list<Span> spans, CellClass cellClass = CellClass::None) {
    LibraryCells cells;
    for (const Span &span : spans) {
        int n = span.cell;
        // The counter is char32_t so that a span ending at U+FFFF still ends; a char16_t counter
        // would wrap to 0 and never pass last.
        for (char32_t code = span.first; code <= span.last && n < LibraryCellCount; ++code, ++n) {
            cells[n].character = QString(QChar(char16_t(code)));
            cells[n].cellClass = cellClass;
            cells[n].enabled = true;
        }
    }
    return cells;
}

// U+2012–U+2027 fills cells 2–23 and U+2032–U+205E fills cells 24–68, so the two runs meet without
// overlap; cells 69, 82 and 85–99 stay empty.
LibraryCells punctuation() {
    return fromSpans({one(0, 0x00B7),
                      one(1, 0x2010),
                      {2, 0x2012, 0x2027},
                      {24, 0x2032, 0x205E},
                      {70, 0x00A6, 0x00A8},
                      one(73, 0x00AB),
                      one(74, 0x00BB),
                      one(75, 0x00AC),
                      one(76, 0x00AF),
                      one(77, 0x00B4),
                      one(78, 0x00B6),
                      one(79, 0x00B8),
                      one(80, 0x00A1),
                      one(81, 0x00BF),
                      {83, 0x2934, 0x2935}});
}

// The runs start at cells 0, 20, 40 and 60. The last holds 26 code points, cells 60–85, and ends
// before the brackets in cells 92–98.
LibraryCells romanNumerals() {
    return fromSpans({{0, 0x2160, 0x216B},
                      {20, 0x2170, 0x217B},
                      {40, 0x2474, 0x2487},
                      {60, 0x249C, 0x24B5},
                      one(92, u'.'),
                      one(93, u'('),
                      one(94, u')'),
                      one(95, u'['),
                      one(96, u']'),
                      one(97, u'{'),
                      one(98, u'}')});
}

// Runs longer than fifteen cells continue into the next row: U+3251–U+325F fills cells 20–34, and
// U+32B1–U+32BF continues in cells 35–49.
LibraryCells circledNumbers() {
    return fromSpans({{0, 0x2460, 0x2473},
                      {20, 0x3251, 0x325F},
                      {35, 0x32B1, 0x32BF},
                      {50, 0x24F5, 0x24FE},
                      {60, 0x2776, 0x277F},
                      {70, 0x24EB, 0x24F4},
                      {80, 0x278A, 0x2793},
                      {90, 0x2780, 0x2789}});
}

// Capitals take cells 0–25 and small letters cells 60–85, 26 each; U+24EA sits alone in cell 40.
LibraryCells circledLetters() {
    return fromSpans({{0, 0x24B6, 0x24CF}, one(40, 0x24EA), {60, 0x24D0, 0x24E9}});
}

// Runs skip the compound finals that the block interleaves, so the 19 initials land in cells 0–18
// in index order. The finals go to cells 43–53 and the vowels to cells 20–40. The old jamo fill
// cells 55–88 and 90–97.
LibraryCells compatibilityJamo() {
    return fromSpans({// the 19 initials
                      {0, 0x3131, 0x3132},
                      one(2, 0x3134),
                      {3, 0x3137, 0x3139},
                      {6, 0x3141, 0x3143},
                      {9, 0x3145, 0x314E},
                      // the 21 vowels
                      {20, 0x314F, 0x3163},
                      // the 11 compound finals
                      one(43, 0x3133),
                      {44, 0x3135, 0x3136},
                      {46, 0x313A, 0x3140},
                      one(53, 0x3144),
                      // old jamo
                      {55, 0x3165, 0x3186},
                      {90, 0x3187, 0x318E}});
}

// The 19 initials go to cells 0–18, the 21 medials to 20–40 and the 27 finals to 60–86. All start
// with no class until NameJamoCells runs.
LibraryCells conjoiningJamo() {
    return fromSpans({{0, 0x1100, 0x1112}, {20, 0x1161, 0x1175}, {60, 0x11A8, 0x11C2}});
}

// U+20A0–U+20A8 fills cells 7–15, and the later runs skip U+20A9 and U+20AC, which already sit in
// cells 6 and 5. Cells 7–29 thus hold the rest of that range once each.
LibraryCells currency() {
    return fromSpans({one(0, u'$'),
                      {1, 0x00A2, 0x00A5},
                      one(5, 0x20AC),
                      one(6, 0x20A9),
                      {7, 0x20A0, 0x20A8},
                      {16, 0x20AA, 0x20AB},
                      {18, 0x20AD, 0x20B8},
                      one(30, 0x0E3F),
                      one(40, 0x00A9),
                      one(41, 0x00AE),
                      one(80, 0xFF04),
                      {81, 0xFFE0, 0xFFE1},
                      one(84, 0xFFE5),
                      one(86, 0xFFE6)});
}

// Signs take cells 0–8, fractions cells 20–39, raised characters and ordinal indicators cells
// 60–78, and subscripts cells 80–99.
LibraryCells arithmetic() {
    return fromSpans({one(0, 0x00B1),       one(1, 0x00D7),       one(2, 0x00F7),       one(3, 0x00B5),
                      one(4, u'%'),         {5, 0x2030, 0x2031},  one(7, 0x00B0),       one(8, 0x203B),
                      one(20, 0x00BD),      {21, 0x2153, 0x2154}, one(23, 0x00BC),      one(24, 0x00BE),
                      {25, 0x2155, 0x215A}, one(31, 0x2150),      {32, 0x215B, 0x215E}, {36, 0x2151, 0x2152},
                      one(38, 0x215F),      one(39, 0x2189),      one(60, 0x00B9),      {61, 0x00B2, 0x00B3},
                      {63, 0x2074, 0x2079}, one(69, 0x2070),      {70, 0x207A, 0x207E}, one(75, 0x2071),
                      one(76, 0x207F),      one(77, 0x00AA),      one(78, 0x00BA),      {80, 0x2081, 0x2089},
                      one(89, 0x2080),      {90, 0x208A, 0x208E}, {95, 0x2090, 0x2094}});
}

// U+03A2 is left out, so the capitals fill cells 0–16 and 18–24 and cell 17 stays empty. The small
// letters U+03B1–U+03C9 take cells 60–84.
LibraryCells greek() {
    return fromSpans({{0, 0x0391, 0x03A1}, {18, 0x03A3, 0x03A9}, {60, 0x03B1, 0x03C9}});
}

// The digits run 1–9 and then 0 in cells 40–49. Cells 26, 29, 30, 50, 86, 89 and 90 stay empty.
LibraryCells latinBasic() {
    return fromSpans({{0, u'A', u'Z'},  one(27, u'#'), one(28, u'$'), one(31, u'@'), one(32, u'`'),  one(33, u'+'),
                      one(34, u'*'),    one(35, u'['), one(36, u']'), one(37, u'"'), one(38, u'\''), one(39, u'~'),
                      {40, u'1', u'9'}, one(49, u'0'), one(51, u','), one(52, u'.'), one(53, u';'),  one(54, u':'),
                      one(55, u'('),    one(56, u')'), one(57, u'!'), one(58, u'?'), one(59, u'/'),  {60, u'a', u'z'},
                      one(87, u'%'),    one(88, u'&'), one(91, u'<'), one(92, u'>'), one(93, u'='),  one(94, u'-'),
                      one(95, u'{'),    one(96, u'}'), one(97, u'|'), one(98, u'_'), one(99, u'\\')});
}

// Capital and small forms lie side by side, e.g. U+00C0–U+00C5 in cells 0–5 and U+00E0–U+00E5 in
// cells 6–11.
LibraryCells latinSupplement() {
    return fromSpans(
        {{0, 0x00C0, 0x00C5},  {6, 0x00E0, 0x00E5}, one(12, 0x00AA),      one(13, 0x00C6),      one(14, 0x00E6),
         one(15, 0x00A9),      one(16, 0x00D0),     one(17, 0x00F0),      one(18, 0x00A1),      one(19, 0x00BF),
         {20, 0x00C8, 0x00CA}, one(24, 0x00CB),     one(25, 0x00A2),      {26, 0x00E8, 0x00EA}, one(30, 0x00EB),
         one(31, 0x00A8),      one(32, 0x00B9),     one(33, 0x00C7),      one(34, 0x00E7),      one(35, 0x00B8),
         one(36, 0x00DE),      one(37, 0x00FE),     one(38, 0x00A7),      one(39, 0x00B6),      {40, 0x00CC, 0x00CE},
         one(44, 0x00CF),      one(45, 0x00A3),     {46, 0x00EC, 0x00EE}, one(50, 0x00EF),      one(51, 0x00B0),
         one(52, 0x00B2),      one(53, 0x00D1),     one(54, 0x00F1),      one(55, 0x00DF),      one(56, 0x00AB),
         one(57, 0x00B7),      one(58, 0x00BB),     one(59, 0x00B5),      {60, 0x00D2, 0x00D6}, one(65, 0x00A4),
         {66, 0x00F2, 0x00F6}, one(71, 0x00AF),     one(72, 0x00BA),      one(73, 0x00D8),      one(74, 0x00F8),
         one(75, 0x00AE),      one(76, 0x00A6),     {77, 0x00BC, 0x00BE}, {80, 0x00D9, 0x00DB}, one(83, 0x00AD),
         one(84, 0x00DC),      one(85, 0x00A5),     {86, 0x00F9, 0x00FB}, one(89, 0x00B7),      one(90, 0x00FC),
         one(91, 0x00B4),      one(92, 0x00B3),     one(93, 0x00DD),      one(94, 0x00FD),      one(95, 0x00FF),
         one(96, 0x00B1),      one(97, 0x00D7),     one(98, 0x00F7),      one(99, 0x00AC)});
}

} // namespace

// Numbers outside 0–8 give an empty caption and an empty hint.
LibraryGroupInfo SymbolGroupInfo(int group) {
    switch (group) {
    case PunctuationGroup: return {u"…"_s, u"句読点"_s};
    case RomanNumeralGroup: return {u"ⅶ"_s, u"ローマ数字"_s};
    case CircledNumberGroup: return {u"⑦"_s, u"丸囲み数字"_s};
    case CircledLetterGroup: return {u"ⓐ"_s, u"丸囲み英字"_s};
    case WholeSyllableGroup: return {u"全"_s, u"ソレル連動　全ハングル表示"_s};
    case CompatibilityJamoGroup: return {u"ㄹ"_s, u"Hangul Compatibility Jamo"_s};
    case JamoNameGroup: return {u"組"_s, u"Hangul Jamo0"_s};
    case HanjaPage1Group: return {u"1"_s, QString()};
    case HanjaPage2Group: return {u"2"_s, QString()};
    default: return {};
    }
}

// The position in this list is the entry number SymbolBlockSet takes. Entry 0 is the title and has
// no set.
QStringList SymbolBlockNames() {
    return {u"記号ライブラリ"_s, u"初声字母"_s,     u"中声字母"_s,    u"終声字母"_s,      u"通貨記号"_s,
            u"算数記号"_s,       u"ギリシア文字"_s, u"矢 印"_s,       u"飾り文字Ⅰ"_s,     u"飾り文字Ⅱ"_s,
            u"幾何学図形"_s,     u"シンボルⅠ"_s,    u"シンボルⅡ"_s,   u"数学記号Ⅰ"_s,     u"数学記号Ⅱ"_s,
            u"数学記号Ⅲ"_s,      u"ラテン基礎"_s,   u"ラテン補足Ⅰ"_s, u"ラテン組合せⅠ"_s, u"ラテン組合せⅡ"_s};
}

// Groups 4, 7 and 8 depend on the palette's pair or the Hanja file, which SymbolLibrary holds, so
// here they give empty cells.
LibraryCells SymbolGroupSet(int group) {
    switch (group) {
    case PunctuationGroup: return punctuation();
    case RomanNumeralGroup: return romanNumerals();
    case CircledNumberGroup: return circledNumbers();
    case CircledLetterGroup: return circledLetters();
    case CompatibilityJamoGroup: return compatibilityJamo();
    case JamoNameGroup: return conjoiningJamo();
    default: return {};
    }
}

// Blocks 1–3 give every cell one frame class. fromSpans cuts long ranges at cell 99: entry 1 fills
// 77 cells, entry 7 exactly 100, and entry 18 fills 79.
LibraryCells SymbolBlockSet(int entry) {
    switch (entry) {
    case 1: return fromSpans({{0, 0x1113, 0x115E}}, CellClass::B);
    case 2: return fromSpans({{0, 0x1176, 0x11A7}}, CellClass::R);
    case 3: return fromSpans({{0, 0x11C3, 0x11FF}}, CellClass::G);
    case 4: return currency();
    case 5: return arithmetic();
    case 6: return greek();
    case 7: return fromSpans({{0, 0x2190, 0x21F3}});
    case 8: return fromSpans({{0, 0x2701, 0x2760}});
    case 9: return fromSpans({{0, 0x2761, 0x27BF}});
    case 10: return fromSpans({{0, 0x25A0, 0x25FF}});
    case 11: return fromSpans({{0, 0x2600, 0x265F}});
    case 12: return fromSpans({{0, 0x2660, 0x26BF}});
    case 13: return fromSpans({{0, 0x2200, 0x225F}});
    case 14: return fromSpans({{0, 0x2260, 0x22BF}});
    case 15: return fromSpans({{0, 0x22C0, 0x22FF}});
    case 16: return latinBasic();
    case 17: return latinSupplement();
    case 18: return fromSpans({{0, 0x0300, 0x034E}});
    case 19: return fromSpans({{0, 0x0350, 0x036F}});
    default: return {};
    }
}

// The code follows the Unicode syllable formula, with 21 medials and 28 finals per initial. For
// initial 1 and medial 2, (1·21 + 2)·28 = 644, so the open syllable is U+AE84 and final 27 gives
// U+AE9F. Rows 2–4 use cells 21–29, 41–49 and 61–69.
LibraryCells WholeSyllableSet(int initial, int medial) {
    if (initial < 0 || initial >= InitialCount || medial < 0 || medial >= MedialCount)
        return {};
    const auto syllable = [&](int final) { return char16_t(FirstSyllable + (initial * 21 + medial) * 28 + final); };
    // The open syllable alone in the first row; each further row nine finals from its second column.
    return fromSpans({one(0, syllable(0)),
                      {21, syllable(1), syllable(9)},
                      {41, syllable(10), syllable(18)},
                      {61, syllable(19), syllable(27)}});
}

// The tests run in this order, so a note that names both 中声 and 初声 gives R.
CellClass ClassFromNote(const QString &note) {
    if (note.contains(u"中声"_s))
        return CellClass::R;
    if (note.contains(u"初声"_s))
        return CellClass::B;
    if (note.contains(u"終声"_s))
        return CellClass::G;
    if (note.contains(u"鍵となる"_s))
        return CellClass::M;
    return CellClass::None;
}

// Only the first character of a cell is looked up. A cell without a database row keeps its empty
// name and note and its current class.
void NameJamoCells(LibraryCells &cells, const QStringList &databaseLines) {
    for (LibraryCell &cell : cells) {
        if (cell.character.isEmpty())
            continue;
        const std::optional<SymbolRowInfo> row = FindSymbolRow(databaseLines, cell.character.at(0));
        if (!row)
            continue;
        cell.name = row->japaneseName;
        cell.note = row->note;
        cell.cellClass = ClassFromNote(row->note);
    }
}

bool IsHangulSyllable(QChar ch) {
    return ch.unicode() >= FirstSyllable && ch.unicode() <= LastSyllable;
}

// Example with 150 characters: when index 99 is a Hangul syllable, page 2 starts there and holds
// 51 characters, else it starts at index 100 and holds 50. Page 2 of a sequence of 100 or fewer
// characters is empty, and so is any page other than 1 or 2.
LibraryCells HanjaPageSet(const QString &sequence, int page) {
    LibraryCells cells;
    qsizetype start = 0;
    if (page == 2) {
        if (sequence.size() <= LibraryCellCount)
            return cells;
        // A reading that ended page 1 opens page 2 instead.
        start = IsHangulSyllable(sequence.at(LibraryCellCount - 1)) ? LibraryCellCount - 1 : LibraryCellCount;
    } else if (page != 1) {
        return cells;
    }
    const qsizetype count = std::min<qsizetype>(LibraryCellCount, sequence.size() - start);
    for (qsizetype n = 0; n < count; ++n) {
        cells[n].character = QString(sequence.at(start + n));
        cells[n].enabled = true;
    }
    return cells;
}

// An empty cell shows code 0 as [0000]. U+00B7 becomes [00B7], since the hex digits are
// upper-cased and padded with zeros to four.
QString LibraryCellHint(const LibraryCell &cell) {
    const int code = cell.character.isEmpty() ? 0 : cell.character.at(0).unicode();
    return cell.name + u"  "_s + cell.note + u"  ["_s + QString::number(code, 16).toUpper().rightJustified(4, u'0') +
           u']';
}

} // namespace varnix
