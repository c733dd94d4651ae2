/*
 * Presents a symbol database as a flat table in which each run of consecutive rows sharing a group
 * id is preceded by a header line. The database lives in db_; rebuildLines derives lines_ (one
 * entry per visible line, symbol -1 for a header) and lineOf_ (row position to line). Every call
 * that changes the row list resets the model, renumbers the rows from 1 and rebuilds both lists,
 * in that order. data, flags and the line lookups read only those derived lists. Script and font
 * changes only signal the glyph column, and updateSymbol keeps the row's number and signals one
 * line.
 */
#include "phonetic/SymbolRowsModel.h"

#include "core/ULib.h"

using namespace Qt::StringLiterals;

namespace varnix {

SymbolRowsModel::SymbolRowsModel(QObject *parent) : QAbstractTableModel(parent) {}

QString SymbolRowsModel::columnCaption(int column) {
    // Indexed by the Column enum, so the order must follow NoColumn through NoteColumn; an index
    // outside 0..ColumnCount-1 gives an empty caption.
    static const QString captions[ColumnCount] = {u"No"_s,       u"Unicode"_s, u"ｸﾞﾘﾌ"_s, u"英語名"_s,
                                                  u"日本語名"_s, u"補助"_s,    u"備考"_s};
    return column >= 0 && column < ColumnCount ? captions[column] : QString();
}

int SymbolRowsModel::columnWidth(int column) {
    // Pixel widths in the same column order, applied by TSymbolList when it is built; out of range
    // gives 0.
    static const int widths[ColumnCount] = {50, 80, 60, 180, 180, 60, 200};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

bool SymbolRowsModel::columnCentred(int column) {
    // The same test drives both the header alignment and the cell painting, so headers and cells
    // line up.
    return column == NoColumn || column == CodeColumn || column == GlyphColumn || column == KindColumn;
}

int SymbolRowsModel::rowCount(const QModelIndex &parent) const {
    // Only the invisible root has children, and the count includes header lines: rows plus one
    // header per group run.
    return parent.isValid() ? 0 : int(lines_.size());
}

int SymbolRowsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// The first group with a matching id wins; *known tells an empty name apart from a missing group,
// so known must not be null.
QString SymbolRowsModel::groupName(int id, bool *known) const {
    for (const SymbolGroup &g : db_.groups) {
        if (g.id == id) {
            *known = true;
            return g.name;
        }
    }
    *known = false;
    return QString();
}

QVariant SymbolRowsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= lines_.size())
        return {};
    const Line &line = lines_.at(index.row());
    // A negative symbol marks a header line; it answers only the header roles and shows its text
    // in column 0, which TSymbolList spans across the full width.
    if (line.symbol < 0) {
        bool known = false;
        const QString name = groupName(line.groupId, &known);
        switch (role) {
        case GroupHeaderRole: return true;
        case SymbolIndexRole: return -1;
        case GroupSubtitleRole: return QString::number(line.groupId);
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            if (index.column() != 0)
                return {};
            // Rows whose group id names no group line still get a header of their own.
            return known ? name : u"（グループ %1）"_s.arg(line.groupId);
        default: return {};
        }
    }
    // line.symbol is a position in db_.rows, kept valid because lines_ is rebuilt whenever rows
    // are inserted or removed.
    const SymbolRow &row = db_.rows.at(line.symbol);
    switch (role) {
    case GroupHeaderRole: return false;
    case SymbolIndexRole: return line.symbol;
    case MarkedRole: return row.isMarked();
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        switch (index.column()) {
        case NoColumn: return QString::number(row.No);
        case CodeColumn: return row.code;
        case GlyphColumn: return row.glyph();
        // The English name goes through DecodeHexEscapes for display only; database() still holds
        // the stored text.
        case EnglishColumn: return DecodeHexEscapes(row.englishName);
        case JapaneseColumn: return row.japaneseName;
        case KindColumn: return row.kind;
        case NoteColumn: return row.note;
        default: return {};
        }
    default: return {};
    }
}

