/*
 * A QLabel that paints its plain text shortened with an ellipsis to fit the width it has, so the
 * label can shrink instead of the window.
 */
#include "ui/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace varnix {

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget *parent) : QLabel(parent), mode_(mode) {
    setTextFormat(Qt::PlainText);
}

QString ElidedLabel::shownText() const {
    // Margin and indent are taken off both sides, and a negative room is clamped to zero.
    const int room = contentsRect().width() - 2 * margin() - 2 * qMax(0, indent());
    return fontMetrics().elidedText(text(), mode_, qMax(0, room));
}

QSize ElidedLabel::minimumSizeHint() const {
    // Any width down to a few characters: the text gives way, not the window.
    const QSize hint = QLabel::minimumSizeHint();
    // The width needed for W…W plus the frame, unless QLabel's own hint is already narrower.
    return {qMin(hint.width(), fontMetrics().horizontalAdvance(QStringLiteral("W…W")) + 2 * frameWidth()),
            hint.height()};
}

void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), shownText(),
                          foregroundRole());
}

} // namespace varnix
