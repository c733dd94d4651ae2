// The kanji → Hanja → Hangul conversions over small tables.

#include "core/TextCodec.h"
#include "hangul/KanjiHanja.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

// Each conversion has a data slot feeding table rows to its check; each check parses the fixed
// lines below anew, so rows share no state.
class TestKanjiHanja : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kanjiToHanja_data();
    void kanjiToHanja();
    void hanjaToHangul_data();
    void hanjaToHangul();
    void throughBothSteps();
    void filesAndMissingFiles();
};

namespace {
// A two-character line maps its first character to its second; "芸" has two such lines, and the
// other lines, of other lengths, must add no entries.
const QStringList kKanjiLines = {u"学學"_s, u"国國"_s, u"芸藝"_s, u"芸芸"_s, u"x"_s, u"長い行"_s, QString()};
// The first character is the reading and the rest its Hanja: 學 appears twice on one line yet reads
// once as 학, 行 on two lines reads 행 then 항.
const QStringList kHanjaLines = {u"학學學"_s, u"국國"_s, u"예藝"_s, u"운芸"_s, u"행行"_s, u"항行"_s, u"가"_s};
} // namespace

void TestKanjiHanja::kanjiToHanja_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hanja");
    QTest::newRow("one entry") << u"学"_s << u"學"_s;
    // Several targets come out in parentheses, in the order of the file's lines.
    QTest::newRow("two entries, file order") << u"芸"_s << u"(藝芸)"_s;
    QTest::newRow("no entry stays") << u"猫"_s << u"猫"_s;
    QTest::newRow("word") << u"学国"_s << u"學國"_s;
    QTest::newRow("blanks trimmed") << u"  国\t"_s << u"國"_s;
    QTest::newRow("empty") << u"   "_s << QString();
    // Lines of other lengths are no entries.
    QTest::newRow("long line ignored") << u"長"_s << u"長"_s;
}

void TestKanjiHanja::kanjiToHanja() {
    QFETCH(QString, text);
    QFETCH(QString, hanja);
    QCOMPARE(KanjiToHanja(text, ParseKanjiTable(kKanjiLines)), hanja);
}

void TestKanjiHanja::hanjaToHangul_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hangul");
    QTest::newRow("one reading") << u"國"_s << u"국"_s;
    QTest::newRow("listed twice on one line") << u"學"_s << u"학"_s;
    QTest::newRow("two readings in file order") << u"行"_s << u"행항"_s;
    QTest::newRow("no reading stays") << u"猫"_s << u"猫"_s;
    QTest::newRow("parentheses pass through") << u"(藝芸)"_s << u"(예운)"_s;
}

void TestKanjiHanja::hanjaToHangul() {
    QFETCH(QString, text);
    QFETCH(QString, hangul);
    QCOMPARE(HanjaToHangul(text, ParseHanjaReadingTable(kHanjaLines)), hangul);
}

void TestKanjiHanja::throughBothSteps() {
    const KanjiTable kanji = ParseKanjiTable(kKanjiLines);
    const HanjaReadingTable hanja = ParseHanjaReadingTable(kHanjaLines);
    // 学 becomes 學 then 학, 芸 becomes (藝芸) then (예운), and 猫, in neither table, passes both steps
    // unchanged.
    QCOMPARE(HanjaToHangul(KanjiToHanja(u"学芸猫"_s, kanji), hanja), u"학(예운)猫"_s);
}

// An empty folder gives no tables and an empty sequence; the files are then written as UTF-16 with
// CRLF and LF endings, and the sequence joins the lines with both endings dropped.
void TestKanjiHanja::filesAndMissingFiles() {
    QTemporaryDir dir;
    QVERIFY(!ReadKanjiTable(dir.path()));
    QVERIFY(!ReadHanjaReadingTable(dir.path()));
    QCOMPARE(ReadHanjaListSequence(dir.path(), u"Hkan0000.txt"_s), QString());
    QVERIFY(WriteUtf16File(dir.filePath(u"1234kankan.txt"_s), u"学學\r\n国國\r\n"_s));
    QVERIFY(WriteUtf16File(dir.filePath(u"Hkan0000.txt"_s), u"가佳加\r\n각各\n"_s));
    const auto table = ReadKanjiTable(dir.path());
    QVERIFY(table);
    QCOMPARE(KanjiToHanja(u"学国"_s, *table), u"學國"_s);
    QCOMPARE(ReadHanjaListSequence(dir.path(), u"Hkan0000.txt"_s), u"가佳加각各"_s);
}

QTEST_GUILESS_MAIN(TestKanjiHanja)
#include "tst_kanjihanja.moc"
