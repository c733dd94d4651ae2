/*
 * Shows a WordSearchResults as a flat, read-only Qt table. rowCount, data and headerData all read
 * from the held results_, and cellText maps each column either to the hit's book title and number
 * text or to a field of the word parsed from its stored line. Results with no hits are shown as a
 * single row holding NothingFound in the foreign column. clear() instead shows no rows at all.
 * setResults and clear swap the data inside a model reset, so attached views drop their indexes
 * and selection.
 */
#include "wordbook/SearchResultModel.h"

using namespace Qt::StringLiterals;

namespace varnix {

// Columns without a case (kana, note, sound, colour) get width 0, which is how they stay out of
// view.
int SearchResultModel::defaultWidth(int column) {
    switch (column) {
    case ForeignColumn: return 150;
    case PhoneticColumn: return 150;
    case TitleColumn: return 100;
    case NumberColumn: return 50;
    case JapaneseColumn: return 135;
    default: return 0;
    }
}

int SearchResultModel::rowCount(const QModelIndex &parent) const {
    if (parent.isValid())
        return 0;
    // The flag gives one row while results_ is empty, so the nothing-found row exists only in the
    // model, never in results_.
    return nothingFound_ ? 1 : int(results_.size());
}

int SearchResultModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

std::optional<WordEntry> SearchResultModel::word(int row) const {
    // This checks against results_ rather than rowCount(), so the nothing-found row 0 (with size
    // 0) returns nullopt.
    if (row < 0 || row >= results_.size())
        return std::nullopt;
    return results_.word(row);
}

QString SearchResultModel::cellText(int row, int column) const {
    if (nothingFound_)
        return row == 0 && column == ForeignColumn ? NothingFound : QString();
    if (row < 0 || row >= results_.size())
        return QString();
    // Title and number come straight from the hit and its book without parsing; every other column
    // parses the line through results_.word, which yields an empty WordEntry when parsing fails.
    if (column == TitleColumn)
        return results_.bookOf(row).title;
    if (column == NumberColumn)
        return results_.numberText(row);
    const WordEntry w = results_.word(row);
    switch (column) {
    case ForeignColumn: return w.foreignWord;
    case PhoneticColumn: return w.phoneticSymbols;
    case JapaneseColumn: return w.japanese;
    case KanaColumn: return w.phoneticKana;
    case NoteColumn: return w.note;
    case SoundColumn: return w.soundFile;
    case ColorColumn: return w.textColor;
    default: return QString();
    }
}

QVariant SearchResultModel::data(const QModelIndex &index, int role) const {
    // rowCount() here counts the nothing-found row, so its row 0 passes and cellText decides its
    // text.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // Qt::Alignment is a flags type, so it is turned into int before going into the QVariant.
        return int(index.column() == NumberColumn ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    default: return {};
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case ForeignColumn: return u"韓国語"_s;
        case PhoneticColumn: return u"発音記号"_s;
        case TitleColumn: return u"単語帳"_s;
        case NumberColumn: return u"No"_s;
        case JapaneseColumn: return u"日本語"_s;
        default: return QString();
        }
    }
    if (role == Qt::TextAlignmentRole)
        return int(section == NumberColumn ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags SearchResultModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable; // never editable
}

void SearchResultModel::setResults(const WordSearchResults &results) {
    beginResetModel();
    results_ = results;
    // Any results without hits, whatever the reason, give the one "- なし -" row.
    nothingFound_ = results.isEmpty();
    endResetModel();
}

void SearchResultModel::clear() {
    beginResetModel();
    results_ = WordSearchResults{};
    // Unlike an empty search, clearing leaves zero rows.
    nothingFound_ = false;
    endResetModel();
}

} // namespace varnix
