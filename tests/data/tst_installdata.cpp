// The installation's data (data/dist) read with the program's own readers: the kanji and Hanja tables and the
// Hanja list files, the notes, the group names and the help pages. The phonetic tables and the sample word books
// are checked by the tests of their own readers.

#include "core/TextCodec.h"
#include "hangul/KanjiHanja.h"
#include "hangul/SyllableTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {
const QString kDist = QStringLiteral(VARNIX_DIST_DIR);
const QString kTbl = kDist + u"/Tbl"_s;

bool isHangulSyllable(QChar c) {
    return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
}
bool isHanja(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0x3400 && u <= 0x4DBF);
}
} // namespace

class TestInstallData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tableFilesAreUtf16WithBom();
    void kanjiTableLines();
    void hanjaTableLines();
    void everyHanjaHasItsPairFile();
    void everyKeySyllableHasItsPairFile();
    void joyoKanjiHaveHanja();
    void commonWords_data();
    void commonWords();
    void notesAreReadableRtf();
    void groupNames();
    void helpPagesLinkToExistingFiles();
};

void TestInstallData::tableFilesAreUtf16WithBom() {
    QStringList files = QDir(kTbl).entryList({u"Hkan*.txt"_s}, QDir::Files);
    files << u"1234kankan.txt"_s << u"hankan.txt"_s;
    for (const QString &name : files) {
        QFile file(kTbl + u'/' + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith("\xFF\xFE"), qPrintable(name));
        QVERIFY2(bytes.size() % 2 == 0, qPrintable(name));
        QVERIFY2(bytes.endsWith(QByteArray("\r\0\n\0", 4)), qPrintable(name));
    }
}

void TestInstallData::kanjiTableLines() {
    const auto text = ReadUtf16File(kTbl + u"/1234kankan.txt"_s);
    QVERIFY(text);
    const QStringList lines = SplitLines(*text);
    QVERIFY(lines.size() > 4000);
    // Every line is an entry (two characters: kanji, Hanja).
    for (const QString &line : lines)
        QVERIFY2(line.size() == 2, qPrintable(line));
    const auto table = ReadKanjiTable(kTbl);
    QVERIFY(table);
    // Every Hanja the kanji table gives has a reading.
    const auto readings = ReadHanjaReadingTable(kTbl);
    QVERIFY(readings);
    for (auto it = table->hanjaOf.cbegin(); it != table->hanjaOf.cend(); ++it)
        for (QChar h : it.value())
            QVERIFY2(readings->readingsOf.contains(h), qPrintable(QString(it.key()) + u" → "_s + h));
}

void TestInstallData::hanjaTableLines() {
    const auto text = ReadUtf16File(kTbl + u"/hankan.txt"_s);
    QVERIFY(text);
    const QStringList lines = SplitLines(*text);
    QChar previous;
    for (const QString &line : lines) {
        QVERIFY2(line.size() >= 2, qPrintable(line));
        QVERIFY2(isHangulSyllable(line[0]), qPrintable(line));
        for (QChar c : line.mid(1))
            QVERIFY2(isHanja(c), qPrintable(line));
        // Readings stand in Hangul syllable order.
        QVERIFY2(previous.isNull() || previous < line[0], qPrintable(line));
        previous = line[0];
    }
    const auto table = ReadHanjaReadingTable(kTbl);
    QVERIFY(table);
    QVERIFY(table->readingsOf.size() >= 4888); // every KS X 1001 Hanja
}

void TestInstallData::everyHanjaHasItsPairFile() {
    const auto table = ReadHanjaReadingTable(kTbl);
    QVERIFY(table);
    QHash<QString, QString> sequences;
    for (const auto &[reading, hanja] : table->entries) {
        int initial = -1, medial = -1, final = -1;
        QVERIFY(DecomposeSyllable(reading, initial, medial, final));
        const QString file = HanjaListFile(initial, medial);
        if (!sequences.contains(file))
            sequences.insert(file, ReadHanjaListSequence(kTbl, file));
        const QString &sequence = sequences[file];
        QVERIFY2(!sequence.isEmpty(), qPrintable(file));
        // The corner shows two pages of 100 characters; what a pair file lists starts with its readings in
        // order, each before its Hanja.
        QVERIFY2(sequence.size() <= 200, qPrintable(file));
        const qsizetype at = sequence.indexOf(reading);
        if (at < 0) {
            QVERIFY2(sequence.size() >= 190, qPrintable(file + u": "_s + reading)); // only a full file omits one
            continue;
        }
        QVERIFY2(at + 1 < sequence.size() && isHanja(sequence[at + 1]), qPrintable(file + u": "_s + reading));
    }
}

