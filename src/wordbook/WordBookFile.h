#pragma once
// The word book file (".utx"): UTF-16 little-endian with the mark FF FE, CR LF after every line. Lines 1 to 3
// are the title, the group and the sound folder; every further line is one word of seven quoted fields:
//   "foreign","phonetic","kana","japanese","note","sound","#RRGGBB"
// Fields 1 to 6 hold a double quote as "#$22"; line breaks are held as "#$0D" in memory and on disk alike.
//
// Reading scans the decoded text in place and cuts only the word lines; a file of fewer than three lines is not
// a word book. Every write replaces the file atomically.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace varnix {

class Platform;
struct DataFolders;

struct WordEntry {
    QString foreignWord;
    QString phoneticSymbols;
    QString phoneticKana;
    QString japanese;
    QString note;      // line breaks held as "#$0D"
    QString soundFile; // a bare file name inside the book's sound folder
    QString textColor; // empty or "#RRGGBB"; anything else is kept but draws in the default colour
    bool operator==(const WordEntry &) const = default;
};

struct WordBook {
    QString fileName; // bare name in the current word book folder; empty while no book is open
    QString title;
    QString group;
    QString soundFolder; // empty: the word book's own folder
    QList<WordEntry> words;
    bool operator==(const WordBook &) const = default;
};

struct WordBookSummary {
    QString title;
    QString fileName;
    QString group;
    int lineCount = 0; // every line after the three header lines, malformed ones included
    bool operator==(const WordBookSummary &) const = default;
};

inline constexpr int WordFieldCount = 7;

// --- Text level (no files): what the readers and writers below are built from ----------------------------------

// The text of a word book file: always UTF-16 little-endian, an FF FE mark skipped, cut at the first NUL.
QString DecodeWordBookText(QByteArrayView bytes);
// Parses decoded text; nullopt when it has fewer than three lines. The file name is left empty.
std::optional<WordBook> ParseWordBook(QStringView text);
// Splits one word line into a word; nullopt unless it gives exactly seven fields.
std::optional<WordEntry> ParseWordLine(QStringView line);
// The seven fields of a word line as they stand in the file ("#$22" and "#$0D" still in place); false unless the
// line gives exactly seven fields. The views point into the line, or into `storage` for a line that is not in the
// form the program writes (doubled quotes, unquoted fields).
using StoredWordFields = std::array<QStringView, WordFieldCount>;
bool SplitWordLine(QStringView line, StoredWordFields &fields, QStringList &storage);
// Every line break of a typed text (CR LF, a lone CR or LF, the paragraph and line separators of text widgets)
// as the stored "#$0D", so that a note typed on any platform keeps its lines.
QString StoredLineBreaks(const QString &text);
// A text as the file stores it in fields 1 to 6: line breaks as "#$0D" and double quotes as "#$22".
QString StoredFieldText(const QString &text);
// The lines of a word book file's bytes that a rewrite would lose: word lines the reader skips (empty lines aside)
// and, as one more, any text after a NUL.
int CountSkippedWordLines(QByteArrayView bytes);
// The summary of a word book file's bytes, without splitting its word lines; nullopt under three lines.
std::optional<WordBookSummary> ParseWordBookSummary(QByteArrayView bytes);
// One word as its file line (without the line end).
QString FormatWordLine(const WordEntry &word);
// The whole file: mark, header lines and word lines, CR LF after every line.
QByteArray EncodeWordBook(const WordBook &book);

// --- Files ---------------------------------------------------------------------------------------------------

// Reads folder/fileName; nullopt when the file does not exist, cannot be read or has fewer than three lines.
std::optional<WordBook> ReadWordBook(const QString &folder, const QString &fileName);
std::optional<WordBookSummary> ReadWordBookSummary(const QString &folder, const QString &fileName);
// Writes the whole book to a path, replacing the file atomically; false (with the reason) when that failed.
[[nodiscard]] bool WriteWordBookFile(const QString &path, const WordBook &book, QString *error = nullptr);
// Writes book.fileName in the current word book folder. A book without a file name is not written (true).
// A failure is told to the user; the book in memory is not touched either way. Before the first rewrite of a file
// in a run, a file with lines the reader skipped is copied into the backup folder and the user is told; when that
// copy fails, the file is not rewritten. `backupChecked` holds the files already looked at in this run.
[[nodiscard]] bool WriteWordBook(const DataFolders &folders, Platform &platform, QSet<QString> &backupChecked,
                                 const WordBook &book);
// A new word book of the three header lines only; false (with the reason) when it could not be written.
[[nodiscard]] bool CreateWordBookFile(const QString &path, const QString &title, const QString &group,
                                      const QString &soundFolder, QString *error = nullptr);

// The message shown when a word book file could not be written.
QString WordBookWriteFailedMessage(const QString &path, const QString &reason);
// The messages about the copy of a file with skipped lines.
QString WordBookBackupMessage(const QString &path, int lines, const QString &copy);
QString WordBookBackupFailedMessage(const QString &path, int lines, const QString &reason);

} // namespace varnix
