#pragma once
// The word books of the older 8-bit products, as the conversion tool reads them. Every layout starts with the
// title and the number of words; the words follow as records of a fixed number of lines.
//
//   four-line records (".kwd", ".twd", ".rwd", ".ewd" and any extension not named below):
//       Japanese meaning, katakana, note (system code page), foreign word (the code page of the extension)
//   seven-line records (".tud", UTF-16 little-endian, the sound folder as line 3):
//       Japanese meaning, foreign word, phonetic symbols, katakana, note, sound file, colour
//   six-line records (".cvd", system code page, the sound folder as line 3):
//       Japanese meaning, foreign word, phonetic symbols, note, sound file, colour
//   four-line records with a phonetic line (".pwd"):
//       foreign word (system code page or 1252), katakana, Japanese meaning (system code page),
//       phonetic symbols in the old phonetic font (1252)
//
// The "system code page" of those files was the Japanese code page 932. Here it is UTF-8, so a file whose
// system-code-page lines are all valid UTF-8 (or that starts with a UTF-8 mark) is read as UTF-8 and any other
// as 932. Lines end at CR LF, a lone CR or a lone LF; a line break at the very end starts no further line.

#include "wordbook/WordBookFile.h"

#include <QByteArrayView>
#include <QString>

namespace varnix {

enum class LegacyLayout { FourLine, SevenLine, SixLine, Phonetic };

// The code page of a four-line file's foreign words when its extension names none: the system reading.
inline constexpr int SystemCodePage = 0;

struct LegacyRule {
    LegacyLayout layout = LegacyLayout::FourLine;
    int codePage = SystemCodePage; // the foreign words of a four-line file
    bool operator==(const LegacyRule &) const = default;
};

// The rule of a source file by its extension, letter case ignored.
LegacyRule LegacyRuleFor(const QString &fileName);

struct LegacyBook {
    WordBook book;        // title, sound folder and words; no group, no file name
    int announced = 0;    // the word count the file gives; 0 when that line is missing or not a number
    bool complete = true; // false: the file ended inside word number book.words.size() + 1
};

LegacyBook ReadFourLineRecords(QByteArrayView bytes, int codePage);
LegacyBook ReadSevenLineRecords(QByteArrayView bytes);
LegacyBook ReadSixLineRecords(QByteArrayView bytes);
// westernForeignWords: the foreign words are English or another Western language (code page 1252).
LegacyBook ReadPhoneticRecords(QByteArrayView bytes, bool westernForeignWords);
// Reads by the rule of the file's extension.
LegacyBook ReadLegacyWordBook(const LegacyRule &rule, QByteArrayView bytes, bool westernForeignWords);

// A count line: decimal, blanks around it allowed; anything else counts as 0.
int LegacyWordCount(const QString &line);
// A line read in a code page; bytes that do not decode become U+FFFD. In code page 1252 the five bytes the
// code page leaves undefined keep their own value (0x81 gives U+0081), as the older products read them.
QString DecodeLegacyLine(int codePage, QByteArrayView line);

} // namespace varnix
