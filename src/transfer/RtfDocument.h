#pragma once
// What the RTF reader gives: paragraphs of formatted runs and table rows of cells, plain data without Qt GUI.
// Lengths are in twips (1/1440 inch, 1/20 point).

#include <QList>
#include <QString>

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

// The code page of a font charset number (128 → 932, 129 → 949, …); 0 for the default charset 1 and for
// charsets without one, which use the document's code page.
int CharsetCodePage(int charset);

} // namespace varnix
