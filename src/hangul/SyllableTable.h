#pragma once
// The data behind the ソレル method: the 19 initials and 21 medials with the keys that choose them, the syllable
// list of every initial + medial pair (the 2,350 syllables of KS X 1001 only), the Hanja key syllables, the
// Hanja list file names and the half-width to full-width map.

#include <QChar>
#include <QString>

namespace varnix {

inline constexpr int InitialCount = 19;
inline constexpr int MedialCount = 21;
inline constexpr int FinalCount = 28; // including "no final"
inline constexpr char16_t FirstSyllable = 0xAC00;
inline constexpr char16_t LastSyllable = 0xD7A3;

// A precomposed Hangul syllable (U+AC00 … U+D7A3).
inline bool IsHangulSyllable(QChar ch) {
    return ch.unicode() >= FirstSyllable && ch.unicode() <= LastSyllable;
}

// The Hangul Compatibility Jamo shown on a palette button and inserted when the jamo is picked alone; a null
// QChar outside 0–18 / 0–20.
QChar InitialJamo(int initial);
QChar MedialJamo(int medial);

// The key that selects initial or medial index k: "q" 0 … "p" 9, "@" 10, "a" 11 … "k" 18, "l" 19, ";" 20.
// Lower-case letters only; every other character gives -1.
int KeyToJamoIndex(QChar ch);

// The syllables of KS X 1001 with initial i and medial m, in ascending code order; empty for a pair without
// any (45 of the 399) and for indices out of range. Built once, on first use, from the code set itself.
const QString &SyllablesFor(int initial, int medial);

// Number of syllables the repertoire was built with: 2,350, or 0 when the code set could not be decoded.
int SyllableRepertoireSize();

// The one key syllable the Hanja corner shows for a pair (empty for most pairs and for an incomplete pair).
QString HanjaKey(int initial, int medial);

// "Hkan" + initial as two digits + medial as two digits + ".txt"; empty when either index is out of range.
QString HanjaListFile(int initial, int medial);

// A space becomes U+3000, "!" … "~" become U+FF01 … U+FF5E; every other character stays.
QChar ToFullWidth(QChar ch);

// Splits a precomposed syllable into its initial, medial and final indices; false for any other character.
bool DecomposeSyllable(QChar syllable, int &initial, int &medial, int &final);

} // namespace varnix
