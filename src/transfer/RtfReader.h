#pragma once
// A reader of the RTF the program writes (the transfer documents, "Work.rtf") and ships ("kanhanplus.rtf"):
// paragraphs with their alignment, spacing, indents and tab stops; runs with font family, size, bold, italic,
// underline, strike-out and colour; \u and \'hh escapes decoded with the document's or the font's code page;
// table rows (\trowd … \cell … \row) as rows of cells. Unknown control words are ignored and unknown
// destinations skipped, so any RTF file gives its text. The result is plain data; a window turns it into a
// QTextDocument (hangul/widgets/RtfTextDocument.h).
//
// Input that does not start with "{\rtf" is taken as plain 8-bit text, one paragraph per line.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace varnix {

struct RtfCharFormat {
    QString fontFamily;      // the font table's name; empty when the font is not in the table
    double pointSize = 12.0; // \fs is in half points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hasColor = false; // false: the default text colour
    quint32 color = 0;     // 0xRRGGBB
    bool operator==(const RtfCharFormat &) const = default;
};

struct RtfRun {
    QString text;
    RtfCharFormat format;
    bool operator==(const RtfRun &) const = default;
};

enum class RtfAlignment { Left, Center, Right, Justify };

struct RtfTabStop {
    enum Kind { Left, Center, Right, Decimal };
    int position = 0; // twips from the left margin
    Kind kind = Left;
    bool operator==(const RtfTabStop &) const = default;
};

// Lengths are in twips (1/1440 inch, 1/20 point).
struct RtfParagraph {
    QList<RtfRun> runs;
    RtfAlignment alignment = RtfAlignment::Left;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    QList<RtfTabStop> tabStops;

    QString text() const;
};

struct RtfCell {
    QList<RtfParagraph> paragraphs;
    int rightEdge = 0;    // twips from the row's left edge; 0 when the row did not say
    QString text() const; // the paragraphs joined by "\n"
};

// One paragraph, or one table row when it has cells.
struct RtfBlock {
    RtfParagraph paragraph;
    QList<RtfCell> cells;
    bool isTableRow() const { return !cells.isEmpty(); }
};

struct RtfDocument {
    int codePage = 1252; // \ansicpg, or what \ansi, \mac, \pc said
    QList<RtfBlock> blocks;

    // Each paragraph and each table row on its own line (lines joined by "\n"), a row's cells separated by a tab.
    // \line gives U+2028 inside a paragraph.
    QString plainText() const;
};

// Never fails: whatever the bytes, the result holds the text that could be read.
RtfDocument ReadRtf(const QByteArray &bytes);
// nullopt when the file does not exist or cannot be read.
std::optional<RtfDocument> ReadRtfFile(const QString &path);

// The code page of a font charset number (128 → 932, 129 → 949, …); 0 for the default charset 1 and for
// charsets without one, which use the document's code page.
int CharsetCodePage(int charset);

} // namespace varnix
