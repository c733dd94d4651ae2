/*
 * Presents the open book's words as an eight-column table whose first and fifth columns swap with
 * EiwaFlg, and carries out every change to those words. Each edit checks the row range, changes
 * the list held in WordBookState and sends the matching Qt model signals, so attached views stay
 * in step. cellText is the single source for both displayed cells and sort keys. The number column
 * is computed from the row, so reordering operations re-emit it instead of storing numbers.
 */
#include "wordbook/WordListModel.h"

#include "core/Settings.h"
#include "wordbook/WordBookState.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace varnix {

WordListModel::WordListModel(const Settings &settings, WordBookState &state, QObject *parent)
    : SortableTableModel(parent), settings_(settings), state_(state) {}

int WordListModel::rowCount(const QModelIndex &parent) const {
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : int(state_.OpenBook.words.size());
}

int WordListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

int WordListModel::foreignColumn() const {
    // EiwaFlg on puts the foreign word in column 0; off puts it in column 4.
    return settings_.EiwaFlg ? FirstColumn : FifthColumn;
}

QString WordListModel::cellText(const WordEntry &w, int row, int column, bool eiwa) {
    switch (column) {
    case FirstColumn: return eiwa ? w.foreignWord : w.japanese;
    // Row 0 shows "1"; the number follows the row whenever words move.
    case NumberColumn: return QString::number(row + 1);
    case PhoneticColumn: return w.phoneticSymbols;
    case KanaColumn: return w.phoneticKana;
    case FifthColumn: return eiwa ? w.japanese : w.foreignWord;
    case NoteColumn: return w.note;
    case SoundColumn: return w.soundFile;
    case ColorColumn: return w.textColor;
    default: return QString();
    }
}

QVariant WordListModel::data(const QModelIndex &index, int role) const {
    const auto &words = state_.OpenBook.words;
    // Rows past the end give an empty value instead of reading out of range.
    if (!index.isValid() || index.row() >= words.size())
        return {};
    const WordEntry &w = words.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return cellText(w, index.row(), index.column(), settings_.EiwaFlg);
    case TextColorRole: return w.textColor;
    // Lets a delegate tell the foreign-word cell apart in either direction.
    case ForeignColumnRole: return index.column() == foreignColumn();
    case Qt::TextAlignmentRole:
        return int(index.column() == NumberColumn ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    default: return {};
    }
}

QString WordListModel::caption(int column) const {
    const Settings &s = settings_;
    switch (column) {
    // Only columns 0 and 4 change caption with the direction, which is why directionChanged
    // refreshes only those headers.
    case FirstColumn: return s.EiwaFlg ? s.LanguageName : u"日本語"_s;
    case NumberColumn: return u"No"_s;
    case PhoneticColumn: return u"発音記号"_s;
    case KanaColumn: return u"発音カナ"_s;
    case FifthColumn: return s.EiwaFlg ? u"日本語"_s : s.LanguageName;
    case NoteColumn: return u"備考"_s;
    case SoundColumn: return u"音声ファイル"_s;
    case ColorColumn: return u"文字色"_s;
    default: return QString();
    }
}

