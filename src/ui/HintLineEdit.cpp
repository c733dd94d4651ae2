/*
 * Paints the hint after QLineEdit's own painting while the field is empty: inside the style's
 * contents rectangle, less the text margins and QLineEdit's 2 × 1 pixel inner margins, in the
 * shared pixel font of the window's family, in the placeholder colour, shortened at its right end.
 */
#include "ui/HintLineEdit.h"

#include "ui/FontTable.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
// QLineEdit's own margins between its contents rectangle and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
} // namespace

HintLineEdit::HintLineEdit(QWidget *parent) : QLineEdit(parent) {}

void HintLineEdit::setHint(const QString &hint) {
    hint_ = hint;
    // Only a field with no name takes the hint, so a second setHint keeps the first hint as the
    // name.
    if (accessibleName().isEmpty())
        setAccessibleName(hint);
    update();
}

QFont HintLineEdit::hintFont() const {
    // QFontInfo yields the pixel size even for a point-sized field font.
    return PixelFont(u"ＭＳ Ｐゴシック"_s, QFontInfo(font()).pixelSize());
}

void HintLineEdit::paintEvent(QPaintEvent *event) {
    QLineEdit::paintEvent(event);
    if (hint_.isEmpty() || !text().isEmpty())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins())
                               .adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
    const QFont font = hintFont();
    QPainter painter(this);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // Leading and trailing become left and right for the layout direction; the vertical part is
    // replaced by centring.
    const Qt::Alignment shown = QStyle::visualAlignment(layoutDirection(), alignment());
    painter.drawText(contents, int(shown & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(hint_, Qt::ElideRight, contents.width()));
}

} // namespace varnix
