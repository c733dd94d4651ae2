#pragma once
// The word list (ListView1) as a table model over the open word book's words: eight columns whose layout follows
// the display direction (EiwaFlg on, "韓日": foreign word first; off, "日韓": Japanese first). The model is the
// only place that changes the words of the open book, so the view always mirrors it. A word's number is its row
// plus one and is never stored.

#include "core/ULib.h"
#include "wordbook/SortableTableModel.h"
#include "wordbook/WordBookFile.h"

namespace varnix {

struct Settings;
struct WordBookState;

class WordListModel : public SortableTableModel {
    Q_OBJECT
public:
    enum Column {
        FirstColumn = 0, // foreign word ("韓日") or Japanese ("日韓")
        NumberColumn = 1,
        PhoneticColumn = 2,
        KanaColumn = 3,
        FifthColumn = 4, // Japanese ("韓日") or foreign word ("日韓")
        NoteColumn = 5,
        SoundColumn = 6,
        ColorColumn = 7, // hidden
        ColumnCount = 8
    };
    enum Role { TextColorRole = Qt::UserRole + 1, ForeignColumnRole };

    WordListModel(const Settings &settings, WordBookState &state, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The column that shows the foreign word in the current direction (0 or 4).
    int foreignColumn() const;
    static QString cellText(const WordEntry &word, int row, int column, bool eiwa);
    QString caption(int column) const;
    ListRow listRow(int row) const;

    // Makes the book the open one (an empty WordBook: none is open) and shows its words.
    void setBook(WordBook book);
    // The captions of columns 0 and 4 and every cell follow EiwaFlg again. The rows stay as they are, so the
    // selection, the current row and the scroll position survive a direction switch.
    void directionChanged();
    // Every "No" cell shows its row again.
    void renumber();

    // Changes of the open book; each keeps the view in step. Rows out of range do nothing (false).
    bool insertWord(int row, const WordEntry &word);
    bool removeWord(int row);
    bool replaceWord(int row, const WordEntry &word);
    bool setWordColor(int row, const QString &color);
    // Puts a copy of word `from` before the word at row `before` and removes the original; returns the copy's row,
    // or -1 when a row is out of range. `before` may be rowCount() only to append.
    int moveWord(int from, int before);
    // A stable sort by a column with that column's direction; returns each old row's new row.
    QList<int> sortByColumn(int column, const WordListDirections &directions);

private:
    const Settings &settings_;
    WordBookState &state_;
};

} // namespace varnix
