// The installation's real tables: every line of the symbol databases and candidate files is a line the readers
// understand, every candidate is described in the paired database, the editor's grid keeps every row, and the
// engine finds a name for every candidate.

#include "core/Settings.h"
#include "core/TextCodec.h"
#include "core/ULib.h"
#include "phonetic/CandidateFile.h"
#include "phonetic/PhoneticEngine.h"
#include "phonetic/PhoneticKeyboard.h"
#include "phonetic/SymbolDatabase.h"
#include "tests/support/FakePlatform.h"

#include <QSet>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {
const QString kTables = QStringLiteral(VARNIX_DIST_DIR "/Tbl");
}

class TestPhoneticData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void symbolDatabases_data();
    void symbolDatabases();
    void candidateFiles_data();
    void candidateFiles();
};

void TestPhoneticData::symbolDatabases_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("script");
    QTest::newRow("DBPhonet.csv") << u"DBPhonet.csv"_s << u"発音記号"_s;
    QTest::newRow("DBKorean.csv") << u"DBKorean.csv"_s << u"ハングル"_s;
}

void TestPhoneticData::symbolDatabases() {
    QFETCH(QString, file);
    QFETCH(QString, script);
    const std::optional<TextFileLines> lines = Read8BitTextFile(kTables + u'/' + file);
    QVERIFY(lines.has_value());
    const std::optional<SymbolDatabase> db = ReadSymbolDatabase(kTables, file);
    QVERIFY(db.has_value());
    QCOMPARE(db->script, script);
    QVERIFY(!db->font.isEmpty());

    // Every line is the header, a group or a row: nothing is skipped.
    QCOMPARE(1 + db->groups.size() + db->rows.size(), lines->lines.size());
    QSet<int> groupIds;
    for (qsizetype i = 0; i < db->groups.size(); ++i) {
        // The editor takes a group's id for its position in the list.
        QCOMPARE(db->groups[i].id, int(i));
        groupIds.insert(db->groups[i].id);
    }
    QSet<QString> codes;
    for (const SymbolRow &row : db->rows) {
        QVERIFY2(row.codeIsValid(), qPrintable(row.code));
        QVERIFY2(!codes.contains(row.code), qPrintable(u"duplicate code "_s + row.code));
        codes.insert(row.code);
        QVERIFY2(groupIds.contains(row.groupId), qPrintable(row.code));
        QVERIFY2(row.symbolKind().has_value(), qPrintable(row.code));
        QVERIFY2(!row.englishName.isEmpty(), qPrintable(row.code));
        // A "#$" escape in a name is always complete.
        QString name = row.englishName;
        for (qsizetype at = name.indexOf(u"#$"); at >= 0; at = name.indexOf(u"#$", at + 1))
            QVERIFY2(IsHex4(name.mid(at + 2, 4)), qPrintable(row.englishName));
    }
    // Written back, the file is unchanged.
    QCOMPARE(SymbolDatabaseLines(*db), lines->lines);
}

void TestPhoneticData::candidateFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("CandPhonetKo.csv") << u"CandPhonetKo.csv"_s;
    QTest::newRow("CandAll.csv") << u"CandAll.csv"_s;
}

void TestPhoneticData::candidateFiles() {
    QFETCH(QString, file);
    const std::optional<TextFileLines> lines = ReadCandidateLines(kTables, file);
    QVERIFY(lines.has_value());
    const auto [database, mode] = ReadCandidateHeader(kTables, file);
    QCOMPARE(database, u"DBPhonet.csv"_s);
    QVERIFY2(TriggerModeFromText(mode) != TriggerMode::Other, qPrintable(mode));

    const std::optional<TextFileLines> dbLines = Read8BitTextFile(kTables + u'/' + database);
    QVERIFY(dbLines.has_value());
    QSet<QString> keys;
    QSet<char16_t> candidates;
    for (qsizetype i = 1; i < lines->lines.size(); ++i) {
        const QString &line = lines->lines[i];
        const QStringList fields = SplitCommaText(line);
        QVERIFY2(fields.size() == 10, qPrintable(line));
        const QString key = fields[0];
        QVERIFY2(!keys.contains(key), qPrintable(u"repeated key "_s + key));
        keys.insert(key);
        // The key is on the keyboard and offered in the file's mode.
        const QChar c(CandidateKeyCharacter(key));
        QVERIFY2(std::find(KeyboardKeyOrder().begin(), KeyboardKeyOrder().end(), c.unicode()) !=
                     KeyboardKeyOrder().end(),
                 qPrintable(key));
        QVERIFY2(ModeOffersKey(mode, c), qPrintable(key));
        QVERIFY2(!c.isDigit(), qPrintable(key));
        bool any = false;
        for (int j = 1; j < 10; ++j) {
            if (fields[j].isEmpty())
                continue;
            any = true;
            QVERIFY2(IsHex4(fields[j]), qPrintable(line));
            const QChar candidate(char16_t(HexToCode(fields[j])));
            QVERIFY2(FindSymbolRow(dbLines->lines, candidate).has_value(),
                     qPrintable(u"%1 of key %2 is not in %3"_s.arg(fields[j], key, database)));
            candidates.insert(candidate.unicode());
        }
        QVERIFY2(any, qPrintable(u"row without candidates: "_s + line));
    }

    // The editor keeps every row: merged into the mode's grid and written, the same rows come back.
    CandidateGrid grid = BuildCandidateGrid(mode);
    MergeCandidateRows(grid, lines->lines, mode);
    const QStringList written = CandidateFileLines(database, mode, grid);
    QCOMPARE(written.first(), lines->lines.first());
    QCOMPARE(QSet<QString>(written.begin() + 1, written.end()),
             QSet<QString>(lines->lines.begin() + 1, lines->lines.end()));

    // The engine: every key of the file is a trigger, and every candidate has its names.
    FakePlatform platform;
    Settings settings;
    settings.PhCandFile = file;
    settings.PhUDBFile = database;
    PhoneticEngine engine(platform, settings);
    engine.LoadPhoneticTables(kTables);
    for (const QString &key : std::as_const(keys))
        QVERIFY2(engine.IsTrigger(QChar(CandidateKeyCharacter(key))), qPrintable(key));
    QCOMPARE(engine.symbolInfoTable().size(), candidates.size());
    for (const SymbolInfo &info : engine.symbolInfoTable())
        QVERIFY(!info.japaneseName.isEmpty());

    // The keyboard tab's "一覧" finds the HTML table made for the file.
    QVERIFY(CandidateListHtmlPath(kTables, file).has_value());
}

QTEST_GUILESS_MAIN(TestPhoneticData)
#include "tst_phoneticdata.moc"
