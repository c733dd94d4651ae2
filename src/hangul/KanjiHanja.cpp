/*
 * Reads the kanji and Hanja tables from the table folder as UTF-16 lines, builds lookup maps from
 * them and converts text one character at a time through those maps. The Read functions go through
 * readLines, which gives nullopt when the file cannot be read, and then through the Parse
 * functions, which also accept lines from any other source. KanjiToHanja and HanjaToHangul trim
 * the text first and keep every character that has no entry.
 */
#include "hangul/KanjiHanja.h"

#include "core/SafeFile.h"
#include "core/TextCodec.h"
#include "core/ULib.h"

#include <QSet>

namespace varnix {

namespace {
std::optional<QStringList> readLines(const QString &tableFolder, const QString &fileName) {
    const auto text = ReadUtf16File(tableFolder + u'/' + fileName);
    if (!text)
        return std::nullopt;
    return SplitLines(*text);
}
} // namespace

KanjiTable ParseKanjiTable(const QStringList &lines) {
    KanjiTable table;
    for (const QString &line : lines)
        if (line.size() == 2)
            table.hanjaOf[line[0]] += line[1];
    return table;
}

HanjaReadingTable ParseHanjaReadingTable(const QStringList &lines) {
    HanjaReadingTable table;
    for (const QString &line : lines) {
        // A line shorter than two characters has no Hanja and is skipped; entries keeps the whole
        // rest of each longer line, repeats included.
        if (line.size() < 2)
            continue;
        const QChar reading = line[0];
        const QString hanja = line.mid(1);
        table.entries.append({reading, hanja});
        // Each line that lists a Hanja gives it that line's reading once, however often the line lists it.
        QSet<QChar> seen;
        for (QChar h : hanja) {
            if (seen.contains(h))
                continue;
            seen.insert(h);
            // A Hanja listed on several lines collects each line's reading in file order, so
            // HanjaToHangul writes all of them one after the other.
            table.readingsOf[h] += reading;
        }
    }
    return table;
}

std::optional<KanjiTable> ReadKanjiTable(const QString &tableFolder) {
    const auto lines = readLines(tableFolder, QString::fromLatin1(KanjiTableFile));
    if (!lines)
        return std::nullopt;
    return ParseKanjiTable(*lines);
}

std::optional<HanjaReadingTable> ReadHanjaReadingTable(const QString &tableFolder) {
    const auto lines = readLines(tableFolder, QString::fromLatin1(HanjaTableFile));
    if (!lines)
        return std::nullopt;
    return ParseHanjaReadingTable(*lines);
}

QString KanjiToHanja(const QString &text, const KanjiTable &table) {
    QString result;
    // The loop runs over UTF-16 units, so each half of a surrogate pair is looked up on its own.
    for (QChar c : TrimBlanks(text)) {
        const QString hanja = table.hanjaOf.value(c);
        if (hanja.isEmpty())
            result += c;
        else if (hanja.size() == 1)
            result += hanja;
        else
            result += u'(' + hanja + u')';
    }
    return result;
}

QString HanjaToHangul(const QString &text, const HanjaReadingTable &table) {
    QString result;
    for (QChar c : TrimBlanks(text)) {
        const QString readings = table.readingsOf.value(c);
        result += readings.isEmpty() ? QString(c) : readings;
    }
    return result;
}

QString ReadHanjaListSequence(const QString &tableFolder, const QString &fileName) {
    // Only a bare name inside the table folder is read.
    const std::optional<QString> path = ExistingFileInFolder(tableFolder, fileName);
    if (!path)
        return QString();
    const auto text = ReadUtf16File(*path);
    // A file that exists but cannot be read gives the same empty result as a missing one.
    return text ? SplitLines(*text).join(QString()) : QString();
}

} // namespace varnix
