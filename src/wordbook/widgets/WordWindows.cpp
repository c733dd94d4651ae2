/*
 * Applies a FieldStyle to a field: font family and size counted from the window font, Base colour,
 * and input method mode; and makes bold caption fonts.
 */
#include "wordbook/widgets/WordWindows.h"

#include "core/Settings.h"
#include "platform/QtConversions.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

namespace varnix {

void ApplyFieldStyle(QWidget *field, const FieldStyle &style, const QFont &windowFont, const Settings &settings,
                     Platform &platform) {
    QFont font = windowFont;
    // The family changes only when the style names one that differs from the window's.
    if (!style.fontFamily.isEmpty() && style.fontFamily != windowFont.family())
        font.setFamily(style.fontFamily);
    if (style.pointDelta != 0)
        font.setPointSizeF(QFontInfo(windowFont).pointSizeF() + style.pointDelta);
    field->setFont(font);

    QPalette palette = field->palette();
    const QColor base =
        style.candBackground ? ToQColor(settings.CandBg) : QApplication::palette(field).color(QPalette::Base);
    // Only Active and Inactive get the new Base; the Disabled group keeps the field's own.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, base);
    field->setPalette(palette);

    // A field that asks nothing of its own leaves Hangul input, so the desktop's input method types Japanese.
    platform.setInputMethodMode(field, style.ime.value_or(ImeMode::Hiragana));
}

QFont BoldFont(const QFont &font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

} // namespace varnix
