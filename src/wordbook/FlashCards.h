#pragma once
// Exchange with flash-card programs. A word book goes out as a UTF-8 text file of tab-separated fields with the
// header lines those programs read:
//   #separator:tab
//   #html:false
//   #deck:<the book's title>
//   #tags column:8
//   #columns:韓国語<TAB>発音記号<TAB>発音カナ<TAB>日本語<TAB>備考<TAB>音声ファイル<TAB>文字色<TAB>タグ
// then one line per word: its seven fields and the book's group as the tag. A field holding a tab, a double
// quote or a line break is quoted ("…", a quote doubled); a note's line breaks are real line breaks, since the
// file declares no HTML.
//
// Such a file, or any tab-, comma- or semicolon-separated file (a mark, CR LF or LF, quoted fields, a header or
// none), comes in as a new word book: the columns are read as they stand and a field mapping says which column
// fills which field of a word. A book exported and read back with the mapping the file itself suggests is the
// same book.

#include "wordbook/WordBookFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace varnix {

// The names of a word's seven fields as the exported file's columns, and of the tag column.
QString WordFieldName(int field);
QString TagsColumnName();

QByteArray ExportFlashCards(const WordBook &book);
// Writes the export of the book to a path, atomically; false (with the reason) when that failed.
bool WriteFlashCardFile(const QString &path, const WordBook &book, QString *error = nullptr);

// A flash-card file as read: its header lines and its records, every field as plain text with real line breaks.
struct FlashCardTable {
    QChar separator = u'\t';
    bool html = false;
    QStringList columnNames; // "#columns:"; empty when the file names none
    int tagsColumn = -1;     // "#tags column:" (counted from 0); -1 when none is named
    QString deck;            // "#deck:"
    QList<QStringList> rows;
    // The widest record, or the number of names.
    int columnCount() const;
    // "1: 韓国語" or "1" for a column without a name.
    QString columnCaption(int column) const;
};

// Reads the bytes of a flash-card file: a mark selects UTF-8 or UTF-16, bytes without one are UTF-8 when they
// are valid UTF-8 and code page 932 otherwise. Never fails: what cannot be read gives fewer records.
FlashCardTable ParseFlashCards(QByteArrayView bytes);
// nullopt when the file cannot be read.
std::optional<FlashCardTable> ReadFlashCardFile(const QString &path);
// The first record taken as the column names: for a file whose first line names its columns without "#columns:".
FlashCardTable WithFirstRowAsNames(FlashCardTable table);

// Which column fills each field of a word (-1: the field stays empty), and which column holds the tags.
struct FieldMapping {
    std::array<int, WordFieldCount> columns{-1, -1, -1, -1, -1, -1, -1};
    int tagsColumn = -1;
    bool operator==(const FieldMapping &) const = default;
};

// The mapping the file suggests: columns named as this program names them (or as flash-card programs commonly
// do: Front, Back, Notes, Tags …); without names, the first column is the Korean word and the second the
// Japanese meaning.
FieldMapping GuessFieldMapping(const FlashCardTable &table);
// The group the tags give: the tag text most rows carry (the first one seen on a tie); empty without tags.
QString GroupFromTags(const FlashCardTable &table, int tagsColumn);
// The title the file suggests: its deck's name, else the file's base name.
QString SuggestedTitle(const FlashCardTable &table, const QString &filePath);

// The word book the records make under the mapping. Line breaks are held as "#$0D"; a sound field is reduced to
// its bare file name ("[sound:a.mp3]" gives "a.mp3"); a colour that is not "#" and six hexadecimal digits is
// dropped. The file name is left empty.
WordBook ImportFlashCards(const FlashCardTable &table, const FieldMapping &mapping, const QString &title,
                          const QString &group);

// A file name for a new word book of this title in the folder, not yet taken there: the title with the
// characters a file name cannot hold replaced, ".utx", and " (2)", " (3)" … before it when needed.
QString FreeWordBookFileName(const QString &folder, const QString &title);

} // namespace varnix
