/*
 * Paints the cells of owner-drawn lists. The text is cut to the cell width with "...", and the
 * longest beginning that fits is found by halving. The look-based PaintListCell sets the font,
 * brush and pen inside save/restore. The plain PaintListCell then reads the brush back as the fill
 * colour and draws with the pen.
 */
#include "wordbook/widgets/ListCellPaint.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QRect>

using namespace Qt::StringLiterals;

namespace varnix {

void SetCellFont(QPainter *canvas, int charset, int size, const QString &name) {
    // The charset plays no part in choosing the font here.
    Q_UNUSED(charset);
    QFont font(name);
    // A size of zero or less keeps the QFont's default point size.
    if (size > 0)
        font.setPointSize(size);
    canvas->setFont(font);
}

QString FitCellText(const QFontMetrics &metrics, const QString &text, int width) {
    // Text that fits, and empty text, come back unchanged.
    if (text.isEmpty() || metrics.horizontalAdvance(text) <= width)
        return text;
    const QString dots = u"..."_s;
    // Beginnings only grow wider as they grow longer, so the longest one that fits is found by halving.
    qsizetype low = 0;                // fits (or is the last resort)
    // The search starts at size − 1 because the whole text is already known not to fit. Example:
    // for "abcdef" where "abc..." fits but "abcd..." does not, low 0 and high 5 give mid 3, which
    // fits, so low becomes 3. Then mid 4 fails, so high becomes 3, and the result is "abc...".
    qsizetype high = text.size() - 1; // the longest beginning still to try
    while (low < high) {
        // Rounding mid up makes `low = mid` always move, so the loop ends.
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid) + dots) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    // When even "..." alone is too wide, low stays 0 and "..." is returned; the clip in
    // PaintListCell cuts it.
    return text.left(low) + dots;
}

QString FitCellText(const QPainter *canvas, const QString &text, int width) {
    return FitCellText(canvas->fontMetrics(), text, width);
}

void PaintListCell(QPainter *canvas, const QRect &cellRect, int margin, bool centred, const QString &text) {
    // The fill comes from the brush, so whatever colour the caller set with setBrush decides the
    // background.
    const QColor background = canvas->brush().color();
    canvas->fillRect(cellRect, background);
    const QFontMetrics metrics = canvas->fontMetrics();
    const QString fitted = FitCellText(metrics, text, cellRect.width() - margin);
    if (fitted.isEmpty())
        return;
    const int textHeight = metrics.height();
    // The text box is centred in the leftover height, and drawText takes the baseline, which is
    // top plus the ascent.
    const int top = cellRect.top() + (cellRect.height() - textHeight) / 2;
    int left = cellRect.left() + margin;
    if (centred)
        left = cellRect.left() + (cellRect.width() - metrics.horizontalAdvance(fitted)) / 2;
    canvas->save();
    // The clip keeps text wider than the cell, such as a lone "...", from spilling into
    // neighbouring cells.
    canvas->setClipRect(cellRect, Qt::IntersectClip);
    canvas->drawText(QPoint(left, top + metrics.ascent()), fitted);
    canvas->restore();
}

void SetCellColors(ListCellLook &look, const QPalette &palette, bool selected, const QColor &background) {
    look.background = selected ? palette.color(QPalette::Active, QPalette::Highlight) : background;
    look.text = palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text);
}

void PaintListCell(QPainter *canvas, const QRect &cellRect, const ListCellLook &look, const QString &text) {
    if (!look.drawn)
        return;
    // save and restore keep this cell's font, brush and pen from carrying over to the next cell
    // painted on the same canvas.
    canvas->save();
    SetCellFont(canvas, look.charset, look.fontSize, look.fontName);
    canvas->setBrush(look.background);
    canvas->setPen(look.text);
    PaintListCell(canvas, cellRect, look.margin, look.centred, text);
    canvas->restore();
}

} // namespace varnix
