/*
 * Holds the rows of the word book menu as a flat, read-only table model. setSummaries resets the
 * rows in title order and then sorts them by group; sortByColumn reorders them with a stable sort
 * using the per-column directions the caller keeps; setCount updates one count cell without a
 * reset. The lookups scan rows in their current order, so what they return depends on the last
 * sort.
 */
#include "wordbook/BookMenuModel.h"

#include <QCollator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace varnix {

int BookMenuModel::rowCount(const QModelIndex &parent) const {
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : int(rows_.size());
}

int BookMenuModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BookMenuModel::data(const QModelIndex &index, int role) const {
    // Invalid indexes and rows past the end give an empty value.
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const WordBookSummary &s = rows_.at(index.row());
    // Tooltips show the same text as the cell.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case TitleColumn: return s.title;
        case FileNameColumn: return s.fileName;
        case GroupColumn: return s.group;
        case CountColumn: return QString::number(s.lineCount);
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == CountColumn ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant BookMenuModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        static const QString captions[] = {u"タイトル"_s, u"ファイル名"_s, u"グループ"_s, u"個数"_s};
        return section >= 0 && section < ColumnCount ? captions[section] : QString();
    }
    if (role == Qt::TextAlignmentRole && section == CountColumn)
        return int(Qt::AlignCenter);
    return {};
}

// The row as texts in column order, used as the sort keys; the count is its decimal text.
ListRow BookMenuModel::listRow(const WordBookSummary &s) {
    return {s.title, s.fileName, s.group, QString::number(s.lineCount)};
}

void BookMenuModel::setSummaries(const QList<WordBookSummary> &summaries, const BookMenuDirections &directions) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(summaries.size());
    QCollator collator; // the user's locale
    collator.setCaseSensitivity(Qt::CaseSensitive);
    for (const WordBookSummary &s : summaries) {
        // After the last row whose title does not sort after this one: equal titles keep the listing order.
        auto at =
            std::upper_bound(rows_.begin(), rows_.end(), s, [&](const WordBookSummary &a, const WordBookSummary &b) {
                return collator.compare(a.title, b.title) < 0;
            });
        // Each insert keeps rows_ in title order, so the loop is an insertion sort.
        rows_.insert(at, s);
    }
    endResetModel();
    // The group sort is stable, so books of one group keep their title order.
    sortByColumn(GroupColumn, directions);
}

void BookMenuModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void BookMenuModel::sortByColumn(int column, const BookMenuDirections &directions) {
    // Out-of-range columns and tables of fewer than two rows keep their order.
    if (column < 0 || column >= int(directions.size()) || rows_.size() < 2)
        return;
    // Keys are built once per row, so the comparator looks them up instead of formatting rows on
    // every comparison.
    QList<ListRow> keys;
    keys.reserve(rows_.size());
    for (const WordBookSummary &s : rows_)
        keys.append(listRow(s));
    const QList<int> order = StableRowOrder(
        rows_.size(), [&](int a, int b) { return CompareBookItems(keys[a], keys[b], column, directions) < 0; });
    applyRowOrder(rows_, order);
}

void BookMenuModel::setCount(const QString &fileName, int count) {
    for (int r = 0; r < rows_.size(); ++r) {
        if (rows_[r].fileName == fileName) {
            rows_[r].lineCount = count;
            // Only the count cell is signalled as changed.
            const QModelIndex cell = index(r, CountColumn);
            Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
        }
    }
}

qint64 BookMenuModel::totalCount() const {
    // qint64 so a sum of many int counts cannot overflow.
    qint64 sum = 0;
    for (const WordBookSummary &s : rows_)
        sum += s.lineCount;
    return sum;
}

int BookMenuModel::rowOfFileName(const QString &fileName) const {
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].fileName == fileName)
            return r;
    return -1;
}

// Exact, case-sensitive match; the first row in the current order wins.
int BookMenuModel::rowOfTitle(const QString &title) const {
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].title == title)
            return r;
    return -1;
}

} // namespace varnix
