#pragma once
// The rows of the word book menu (ListView2): title, file name, group and number of word lines of every word
// book of the current folder. Read-only; the view sorts it only through sortByColumn.

#include "core/ULib.h"
#include "wordbook/SortableTableModel.h"
#include "wordbook/WordBookFile.h"

#include <QList>

namespace varnix {

class BookMenuModel : public SortableTableModel {
    Q_OBJECT
public:
    enum Column { TitleColumn = 0, FileNameColumn = 1, GroupColumn = 2, CountColumn = 3, ColumnCount = 4 };

    using SortableTableModel::SortableTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces the rows: the summaries in listing order, kept in title order (locale-aware and case-sensitive)
    // as they are added, then sorted by group with the group column's direction.
    void setSummaries(const QList<WordBookSummary> &summaries, const BookMenuDirections &directions);
    void clear();
    // A stable sort of the rows by a column (0 to 2) with its direction; rows that compare equal keep their order.
    void sortByColumn(int column, const BookMenuDirections &directions);
    // Sets the count of every row of that file name.
    void setCount(const QString &fileName, int count);

    const WordBookSummary &summary(int row) const { return rows_.at(row); }
    const QList<WordBookSummary> &summaries() const { return rows_; }
    qint64 totalCount() const;
    int rowOfFileName(const QString &fileName) const; // -1 when none
    int rowOfTitle(const QString &title) const;       // the first in menu order; -1 when none

    static ListRow listRow(const WordBookSummary &summary);

private:
    QList<WordBookSummary> rows_;
};

} // namespace varnix
