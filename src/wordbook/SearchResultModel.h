#pragma once
// The search window's result list as a table model: nine columns, of which the first five are shown; the other four
// (kana, note, sound file, colour) have no caption and no width. Texts have their "#$22" turned back into double
// quotes; the number carries a leading "*" for a word whose field equals the text. A search that found nothing
// shows one row "- なし -".

#include "wordbook/SearchWords.h"

#include <QAbstractTableModel>

namespace varnix {

class SearchResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ForeignColumn = 0,
        PhoneticColumn = 1,
        TitleColumn = 2,
        NumberColumn = 3,
        JapaneseColumn = 4,
        KanaColumn = 5,  // hidden
        NoteColumn = 6,  // hidden
        SoundColumn = 7, // hidden
        ColorColumn = 8, // hidden
        ColumnCount = 9
    };
    static constexpr int VisibleColumnCount = 5;
    static constexpr int RowHeight = 30;
    // Column widths; the number column stays between 50 and 75.
    static int defaultWidth(int column);
    static constexpr int MinNumberWidth = 50;
    static constexpr int MaxNumberWidth = 75;
    static inline const QString NothingFound = QStringLiteral("- なし -");

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Shows the results; with none, the row "- なし -".
    void setResults(const WordSearchResults &results);
    void clear();
    const WordSearchResults &results() const { return results_; }
    // Whether the list shows found words (not empty and not "- なし -").
    bool hasWords() const { return !results_.isEmpty(); }
    bool showsNothingFound() const { return nothingFound_; }
    // The found word of a row; nullopt for the "- なし -" row and rows out of range.
    std::optional<WordEntry> word(int row) const;
    QString cellText(int row, int column) const;

private:
    WordSearchResults results_;
    bool nothingFound_ = false;
};

} // namespace varnix
