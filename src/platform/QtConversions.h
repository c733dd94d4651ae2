#pragma once
// Conversions between the platform interface's plain values and Qt GUI types, for the windows and the Linux
// platform. Needs Qt GUI: the logic library cannot include it.

#include "platform/Platform.h"

#include <QColor>
#include <QFont>

namespace varnix {

// A colour value (R + 256·G + 65536·B) as a QColor; system colours are not handled here.
inline QColor ToQColor(quint32 colorValue) {
    return QColor(int(colorValue & 0xFF), int((colorValue >> 8) & 0xFF), int((colorValue >> 16) & 0xFF));
}

inline quint32 FromQColor(const QColor &color) {
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

// The QFont a FontSpec describes. The charset selects nothing by itself on Linux: the font substitutions map
// the desktop font names the settings use to installed families that cover the script.
inline QFont ToQFont(const FontSpec &spec) {
    QFont font(spec.family);
    if (spec.pointSize > 0)
        font.setPointSize(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

inline FontSpec FromQFont(const QFont &font, int charset) {
    return FontSpec{font.family(), font.pointSize(), charset, font.bold(), font.italic()};
}

} // namespace varnix
