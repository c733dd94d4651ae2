#pragma once
// The word search: one field of every word of every word book of a folder compared with a text. Words whose field
// equals the text come first, then those whose field contains it; comparison is by UTF-16 code unit, so it is
// case-sensitive.
//
// The text is compared in the form the files store (a double quote as "#$22", a line break as "#$0D"), so a
// search for a quote or for a two-line note finds it. A book is read whole and looked through in place: only the
// lines that hold the text are cut into fields; the lines before them are only checked for being word lines, so
// that a found word carries the number the word list gives it (malformed lines are not counted). Several files
// are read at once; the results keep the order of the directory listing.

#include "wordbook/WordBookFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>

namespace varnix {

// The searchable fields, in the order of the word line: 0 foreign word … 5 sound file (the colour is not searched).
inline constexpr int SearchFieldCount = 6;

struct SearchHit {
    int book = -1;        // index into WordSearchResults::books()
    int number = 0;       // the word's number in its book, as the word list numbers it
    bool exact = false;   // the field equals the text
    qsizetype offset = 0; // the word's line within its book's `lines`
    qsizetype length = 0;
};

// A book that holds found words. The file name identifies it; two books may share a title.
struct SearchedBook {
    QString fileName;
    QString title;
    QString lines; // the lines of its found words, one after another, as they stand in the file
};

// Shared with a search running on other threads: it stops soon after `cancel` is set, and the counts can be read
// at any time for a progress display.
struct SearchProgress {
    std::atomic<bool> cancel{false};
    std::atomic<int> filesTotal{0};
    std::atomic<int> filesDone{0};
    std::atomic<int> wordsFound{0};
};

// What a search found, in the order the window lists it.
class WordSearchResults {
public:
    QString folder;
    int fieldIndex = 0;
    QString text;           // as typed
    bool cancelled = false; // a newer search replaced this one before it ended; nothing was kept
    int filesSearched = 0;  // word book files read (files of fewer than three lines included)

    qsizetype size() const { return hits_.size(); }
    bool isEmpty() const { return hits_.isEmpty(); }
    const QList<SearchHit> &hits() const { return hits_; }
    const QList<SearchedBook> &books() const { return books_; }
    const SearchHit &hit(qsizetype row) const { return hits_.at(row); }
    const SearchedBook &bookOf(qsizetype row) const { return books_.at(hits_.at(row).book); }
    // The found word as the word list holds it: double quotes real, line breaks still "#$0D".
    WordEntry word(qsizetype row) const;
    // "*12" for an exact match, "12" otherwise.
    QString numberText(qsizetype row) const;

private:
    friend WordSearchResults SearchWords(const QString &, int, const QString &, SearchProgress *, int);
    QList<SearchedBook> books_;
    QList<SearchHit> hits_;
};

// The search of one book's decoded text (native byte order; a NUL ends it) for a text already in stored form.
// A text of fewer than three lines is no word book and gives nothing.
struct BookSearch {
    SearchedBook book;
    QList<SearchHit> hits; // in file order; `book` is not set
};
BookSearch SearchWordBookText(QStringView text, int fieldIndex, QStringView storedText,
                              const std::atomic<bool> *cancel = nullptr);

// The word book files of a folder, in the order the directory listing gives them.
QStringList WordBookFilesOf(const QString &folder);

// Searches field `fieldIndex` (0–5) of every word book of the folder for the text. An empty text, a field out of
// range or a missing folder find nothing. `threads` is the number of files read at once (0: one per core).
WordSearchResults SearchWords(const QString &folder, int fieldIndex, const QString &text,
                              SearchProgress *progress = nullptr, int threads = 0);

} // namespace varnix
