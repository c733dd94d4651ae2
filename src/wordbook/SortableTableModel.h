#pragma once
// What the word list and the word book menu share when they sort: a stable order of the rows by a comparison, and
// putting the rows into that order while the views keep their selection and current row (persistent indexes
// follow their rows).

#include <QAbstractTableModel>
#include <QList>

#include <algorithm>

namespace varnix {

// The row numbers 0 … n-1 ordered by `less`; rows that compare equal keep their order.
template <typename Less> QList<int> StableRowOrder(qsizetype n, Less less) {
    QList<int> order(n);
    for (int i = 0; i < int(n); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), less);
    return order;
}

class SortableTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

protected:
    // Puts the rows into the order given (order[i] is the old row that becomes row i) and moves the persistent
    // indexes with them. Returns the new row of each old row.
    template <typename Row> QList<int> applyRowOrder(QList<Row> &rows, const QList<int> &order) {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        QList<int> newRowOf(rows.size());
        QList<Row> sorted;
        sorted.reserve(rows.size());
        for (int i = 0; i < int(order.size()); ++i) {
            newRowOf[order[i]] = i;
            sorted.append(std::move(rows[order[i]]));
        }
        rows = std::move(sorted);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &idx : before)
            after.append(index(newRowOf[idx.row()], idx.column()));
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        return newRowOf;
    }
};

} // namespace varnix