void TestInstallData::everyKeySyllableHasItsPairFile() {
    int keys = 0;
    for (int i = 0; i < 19; ++i) {
        for (int m = 0; m < 21; ++m) {
            const QString key = HanjaKey(i, m);
            if (key.isEmpty())
                continue;
            ++keys;
            // The corner pages through the pair's file; every key syllable has one.
            const QString sequence = ReadHanjaListSequence(kTbl, HanjaListFile(i, m));
            QVERIFY2(!sequence.isEmpty(), qPrintable(HanjaListFile(i, m)));
        }
    }
    QCOMPARE(keys, 151);
}

void TestInstallData::joyoKanjiHaveHanja() {
    // The jōyō list from Unihan (an independent source: the generator is not involved here).
    const QString unihan = u"/usr/share/unicode/Unihan_OtherMappings.txt.bz2"_s;
    if (!QFileInfo::exists(unihan) || QStandardPaths::findExecutable(u"bzcat"_s).isEmpty())
        QSKIP("Unihan data (Debian's unicode-data) is not installed");
    QProcess bzcat;
    bzcat.start(u"bzcat"_s, {unihan});
    QVERIFY(bzcat.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(bzcat.readAllStandardOutput()).split(u'\n');
    const auto table = ReadKanjiTable(kTbl);
    QVERIFY(table);
    int joyo = 0;
    QStringList missing;
    for (const QString &line : lines) {
        if (!line.contains(u"\tkJoyoKanji\t"_s))
            continue;
        bool ok = false;
        const uint code = line.section(u'\t', 0, 0).mid(2).toUInt(&ok, 16);
        if (!ok || code > 0xFFFF)
            continue; // a character outside the basic plane cannot be a table line of two code units
        ++joyo;
        if (!table->hanjaOf.contains(QChar(char16_t(code))))
            missing.append(QChar(char16_t(code)));
    }
    QVERIFY(joyo > 2000);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

void TestInstallData::commonWords_data() {
    QTest::addColumn<QString>("kanji");
    QTest::addColumn<QString>("hanja");
    QTest::addColumn<QString>("hangul");
    // One Hanja with one reading per kanji.
    QTest::newRow("学校") << u"学校"_s << u"學校"_s << u"학교"_s;
    QTest::newRow("日本") << u"日本"_s << u"日本"_s << u"일본"_s;
    QTest::newRow("大学") << u"大学"_s << u"大學"_s << u"대학"_s;
    QTest::newRow("先生") << u"先生"_s << u"先生"_s << u"선생"_s;
    QTest::newRow("電話") << u"電話"_s << u"電話"_s << u"전화"_s;
    QTest::newRow("韓国") << u"韓国"_s << u"韓國"_s << u"한국"_s;
    QTest::newRow("気分") << u"気分"_s << u"氣分"_s << u"기분"_s;
    // Kanji that are KS X 1001 Hanja themselves but stand for another Hanja in Japanese: only the Hanja
    // Korean writes, so the reading is not doubled.
    QTest::newRow("万一") << u"万一"_s << u"萬一"_s << u"만일"_s;
    QTest::newRow("予約") << u"予約"_s << u"豫約"_s << u"예약"_s;
    QTest::newRow("余裕") << u"余裕"_s << u"餘裕"_s << u"여유"_s;
    QTest::newRow("芸術") << u"芸術"_s << u"藝術"_s << u"예술"_s;
    QTest::newRow("欠席") << u"欠席"_s << u"缺席"_s << u"결석"_s;
    QTest::newRow("缶詰") << u"缶詰"_s << u"罐詰"_s << u"관힐"_s;
    QTest::newRow("横浜") << u"横浜"_s << u"橫濱"_s << u"횡빈"_s;
    // Several Hanja for one kanji: between parentheses, their readings one after the other.
    QTest::newRow("円") << u"円"_s << u"(圓円)"_s << u"(원엔)"_s;
    QTest::newRow("台風") << u"台風"_s << u"(臺颱)風"_s << u"(대태)풍"_s;
    QTest::newRow("映画") << u"映画"_s << u"映(畵劃)"_s << u"영(화획)"_s;
    QTest::newRow("弁護士") << u"弁護士"_s << u"(辨辯瓣)護士"_s << u"(변변판)호사"_s;
    // A Hanja with several readings gives all of them, in the order of hankan.txt, with no separator.
    QTest::newRow("銀行") << u"銀行"_s << u"銀行"_s << u"은항행"_s;
    QTest::newRow("未来") << u"未来"_s << u"未來"_s << u"미내래"_s;
    QTest::newRow("来日") << u"来日"_s << u"來日"_s << u"내래일"_s;
    QTest::newRow("音楽") << u"音楽"_s << u"音樂"_s << u"음낙락악요"_s;
    QTest::newRow("料理") << u"料理"_s << u"料理"_s << u"료요리이"_s;
    // A kanji made in Japan takes the Hanja of the same meaning; kana pass through both steps.
    QTest::newRow("働く") << u"働く"_s << u"動く"_s << u"동く"_s;
}

void TestInstallData::commonWords() {
    QFETCH(QString, kanji);
    QFETCH(QString, hanja);
    QFETCH(QString, hangul);
    const auto kanjiTable = ReadKanjiTable(kTbl);
    const auto readings = ReadHanjaReadingTable(kTbl);
    QVERIFY(kanjiTable && readings);
    // The installation's tables give exactly these outputs; a change of the data shows here.
    const QString converted = KanjiToHanja(kanji, *kanjiTable);
    QCOMPARE(converted, hanja);
    QCOMPARE(HanjaToHangul(converted, *readings), hangul);
}

void TestInstallData::notesAreReadableRtf() {
    QFile file(kTbl + u"/kanhanplus.rtf"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    int depth = 0;
    for (char c : rtf) {
        if (c == '{')
            ++depth;
        else if (c == '}')
            --depth;
        QVERIFY(depth >= 0);
    }
    QCOMPARE(depth, 0);
    if (QStandardPaths::findExecutable(u"unrtf"_s).isEmpty())
        QSKIP("unrtf is not installed");
    QProcess unrtf;
    unrtf.start(u"unrtf"_s, {u"--html"_s, file.fileName()});
    QVERIFY(unrtf.waitForFinished(10000));
    QCOMPARE(unrtf.exitCode(), 0);
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    QVERIFY(html.contains(u"&#23416;"_s)); // 學
}

void TestInstallData::groupNames() {
    const auto file = Read8BitTextFile(kDist + u"/Sys/GroupName.txt"_s);
    QVERIFY(file);
    QVERIFY(!file->lines.isEmpty());
    QSet<QString> seen;
    for (const QString &line : file->lines) {
        QVERIFY(!line.trimmed().isEmpty());
        QVERIFY2(!seen.contains(line), qPrintable(line));
        seen.insert(line);
    }
}

void TestInstallData::helpPagesLinkToExistingFiles() {
    const QDir help(kDist + u"/Help"_s);
    QVERIFY(help.exists(u"index.html"_s));
    const QRegularExpression link(uR"((?:href|src)="([^"#:]+)(?:#[^"]*)?")"_s);
    QDirIterator it(help.path(), {u"*.html"_s}, QDir::Files);
    int pages = 0;
    while (it.hasNext()) {
        QFile page(it.next());
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        QVERIFY2(html.contains(u"charset=\"utf-8\""_s, Qt::CaseInsensitive) ||
                     html.contains(u"charset=utf-8"_s, Qt::CaseInsensitive),
                 qPrintable(page.fileName()));
        auto matches = link.globalMatch(html);
        while (matches.hasNext()) {
            const QString target = matches.next().captured(1);
            QVERIFY2(help.exists(target), qPrintable(page.fileName() + u" → "_s + target));
        }
        ++pages;
    }
    QVERIFY(pages >= 2);
}

QTEST_GUILESS_MAIN(TestInstallData)
#include "tst_installdata.moc"
