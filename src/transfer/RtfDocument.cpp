/*
 * Flattens the parsed RTF structure into plain text and maps RTF font charset numbers to code
 * pages. A paragraph's text is its runs' text concatenated, a cell's text is its paragraphs joined
 * by newlines, and the document's text puts each block on its own line.
 */
#include "transfer/RtfDocument.h"

#include <QStringList>

namespace varnix {

QString RtfParagraph::text() const {
    QString out;
    for (const RtfRun &run : runs)
        out += run.text;
    return out;
}

QString RtfCell::text() const {
    QStringList lines;
    for (const RtfParagraph &paragraph : paragraphs)
        lines.append(paragraph.text());
    return lines.join(u'\n');
}

QString RtfDocument::plainText() const {
    QStringList lines;
    for (const RtfBlock &block : blocks) {
        if (!block.isTableRow()) {
            lines.append(block.paragraph.text());
            continue;
        }
        QStringList cells;
        for (const RtfCell &cell : block.cells)
            cells.append(cell.text());
        // A cell with several paragraphs puts "\n" inside its row's line, so one table row can
        // span several lines of the result.
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n');
}

int CharsetCodePage(int charset) {
    switch (charset) {
    case 0: return 1252;
    case 2: return 1252; // symbol fonts: their bytes are glyph numbers, shown as they come
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    // Charset 1 and every unlisted number give 0, which means the document's own code page
    // applies.
    default: return 0;
    }
}

} // namespace varnix
