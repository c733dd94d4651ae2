#pragma once
// The kanji → Hanja → Hangul tables of the table folder (UTF-16 text, one entry per line):
//   "1234kankan.txt"  lines of exactly two characters: a Japanese kanji and a Korean Hanja for it
//   "hankan.txt"      lines of two or more characters: a Hangul reading, then the Hanja read that way
//   "Hkan<ii><mm>.txt" the Hanja of one (initial, medial) pair: readings followed by their Hanja
// and the character-by-character conversions over them.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace varnix {

// Kanji → its Hanja in file order.
struct KanjiTable {
    QHash<QChar, QString> hanjaOf;
};

// Hanja → its readings in file order.
struct HanjaReadingTable {
    QList<std::pair<QChar, QString>> entries; // (reading, Hanja read that way), in file order
    QHash<QChar, QString> readingsOf;
};

inline constexpr auto KanjiTableFile = "1234kankan.txt";
inline constexpr auto HanjaTableFile = "hankan.txt";

KanjiTable ParseKanjiTable(const QStringList &lines);
HanjaReadingTable ParseHanjaReadingTable(const QStringList &lines);
// nullopt when the file does not exist or cannot be read.
std::optional<KanjiTable> ReadKanjiTable(const QString &tableFolder);
std::optional<HanjaReadingTable> ReadHanjaReadingTable(const QString &tableFolder);

// Each kanji of the (trimmed) text becomes its Hanja: none → the kanji itself, one → that Hanja, several →
// "(" + all of them + ")".
QString KanjiToHanja(const QString &text, const KanjiTable &table);
// Each Hanja of the (trimmed) text becomes all its readings one after the other, or stays when it has none.
QString HanjaToHangul(const QString &text, const HanjaReadingTable &table);

// The characters of a Hanja list file, its lines joined without separators; empty when it is missing or the name
// is not a bare file name.
QString ReadHanjaListSequence(const QString &tableFolder, const QString &fileName);

} // namespace varnix
