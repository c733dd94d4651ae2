/*
 * Rebuilds a QTextDocument from a parsed RtfDocument inside one edit block. Plain blocks become
 * text blocks whose formats are converted from twips, and each run of consecutive table-row blocks
 * is gathered and written as one QTextTable. A single cursor passes through every helper. A flag
 * says whether the block the cursor stands in is still empty and should take the next paragraph's
 * format, so that no new block is inserted for it.
 */
#include "hangul/widgets/RtfTextDocument.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTextTableFormat>

namespace varnix {

namespace {

// Twips to the document's pixels at 96 dots an inch.
qreal pixels(int twips) {
    // An inch is 1440 twips and 96 pixels, which makes 15 twips a pixel; 720 twips give 48 pixels.
    return twips / 15.0;
}

QTextBlockFormat blockFormat(const RtfParagraph &paragraph) {
    QTextBlockFormat format;
    switch (paragraph.alignment) {
    case RtfAlignment::Left: format.setAlignment(Qt::AlignLeft); break;
    case RtfAlignment::Center: format.setAlignment(Qt::AlignHCenter); break;
    case RtfAlignment::Right: format.setAlignment(Qt::AlignRight); break;
    case RtfAlignment::Justify: format.setAlignment(Qt::AlignJustify); break;
    }
    format.setTopMargin(pixels(paragraph.spaceBefore));
    format.setBottomMargin(pixels(paragraph.spaceAfter));
    format.setLeftMargin(pixels(paragraph.leftIndent));
    format.setRightMargin(pixels(paragraph.rightIndent));
    format.setTextIndent(pixels(paragraph.firstLineIndent));
    QList<QTextOption::Tab> tabs;
    for (const RtfTabStop &stop : paragraph.tabStops) {
        QTextOption::TabType type = QTextOption::LeftTab;
        if (stop.kind == RtfTabStop::Right)
            type = QTextOption::RightTab;
        else if (stop.kind == RtfTabStop::Center)
            type = QTextOption::CenterTab;
        else if (stop.kind == RtfTabStop::Decimal)
            type = QTextOption::DelimiterTab;
        // RTF decimal tabs become delimiter tabs aligned on a full stop; the other kinds pass no
        // delimiter.
        tabs.append(QTextOption::Tab(pixels(stop.position), type, type == QTextOption::DelimiterTab ? u'.' : QChar()));
    }
    format.setTabPositions(tabs);
    return format;
}

QTextCharFormat charFormat(const RtfCharFormat &run) {
    QTextCharFormat format;
    if (!run.fontFamily.isEmpty())
        format.setFontFamilies({run.fontFamily});
    // The size is always set, whereas family and colour are set only when the run has them;
    // otherwise the document's defaults stay.
    format.setFontPointSize(run.pointSize);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline);
    format.setFontStrikeOut(run.strike);
    if (run.hasColor)
        format.setForeground(QColor::fromRgb(run.color));
    return format;
}

// Writes a paragraph's runs at the cursor, in the block the cursor stands in.
void writeRuns(QTextCursor &cursor, const RtfParagraph &paragraph) {
    for (const RtfRun &run : paragraph.runs)
        cursor.insertText(run.text, charFormat(run.format));
}

// Writes paragraphs into the current block and new ones after it.
void writeParagraphs(QTextCursor &cursor, const QList<RtfParagraph> &paragraphs, bool firstInCurrentBlock) {
    bool first = firstInCurrentBlock;
    for (const RtfParagraph &paragraph : paragraphs) {
        // A fresh document or table cell already holds one empty block, so the first paragraph
        // formats that block instead of leaving an empty block in front.
        if (first)
            cursor.setBlockFormat(blockFormat(paragraph));
        else
            cursor.insertBlock(blockFormat(paragraph));
        first = false;
        writeRuns(cursor, paragraph);
    }
}

void writeTable(QTextCursor &cursor, const QList<const RtfBlock *> &rows) {
    // The table is as wide as its longest row; shorter rows leave their trailing cells empty.
    int columns = 0;
    for (const RtfBlock *row : rows)
        columns = std::max(columns, int(row->cells.size()));
    QTextTableFormat format;
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    // Columns as wide as the first row's cells say; the others share what is left.
    QList<QTextLength> widths;
    int left = 0;
    // Right edges are cumulative positions: edges 1440, 2880 and 2880 give widths of 96 and 96
    // pixels and then a free column, because the last edge does not pass the one before it.
    for (const RtfCell &cell : rows.first()->cells) {
        if (cell.rightEdge > left)
            widths.append(QTextLength(QTextLength::FixedLength, pixels(cell.rightEdge - left)));
        else
            widths.append(QTextLength());
        left = std::max(left, cell.rightEdge);
    }
    while (widths.size() < columns)
        widths.append(QTextLength());
    format.setColumnWidthConstraints(widths);
    QTextTable *table = cursor.insertTable(int(rows.size()), columns, format);
    for (int r = 0; r < int(rows.size()); ++r) {
        const QList<RtfCell> &cells = rows[r]->cells;
        for (int c = 0; c < int(cells.size()); ++c) {
            QTextCursor cellCursor = table->cellAt(r, c).firstCursorPosition();
            writeParagraphs(cellCursor, cells[c].paragraphs, true);
        }
    }
    // Moves the caller's cursor past the table into the block that follows the table frame, which
    // the next paragraph then fills.
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
}

} // namespace

void FillTextDocument(QTextDocument &document, const RtfDocument &rtf) {
    document.clear();
    QTextCursor cursor(&document);
    // Grouping every insertion in one edit block makes the whole fill a single undo step.
    cursor.beginEditBlock();
    bool firstBlock = true;
    const QList<RtfBlock> &blocks = rtf.blocks;
    for (qsizetype i = 0; i < blocks.size();) {
        if (!blocks[i].isTableRow()) {
            writeParagraphs(cursor, {blocks[i].paragraph}, firstBlock);
            firstBlock = false;
            ++i;
            continue;
        }
        QList<const RtfBlock *> rows;
        while (i < blocks.size() && blocks[i].isTableRow())
            rows.append(&blocks[i++]);
        writeTable(cursor, rows);
        firstBlock = true; // the block after a table is empty and takes the next paragraph
    }
    cursor.endEditBlock();
}

} // namespace varnix
