/*
 * Works out how each cell of the word list is drawn: cellLook picks colours, font, margin and
 * centring from the column, the row's data roles and the selection, and paint hands that look with
 * the display text to PaintListCell. Settings and WordBookState are held by reference, so their
 * changes show at the next paint. Row height comes only from the settings.
 */
#include "wordbook/widgets/WordListDelegate.h"

#include "core/Settings.h"
#include "core/ULib.h"
#include "platform/QtConversions.h"
#include "wordbook/WordBookState.h"
#include "wordbook/WordListModel.h"
#include "wordbook/widgets/ListCellPaint.h"

#include <QPainter>

namespace varnix {

WordListDelegate::WordListDelegate(const Settings &settings, const WordBookState &state, QObject *parent)
    : QStyledItemDelegate(parent), settings_(settings), state_(state) {}

WordListDelegate::CellLook WordListDelegate::cellLook(const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const {
    const Settings &s = settings_;
    CellLook look;
    const int column = index.column();
    // The colour column is never drawn here, and the note column is skipped while MenuSliding is
    // set; these return before any colour or font is chosen.
    if (column == WordListModel::ColorColumn || (column == WordListModel::NoteColumn && state_.MenuSliding)) {
        // The note column is left out while the menu slides, so that the slide stays smooth; its end redraws all.
        look.drawn = false;
        return look;
    }
    const QPalette &pal = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    // The phonetic column uses CandBg as its base, and every other column uses the palette's
    // Active Base whether or not the view has focus.
    SetCellColors(look, pal, selected,
                  column == WordListModel::PhoneticColumn ? ToQColor(s.CandBg)
                                                          : pal.color(QPalette::Active, QPalette::Base));
    // A word's own text colour shows while its row is not selected.
    if (const QString color = index.data(WordListModel::TextColorRole).toString(); !selected && IsColorString(color))
        look.text = ToQColor(ColorFromString(color));
    // This role is checked before the column, so a cell flagged as foreign gets the Hangul font in
    // any column.
    if (index.data(WordListModel::ForeignColumnRole).toBool()) {
        look.fontName = s.UsrMainFont;
        look.fontSize = s.TnMainFontSize;
        look.charset = s.HangulCharset;
    } else if (column == WordListModel::PhoneticColumn) {
        look.fontName = s.UsrSubFont;
        look.fontSize = s.TnSubFontSize;
        look.charset = PhoneticCharset;
    } else {
        look.fontName = JapaneseFontName;
        look.fontSize = s.TnJpFontSize;
        look.charset = JapaneseCharset;
    }
    look.margin = column == WordListModel::FirstColumn ? 4 : 6;
    look.centred = column == WordListModel::NumberColumn;
    return look;
}

void WordListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    PaintListCell(painter, option.rect, cellLook(option, index), index.data(Qt::DisplayRole).toString());
}

QSize WordListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    // Rows have the fixed height of the settings; the view never asks the cells.
    Q_UNUSED(index);
    // Width follows the cell's rectangle; height is always LVLineHeight.
    return QSize(option.rect.width(), settings_.LVLineHeight);
}

} // namespace varnix