QVariant SymbolRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnCaption(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return columnCentred(section) ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SymbolRowsModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (lines_.at(index.row()).symbol < 0)
        return Qt::ItemIsEnabled; // a header cannot be selected
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void SymbolRowsModel::setDatabase(SymbolDatabase database) {
    beginResetModel();
    db_ = std::move(database);
    renumber();
    rebuildLines();
    endResetModel();
}

void SymbolRowsModel::clear() {
    setDatabase(SymbolDatabase());
}

void SymbolRowsModel::setScript(const QString &script) {
    db_.script = script;
    db_.charset = ScriptCharset(script);
    if (!lines_.isEmpty())
        Q_EMIT dataChanged(index(0, GlyphColumn), index(int(lines_.size()) - 1, GlyphColumn));
}

void SymbolRowsModel::setEncoding(TextEncoding encoding) {
    db_.encoding = encoding;
}

void SymbolRowsModel::setFont(const QString &font) {
    db_.font = font;
    if (!lines_.isEmpty())
        Q_EMIT dataChanged(index(0, GlyphColumn), index(int(lines_.size()) - 1, GlyphColumn));
}

void SymbolRowsModel::insertSymbol(int index, const SymbolRow &row) {
    // The list is rebuilt once: inserting a row can add a header and renumbers every row below it.
    beginResetModel();
    // The position is clamped to 0..symbolCount(), so -5 inserts at the front and any position
    // past the end appends.
    db_.rows.insert(qBound(0, index, symbolCount()), row);
    renumber();
    rebuildLines();
    endResetModel();
}

void SymbolRowsModel::removeSymbol(int index) {
    if (index < 0 || index >= symbolCount())
        return;
    beginResetModel();
    db_.rows.removeAt(index);
    renumber();
    rebuildLines();
    endResetModel();
}

void SymbolRowsModel::updateSymbol(int index, const SymbolRow &row) {
    if (index < 0 || index >= symbolCount())
        return;
    // The new row keeps the old No, because numbers come from positions: updating position 4 keeps
    // No 5 whatever the given row carries.
    const int no = db_.rows.at(index).No;
    db_.rows[index] = row;
    db_.rows[index].No = no;
    // Only this line is signalled, and lines_ is left as it was, so header placement does not
    // change here.
    const int line = lineOf_.at(index);
    Q_EMIT dataChanged(this->index(line, 0), this->index(line, ColumnCount - 1));
}

int SymbolRowsModel::indexOfCode(const QString &code) const {
    // The scan runs in row order, so with duplicate codes only the first is ever returned.
    for (int i = 0; i < symbolCount(); ++i)
        if (db_.rows.at(i).code == code)
            return i;
    return -1;
}

int SymbolRowsModel::indexOfNoText(const QString &text) const {
    // The numbers are the positions plus one, so the text needs no search, only an exact decimal form.
    bool ok = false;
    const int no = text.toInt(&ok, 10);
    // The round trip through QString::number refuses forms toInt accepts but No never shows, such
    // as "07"; "7" gives position 6.
    if (!ok || no < 1 || no > symbolCount() || QString::number(no) != text)
        return -1;
    return no - 1;
}

int SymbolRowsModel::lineOfSymbol(int index) const {
    return index >= 0 && index < lineOf_.size() ? lineOf_.at(index) : -1;
}

int SymbolRowsModel::symbolAtLine(int line) const {
    return line >= 0 && line < lines_.size() ? lines_.at(line).symbol : -1;
}

QList<int> SymbolRowsModel::headerLines() const {
    QList<int> headers;
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_.at(i).symbol < 0)
            headers.append(i);
    return headers;
}

void SymbolRowsModel::renumber() {
    // No is always position plus one, which indexOfNoText relies on.
    for (int i = 0; i < db_.rows.size(); ++i)
        db_.rows[i].No = i + 1;
}

void SymbolRowsModel::rebuildLines() {
    lines_.clear();
    lineOf_.clear();
    // The reserve assumes one header per group; a group split into several runs simply appends
    // more header lines.
    lines_.reserve(db_.rows.size() + db_.groups.size());
    lineOf_.reserve(db_.rows.size());
    for (int i = 0; i < db_.rows.size(); ++i) {
        const int group = db_.rows.at(i).groupId;
        // A header opens at the first row and wherever the group id differs from the previous row:
        // ids 1,1,2,1 give lines H1, r0, r1, H2, r2, H1, r3.
        if (i == 0 || db_.rows.at(i - 1).groupId != group)
            lines_.append(Line{-1, group});
        // Taken before the append, so it is the index the row's own line receives.
        lineOf_.append(int(lines_.size()));
        lines_.append(Line{i, group});
    }
}

} // namespace varnix