QVariant WordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return caption(section);
    if (role == Qt::TextAlignmentRole)
        return int(section == NumberColumn ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

ListRow WordListModel::listRow(int row) const {
    ListRow cells;
    const auto &words = state_.OpenBook.words;
    // An out-of-range row gives an empty list rather than eight empty cells.
    if (row < 0 || row >= words.size())
        return cells;
    for (int c = 0; c < ColumnCount; ++c)
        cells.append(cellText(words.at(row), row, c, settings_.EiwaFlg));
    return cells;
}

void WordListModel::setBook(WordBook book) {
    // A reset, not row signals, since the whole word list is replaced at once.
    beginResetModel();
    state_.OpenBook = std::move(book);
    endResetModel();
}

void WordListModel::directionChanged() {
    Q_EMIT headerDataChanged(Qt::Horizontal, FirstColumn, FifthColumn);
    const int n = rowCount();
    // Every cell is refreshed, because the swap moves text between columns 0 and 4 in every row.
    if (n > 0)
        Q_EMIT dataChanged(index(0, 0), index(n - 1, ColumnCount - 1));
}

void WordListModel::renumber() {
    const int n = rowCount();
    if (n > 0)
        Q_EMIT dataChanged(index(0, NumberColumn), index(n - 1, NumberColumn), {Qt::DisplayRole});
}

bool WordListModel::insertWord(int row, const WordEntry &word) {
    auto &words = state_.OpenBook.words;
    if (row < 0 || row > words.size())
        return false;
    // The begin and end calls surround the list change so views see the new row with its data
    // already in place.
    beginInsertRows({}, row, row);
    words.insert(row, word);
    endInsertRows();
    return true;
}

bool WordListModel::removeWord(int row) {
    auto &words = state_.OpenBook.words;
    if (row < 0 || row >= words.size())
        return false;
    beginRemoveRows({}, row, row);
    words.removeAt(row);
    endRemoveRows();
    return true;
}

bool WordListModel::replaceWord(int row, const WordEntry &word) {
    auto &words = state_.OpenBook.words;
    if (row < 0 || row >= words.size())
        return false;
    words[row] = word;
    // All eight cells of the row are reported, since any field of the word may differ.
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    return true;
}

bool WordListModel::setWordColor(int row, const QString &color) {
    auto &words = state_.OpenBook.words;
    if (row < 0 || row >= words.size())
        return false;
    words[row].textColor = color;
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    return true;
}

int WordListModel::moveWord(int from, int before) {
    auto &words = state_.OpenBook.words;
    const int n = int(words.size());
    if (from < 0 || from >= n || before < 0 || before > n)
        return -1;
    // Moving before itself or before the next row leaves the order unchanged, and these cases
    // return early instead of reaching beginMoveRows.
    if (before == from || before == from + 1)
        return from; // the copy would land where the word already is
    beginMoveRows({}, from, from, {}, before);
    const WordEntry word = words.takeAt(from);
    // Taking the word out shifts later rows up by one: from 2 before 5 takes row 2 and inserts at
    // 4, just above the word that was at 5; from 5 before 2 inserts at 2.
    const int to = before > from ? before - 1 : before;
    words.insert(to, word);
    endMoveRows();
    return to;
}

QList<int> WordListModel::sortByColumn(int column, const WordListDirections &directions) {
    auto &words = state_.OpenBook.words;
    const int n = int(words.size());
    QList<int> newRowOf(n);
    // An unknown column or the number column returns the identity mapping and leaves the words as
    // they are.
    if (column < 0 || column >= int(directions.size()) || column == NumberColumn) {
        for (int i = 0; i < n; ++i)
            newRowOf[i] = i;
        return newRowOf;
    }
    // The same order as CompareWordItems, with the foreign column lower-cased once per word instead of once per
    // comparison.
    const bool eiwa = settings_.EiwaFlg;
    const bool lower = column == foreignColumn();
    const int direction = directions[column];
    QList<QString> keys(n);
    for (int i = 0; i < n; ++i) {
        // Keys are computed once before sorting; only the foreign-word column is lower-cased, so
        // other columns compare case-sensitively.
        keys[i] = cellText(words[i], i, column, eiwa);
        if (lower)
            keys[i] = keys[i].toLower();
    }
    const QList<int> order = StableRowOrder(n, [&](int a, int b) {
        const int c = QString::compare(keys[a], keys[b], Qt::CaseSensitive);
        // The comparison sign is multiplied by the column's direction: 1 sorts ascending, -1
        // descending, and 0 makes every pair equal so the stable order keeps the rows.
        return (c < 0 ? -1 : (c > 0 ? 1 : 0)) * direction < 0;
    });
    newRowOf = applyRowOrder(words, order);
    // The number cells are refreshed, since each word's number follows its new row.
    renumber();
    return newRowOf;
}

} // namespace varnix
