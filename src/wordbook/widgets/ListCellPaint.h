#pragma once
// The cell painting of the owner-drawn lists (the word list, the search results, the editors' tables): a font per
// cell, the text cut to the cell with "...", and the cell filled and written with the canvas's colours.

#include <QColor>
#include <QString>

class QFontMetrics;
class QPainter;
class QPalette;
class QRect;

namespace varnix {

// Sets the canvas's font: face name and size in points. The charset selects nothing by itself here: the font
// substitutions of the platform map the desktop font names to installed families that cover the script.
void SetCellFont(QPainter *canvas, int charset, int size, const QString &name);
// The text when it fits the width; otherwise the longest beginning of it followed by "..." that fits, down to
// "..." alone.
QString FitCellText(const QFontMetrics &metrics, const QString &text, int width);
QString FitCellText(const QPainter *canvas, const QString &text, int width);
// Fills the cell with the canvas's brush colour, then draws the fitted text in the pen colour, vertically centred;
// centred horizontally, or from the left edge plus the margin. The text may use the cell width minus the margin.
void PaintListCell(QPainter *canvas, const QRect &cellRect, int margin, bool centred, const QString &text);

// What an owner-drawn list's cell is drawn with; the tests read it to check colours without reading pixels.
struct ListCellLook {
    QColor background;
    QColor text;
    QString fontName;
    int fontSize = 0;
    int charset = 0;
    int margin = 6;
    bool centred = false;
    bool drawn = true;
};
// A cell's colours from the view's active palette: the highlight when its row is selected, else the given
// background with the palette's text colour.
void SetCellColors(ListCellLook &look, const QPalette &palette, bool selected, const QColor &background);
// Paints a cell with its look (nothing when it is not drawn); the canvas is left as it was.
void PaintListCell(QPainter *canvas, const QRect &cellRect, const ListCellLook &look, const QString &text);

} // namespace varnix
