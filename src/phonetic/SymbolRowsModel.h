#pragma once
// A symbol database as the editors' list shows it: one line per row, numbered, under a header line for each run
// of rows of one group (the group's name, its id as subtitle). Both editors show it; the symbol database editor
// also changes it through the calls below, which keep the numbers and the header lines up to date.

#include "phonetic/SymbolDatabase.h"

#include <QAbstractTableModel>
#include <QList>

namespace varnix {

class SymbolRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NoColumn, CodeColumn, GlyphColumn, EnglishColumn, JapaneseColumn, KindColumn, NoteColumn };
    static constexpr int ColumnCount = 7;
    enum Role {
        GroupHeaderRole = Qt::UserRole + 1, // bool: a group's header line
        GroupSubtitleRole,                  // the header's subtitle: the group id
        MarkedRole,                         // bool: the row's note holds "注"
        SymbolIndexRole,                    // the row's position in the database, -1 on a header line
    };

    explicit SymbolRowsModel(QObject *parent = nullptr);

    // "No", "Unicode", "ｸﾞﾘﾌ", "英語名", "日本語名", "補助", "備考" and their widths.
    static QString columnCaption(int column);
    static int columnWidth(int column);
    static bool columnCentred(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // --- The database ----------------------------------------------------------------------------------------
    // Takes the database as it stands (script, font and charset included) and numbers its rows.
    void setDatabase(SymbolDatabase database);
    void clear();
    const SymbolDatabase &database() const { return db_; }
    void setScript(const QString &script); // also the charset
    void setFont(const QString &font);
    void setEncoding(TextEncoding encoding); // after a write turned it into UTF-8 with BOM

    int symbolCount() const { return int(db_.rows.size()); }
    const SymbolRow &symbol(int index) const { return db_.rows.at(index); }
    // Inserts before position `index` (symbolCount() appends) and numbers every row again.
    void insertSymbol(int index, const SymbolRow &row);
    void removeSymbol(int index);
    void updateSymbol(int index, const SymbolRow &row);

    // The first row whose code equals the text exactly; -1 when none.
    int indexOfCode(const QString &code) const;
    // The row whose No is exactly the text ("7", not "07"); -1 when none.
    int indexOfNoText(const QString &text) const;

    // --- Lines of the list -----------------------------------------------------------------------------------
    int lineOfSymbol(int index) const; // -1 when out of range
    int symbolAtLine(int line) const;  // -1 on a header line
    QList<int> headerLines() const;    // the lines that span the whole width

private:
    struct Line {
        int symbol = -1; // -1 for a header
        int groupId = 0;
    };
    void renumber();
    void rebuildLines();
    QString groupName(int id, bool *known) const;

    SymbolDatabase db_;
    QList<Line> lines_;
    QList<int> lineOf_; // symbol index -> line
};

} // namespace varnix
