#pragma once
// The character sets of the symbol library: 100 cells in five rows of twenty, filled from the group buttons
// (…, ⅶ, ⑦, ⓐ, 全, ㄹ, 組, 1, 2) or from the block list, and what the cells show about their character.

#include <QString>
#include <QStringList>

#include <array>

namespace varnix {

inline constexpr int LibraryCellCount = 100;
inline constexpr int LibraryColumns = 20;
inline constexpr int LibraryGroupCount = 9;
inline constexpr int LibraryBlockCount = 20; // entry 0 is the list's title

// The group buttons.
enum LibraryGroup : int {
    PunctuationGroup = 0,
    RomanNumeralGroup = 1,
    CircledNumberGroup = 2,
    CircledLetterGroup = 3,
    WholeSyllableGroup = 4, // 全
    CompatibilityJamoGroup = 5,
    JamoNameGroup = 6, // 組
    HanjaPage1Group = 7,
    HanjaPage2Group = 8,
};

// The frame colour of a cell: none black, B blue, R red, G green, M magenta.
enum class CellClass { None, B, R, G, M };

struct LibraryCell {
    QString character; // empty or one character
    QString name;      // Japanese name
    QString note;
    CellClass cellClass = CellClass::None;
    bool enabled = false;
    bool operator==(const LibraryCell &) const = default;
};

using LibraryCells = std::array<LibraryCell, LibraryCellCount>;

struct LibraryGroupInfo {
    QString caption;
    QString hint; // empty for the Hanja page buttons
};

// Caption and hint of group button 0–8.
LibraryGroupInfo SymbolGroupInfo(int group);
// The block list's 20 entries, "記号ライブラリ" first.
QStringList SymbolBlockNames();

// The cells of group 0, 1, 2, 3, 5 or 6 (組 without its names: see NameJamoCells); empty cells for the others.
LibraryCells SymbolGroupSet(int group);
// The cells of block list entry 1–19; entry 0 and others give empty cells.
LibraryCells SymbolBlockSet(int entry);
// 全: the 28 syllables of an initial and medial, the open syllable in cell 0 and nine finals a row from the
// second column of rows 2–4; empty cells without a complete pair.
LibraryCells WholeSyllableSet(int initial, int medial);
// 組: names, notes and classes from the lines of the Korean symbol database, for every filled cell whose
// character has a row there.
void NameJamoCells(LibraryCells &cells, const QStringList &databaseLines);
// R when the note says "中声", else B for "初声", G for "終声", M for "鍵となる", else none.
CellClass ClassFromNote(const QString &note);
// A Hanja page of a Hanja list sequence: page 1 its first 100 characters; page 2, when there are more, the
// characters from the 101st, or from the 100th when that one is a reading syllable, so that page 2 opens with
// its reading; at most 100.
LibraryCells HanjaPageSet(const QString &sequence, int page);

// The hint of a cell: name, two spaces, note, two spaces, "[" + four upper-case hex digits + "]".
QString LibraryCellHint(const LibraryCell &cell);
// A precomposed Hangul syllable (U+AC00 … U+D7A3).
bool IsHangulSyllable(QChar ch);

} // namespace varnix
