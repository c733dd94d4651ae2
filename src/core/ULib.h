#pragma once
// Small, stateless conversions shared by the whole program: the "#$" escapes of stored fields, numeric
// character references, colour strings, the one-paragraph RTF document of the rich-text transfer, the
// comma-text rule of every comma-separated file, and the sort orders of the two list views.
//
// A character is one UTF-16 code unit; surrogate pairs are never combined. Hex digits are 0-9 and A-F only.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace varnix {

// --- Stored-field escapes -------------------------------------------------------------------------------------
QString EscapeLineBreaks(const QString &text);   // CR -> "#$0D", LF dropped
QString UnescapeLineBreaks(const QString &text); // "#$0D" -> CR LF
QString EscapeQuotes(const QString &text);       // '"' -> "#$22"
QString UnescapeQuotes(const QString &text);     // "#$22" -> '"'
bool IsHex4(const QString &text);
int HexToCode(const QString &text);            // 0 unless exactly four characters
QString DecodeHexEscapes(const QString &text); // "#$" + 4 hex digits -> that code unit

// --- Numeric character references -----------------------------------------------------------------------------
QString ToHexNcr(const QString &text); // &#xAC00;
QString ToDecNcr(const QString &text); // &#44032;
// `<`, `>`, `&` and `"` as character entities, for text put into HTML.
QString HtmlEscape(QStringView text);

// --- Colours --------------------------------------------------------------------------------------------------
// A colour value is R + 256·G + 65536·B; a top byte of FF names a system colour.
using ColorValue = quint32;
constexpr ColorValue SystemWindowTextColor = 0xFF000008u;
constexpr ColorValue SystemWindowColor = 0xFF000005u;

bool IsColorString(const QString &text);
ColorValue ColorFromString(const QString &text);
QString SwapHexRgb(const QString &text);
QString ColorToString(ColorValue color);
// 0xRRGGBB as used by Qt's QColor::fromRgb(QRgb) for an ordinary colour value.
constexpr quint32 ColorValueToRgb(ColorValue c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr ColorValue RgbToColorValue(quint32 rgb) {
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

// --- Rich text ------------------------------------------------------------------------------------------------
QString RtfUnicodeEscape(const QString &text);
QString BuildRtf(int charset, int pointSize, const QString &fontName, const QString &text);
// Writes BuildRtf's document as the only line of "Work.rtf" in the given folder. False when the write failed.
[[nodiscard]] bool SaveWorkRtf(const QString &sysFolder, int charset, int pointSize, const QString &fontName,
                               const QString &text);
// Writes a document made already as the only line of "Work.rtf".
[[nodiscard]] bool WriteWorkRtf(const QString &sysFolder, const QString &document);

// --- Scripts and fonts ----------------------------------------------------------------------------------------
int ScriptCharset(const QString &scriptName);

// --- Other helpers --------------------------------------------------------------------------------------------
QStringList SplitCommaText(const QString &line);
void ReplaceAll(QString &text, const QString &pattern, const QString &replacement);
bool PrefixDiffers(const QString &text, const QString &prefix);
QString SingleNonBlankChar(const std::array<char16_t, 10> &buffer);
// Trims the code units up to U+0020 at both ends (QString::trimmed trims Unicode spaces, which is not wanted).
QString TrimBlanks(const QString &text);

// --- List comparators -----------------------------------------------------------------------------------------
// A row of a list view as plain column texts: column 0 is the caption, the others the sub-items.
using ListRow = QStringList;

// Sort directions, +1 or -1 per column; the owning list negates a column's entry before each sort.
using WordListDirections = std::array<int, 8>;
using BookMenuDirections = std::array<int, 3>;

// The word list: with eiwa on the foreign word is in column 0, otherwise in column 4; that column compares
// lower-cased. Every comparison is ordinal on UTF-16 code units.
int CompareWordItems(const ListRow &row1, const ListRow &row2, int column, bool eiwa,
                     const WordListDirections &directions);
// The word book menu: column 0 (title) lower-cased, columns 1 and 2 as they are; column 3 is never sorted.
int CompareBookItems(const ListRow &row1, const ListRow &row2, int column, const BookMenuDirections &directions);

} // namespace varnix
