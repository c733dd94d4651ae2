#pragma once
// Paints the cells of the word list: the foreign word in the Hangul font, the phonetic symbols in the phonetic
// font on the CandBg tint, everything else in the Japanese font; each word in its own colour unless selected.

#include "wordbook/widgets/ListCellPaint.h"

#include <QFont>
#include <QStyledItemDelegate>

namespace varnix {

struct Settings;
struct WordBookState;

class WordListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static inline const QString JapaneseFontName = QStringLiteral("ＭＳ Ｐゴシック");
    static constexpr int JapaneseCharset = 128;
    static constexpr int PhoneticCharset = 0;

    WordListDelegate(const Settings &settings, const WordBookState &state, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // What a cell is drawn with; the tests read it to check colours without reading pixels.
    using CellLook = ListCellLook;
    CellLook cellLook(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    const Settings &settings_;
    const WordBookState &state_;
};

} // namespace varnix
