// Symbol databases: the header, group and row lines, reading from the table folder in any encoding, writing
// back without losing a field, the empty database, the default script and font, and the row lookup.

#include "core/TextCodec.h"
#include "core/ULib.h"
#include "phonetic/SymbolDatabase.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {} // namespace

// QtTest runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without the suffix.
class TestSymbolDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void header_data();
    void header();
    void groupsAndRows();
    void readFromTableFolder_data();
    void readFromTableFolder();
    void roundTripKeepsEveryField();
    void writeDropsInvalidCodesAndReportsFailure();
    void emptyDatabase();
    void defaultScriptAndFont_data();
    void defaultScriptAndFont();
    void findSymbolRow_data();
    void findSymbolRow();
};

// The header counts only when it is the first line and has two quoted fields. Each row gives the
// input lines, the expected script and font, and the number of symbol rows parsed.
void TestSymbolDatabase::header_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("rows");
    const QString group = u"Group,0,\"Aのグループ\""_s;
    const QString row = u"0,\"0250\",\"turned a\",\"\",\"0\",\"\""_s;
    QTest::newRow("quoted") << QStringList{u"\"発音記号\",\"Segoe UI\""_s, group, row} << u"発音記号"_s << u"Segoe UI"_s
                            << 1;
    // A blank after the comma between the two quoted fields still counts as a header.
    QTest::newRow("blank after comma") << QStringList{u"\"発音記号\", \"Segoe UI\""_s, row} << u"発音記号"_s
                                       << u"Segoe UI"_s << 1;
    // An unquoted first line is neither header nor row. Script and font stay empty, and only the
    // row after it is counted.
    QTest::newRow("unquoted: three fields") << QStringList{u"発音記号,Segoe UI"_s, row} << QString() << QString() << 1;
    // Without a header the first line is parsed as a row, so both lines count.
    QTest::newRow("first line is a row") << QStringList{row, row} << QString() << QString() << 2;
    QTest::newRow("header only on line 1")
        << QStringList{group, u"\"発音記号\",\"Segoe UI\""_s} << QString() << QString() << 0;
    // Empty input gives an empty database, not a failure.
    QTest::newRow("no lines") << QStringList{} << QString() << QString() << 0;
}

void TestSymbolDatabase::header() {
    QFETCH(QStringList, lines);
    QFETCH(QString, script);
    QFETCH(QString, font);
    QFETCH(int, rows);
    // ParseSymbolDatabase works on lines already split and decoded, so no file or encoding is
    // involved here.
    const SymbolDatabase db = ParseSymbolDatabase(lines);
    QCOMPARE(db.script, script);
    QCOMPARE(db.font, font);
    QCOMPARE(db.rows.size(), rows);
}

void TestSymbolDatabase::groupsAndRows() {
    // The lines mix every case: a row before the groups, a lower-case keyword, a quoted comma, a
    // lower-case code, a duplicated code, blank-separated fields, a short row and an empty line.
    const QStringList lines = {
        u"\"ハングル\",\"GulimChe\""_s,
        u"0,\"0250\",\"turned a\",\"中舌準広母音\",\"0\",\"韓国語のア\""_s, // rows may come before groups
        u"Group,0,\"Aのグループ\""_s,
        u"group,1,\"lower-case keyword\""_s,
        u"Group,27,\"初声, 字母\""_s,
        u"1,\"025a\",\"schwa with hook\",\"\",\"0\",\"\""_s,
        u"1,\"0254\",\"open o #$0254\",\"\",\"1\",\"注：現行の表にない\""_s,
        u"1,\"0254\",\"open o again\",\"\",\"2\",\"\""_s,
        u"27 \"1100\" \"kiyeok\" \"初声\" \"0\" \"\""_s, // blanks separate fields too
        u"1,\"0250\",\"five fields\",\"\",\"0\""_s,
        QString(),
    };
    const SymbolDatabase db = ParseSymbolDatabase(lines);
    QCOMPARE(db.script, u"ハングル"_s);
    // The charset follows the script: ハングル gives 129 here, and タイ文字 gives 222 in emptyDatabase.
    QCOMPARE(db.charset, 129);
    // The lower-case "group" line is not taken as a group, and the comma inside the quotes stays
    // part of the name.
    const QList<SymbolGroup> groups = {{0, u"Aのグループ"_s}, {27, u"初声, 字母"_s}};
    QCOMPARE(db.groups, groups);

    // Five rows result because the row with only five fields and the empty line are skipped.
    QCOMPARE(db.rows.size(), 5);
    QStringList codes, glyphs, kinds;
    QList<int> numbers, groupIds;
    for (const SymbolRow &row : db.rows) {
        codes << row.code;
        glyphs << row.glyph();
        kinds << row.kind;
        numbers << row.No;
        groupIds << row.groupId;
    }
    QCOMPARE(codes, (QStringList{u"0250"_s, u"025a"_s, u"0254"_s, u"0254"_s, u"1100"_s}));
    // A lower-case code is kept as text but is not valid: no glyph.
    QCOMPARE(glyphs, (QStringList{u"ɐ"_s, QString(), u"ɔ"_s, u"ɔ"_s, u"ᄀ"_s}));
    // The kind is kept as the text of its field, not converted to a number.
    QCOMPARE(kinds, (QStringList{u"0"_s, u"0"_s, u"1"_s, u"2"_s, u"0"_s}));
    // No is the position in read order, counted from 1, whatever the group.
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4, 5}));
    // The group id comes from the first field even when no Group line declares it, as with id 1.
    QCOMPARE(groupIds, (QList<int>{0, 1, 1, 1, 27}));
    QCOMPARE(db.rows[2].englishName, u"open o #$0254"_s); // stored raw, decoded only for display
    // symbolKind turns the kind text "1" into SymbolKind::Diacritic.
    QCOMPARE(db.rows[2].symbolKind(), std::optional<SymbolKind>(SymbolKind::Diacritic));
    // Row 2 carries a 注： note and is marked, while row 0 has an empty note and is not.
    QVERIFY(db.rows[2].isMarked());
    QVERIFY(!db.rows[0].isMarked());
    // SymbolKindTexts is indexed by kind number, and each entry starts with that number.
    QCOMPARE(SymbolKindTexts().at(2), u"2: 記号の間に置かれる記号"_s);
}

// The same content is given in four encodings, and the expected encoding is the one the reader
// reports for the bytes.
void TestSymbolDatabase::readFromTableFolder_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    const QByteArray utf8 =
        u"\"発音記号\",\"Segoe UI\"\r\n0,\"0254\",\"open o\",\"円唇後舌半広母音\",\"0\",\"\"\r\n"_s.toUtf8();
    QTest::newRow("utf-8") << utf8 << int(TextEncoding::Utf8);
    // Only the BOM prefix separates Utf8Bom from plain Utf8.
    QTest::newRow("utf-8 with BOM") << QByteArray("\xEF\xBB\xBF") + utf8 << int(TextEncoding::Utf8Bom);
    // CodePage::encode returns an optional, which is dereferenced here because every character of
    // this text is in code page 932.
    QTest::newRow("code page 932") << *CodePage::encode(932, QString::fromUtf8(utf8)) << int(TextEncoding::Cp932);
    QTest::newRow("utf-16") << EncodeUtf16LE(QString::fromUtf8(utf8)) << int(TextEncoding::Utf16LE);
}

// Each encoding is written into a fresh temporary folder and read back by its bare name.
void TestSymbolDatabase::readFromTableFolder() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(u"DBTest.csv"_s), bytes));
    const std::optional<SymbolDatabase> db = ReadSymbolDatabase(dir.path(), u"DBTest.csv"_s);
    QVERIFY(db.has_value());
    // The detected encoding is stored on the database; roundTripKeepsEveryField shows that a write
    // reuses it.
    QCOMPARE(int(db->encoding), encoding);
    QCOMPARE(db->script, u"発音記号"_s);
    QCOMPARE(db->rows.size(), 1);
    QCOMPARE(db->rows[0].japaneseName, u"円唇後舌半広母音"_s);

    // A missing file gives no database rather than an empty one.
    QVERIFY(!ReadSymbolDatabase(dir.path(), u"DBMissing.csv"_s));
    // Only bare names inside the table folder are read.
    QDir(dir.path()).mkdir(u"sub"_s);
    QVERIFY(writeBytes(dir.filePath(u"sub/DBInner.csv"_s), bytes));
    // A name with a subfolder is refused even though the file exists.
    QVERIFY(!ReadSymbolDatabase(dir.path(), u"sub/DBInner.csv"_s));
    // A ".." step out of the table folder is refused as well.
    QVERIFY(!ReadSymbolDatabase(dir.filePath(u"sub"_s), u"../DBTest.csv"_s));
    // A folder's name is refused.
    QVERIFY(!ReadSymbolDatabase(dir.path(), u"sub"_s));
}

void TestSymbolDatabase::roundTripKeepsEveryField() {
    QTemporaryDir dir;
    // The fixture is copied first so that the writes below change only the temporary copy.
    QVERIFY(
        QFile::copy(QStringLiteral(VARNIX_FIXTURES_DIR "/phonetic/DBSample932.csv"), dir.filePath(u"DBSample.csv"_s)));
    std::optional<SymbolDatabase> db = ReadSymbolDatabase(dir.path(), u"DBSample.csv"_s);
    QVERIFY(db.has_value());
    QCOMPARE(db->encoding, TextEncoding::Cp932);
    // Of the five rows, index 2 is the lower-case code 025a, and the last row holds the note
    // checked here.
    QCOMPARE(db->rows.size(), 5);
    QCOMPARE(db->rows[4].note, u"音節の前に置く"_s);

    // Nothing changed: the file is written back byte for byte, still in code page 932.
    const QByteArray before = readBytes(dir.filePath(u"DBSample.csv"_s));
    db->rows.removeAt(2); // the lower-case code, which the writer would drop anyway
    // WriteSymbolDatabase takes a non-const reference and can set the encoding on it, as the
    // second write shows, so a copy is handed over here.
    SymbolDatabase same = *db;
    QVERIFY(WriteSymbolDatabase(dir.filePath(u"DBSample.csv"_s), same));
    QCOMPARE(same.encoding, TextEncoding::Cp932);
    QByteArray expected = before;
    // The expected bytes are the original minus the removed row's code page 932 line, so the
    // header, groups, other rows and CRLF endings must all come back unchanged.
    expected.replace(*CodePage::encode(932, u"1,\"025a\",\"schwa with hook\",\"R音性\",\"0\",\"\"\r\n"_s), "");
    QCOMPARE(readBytes(dir.filePath(u"DBSample.csv"_s)), expected);

    // Quotes, commas, blanks and text outside code page 932 in every field.
    db->script = u"発音記号 \"IPA\""_s;
    db->font = u"Charis SIL, Compact"_s;
    db->groups.append({27, u"\"引用\"のグループ"_s});
    SymbolRow row;
    row.groupId = 27;
    row.code = u"0283"_s;
    // The "#$0283" escape is stored and written raw.
    row.englishName = u"esh \"long s\", #$0283"_s;
    row.japaneseName = u"無声後部歯茎摩擦音 ʃ 시"_s;
    row.kind = u"0"_s;
    // Doubled quotes and a lone quote inside the value must both survive the round trip.
    row.note = u"\"\"quoted twice\"\" and a lone \" "_s;
    db->rows.append(row);
    // Leading and trailing blanks must be kept, not trimmed.
    db->rows[0].note = u"  leading and trailing blanks  "_s;
    QVERIFY(WriteSymbolDatabase(dir.filePath(u"DBSample.csv"_s), *db));
    QCOMPARE(db->encoding, TextEncoding::Utf8Bom); // ʃ and 시 do not fit code page 932

    const std::optional<SymbolDatabase> back = ReadSymbolDatabase(dir.path(), u"DBSample.csv"_s);
    QVERIFY(back.has_value());
    QCOMPARE(back->script, db->script);
    QCOMPARE(back->font, db->font);
    QCOMPARE(back->groups, db->groups);
    QCOMPARE(back->rows.size(), db->rows.size());
    // Reading renumbers No from 1, so each expected row takes its position as No; the appended row
    // had the default No.
    for (qsizetype i = 0; i < back->rows.size(); ++i) {
        SymbolRow expectedRow = db->rows[i];
        expectedRow.No = int(i + 1);
        QCOMPARE(back->rows[i], expectedRow);
    }
    const QByteArray written = readBytes(dir.filePath(u"DBSample.csv"_s));
    QVERIFY(written.endsWith("\r\n"));
    // Quotes inside a field are doubled in the file, and the comma stays inside the field's
    // quotes.
    QVERIFY(written.contains(u"\"esh \"\"long s\"\", #$0283\""_s.toUtf8()));
}

void TestSymbolDatabase::writeDropsInvalidCodesAndReportsFailure() {
    QTemporaryDir dir;
    SymbolDatabase db;
    db.script = u"その他"_s;
    db.font = u"GulimChe"_s;
    // Only 0041 and 00E9 are four upper-case hex digits. 025a (lower case), 041 (three digits) and
    // GGGG (not hex) are dropped from the output.
    for (const QString &code : {u"0041"_s, u"025a"_s, u"041"_s, u"00E9"_s, u"GGGG"_s}) {
        SymbolRow row;
        row.code = code;
        row.englishName = code;
        db.rows.append(row);
    }
    // A line break inside a value cannot stay in a one-line record: it becomes a blank.
    db.rows[0].note = u"two\r\nlines"_s;
    const QString path = dir.filePath(u"DBOut.csv"_s);
    QVERIFY(WriteSymbolDatabase(path, db));
    // A row left at its defaults is written with group 0 and kind "0", and empty fields as "".
    // Each character of the CR LF pair becomes one blank.
    QCOMPARE(readBytes(path), QByteArray("\"\xE3\x81\x9D\xE3\x81\xAE\xE4\xBB\x96\",\"GulimChe\"\r\n"
                                         "0,\"0041\",\"0041\",\"\",\"0\",\"two  lines\"\r\n"
                                         "0,\"00E9\",\"00E9\",\"\",\"0\",\"\"\r\n"));

    QString error;
    // Writing into a folder that does not exist fails and fills the error text.
    QVERIFY(!WriteSymbolDatabase(dir.filePath(u"no/such/folder/DBOut.csv"_s), db, &error));
    QVERIFY(!error.isEmpty());
    // The empty-database writer reports the same failure for a missing folder.
    QVERIFY(!WriteEmptySymbolDatabase(dir.filePath(u"no/such/folder/DBNew.csv"_s), u"x"_s, u"y"_s, {}, &error));
}

void TestSymbolDatabase::emptyDatabase() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"DBNew.csv"_s);
    // Three extra group names are given, the middle one empty.
    QVERIFY(WriteEmptySymbolDatabase(path, u"タイ文字"_s, u"GulimChe"_s, {u"声調"_s, QString(), u"数字"_s}));
    const QStringList lines = SplitLines(QString::fromUtf8(readBytes(path)));
    // One header line, then 27 fixed groups (A to Z with ids 0 to 25, and その他 with id 26), then
    // one line per extra name with ids from 27.
    QCOMPARE(lines.size(), 1 + 27 + 3);
    QCOMPARE(lines.at(0), u"\"タイ文字\",\"GulimChe\""_s);
    QCOMPARE(lines.at(1), u"Group,0,\"Aのグループ\""_s);
    QCOMPARE(lines.at(26), u"Group,25,\"Zのグループ\""_s);
    QCOMPARE(lines.at(27), u"Group,26,\"その他\""_s);
    QCOMPARE(lines.at(28), u"Group,27,\"声調\""_s);
    // An empty name still gets a Group line with "", which keeps the ids consecutive.
    QCOMPARE(lines.at(29), u"Group,28,\"\""_s);
    QCOMPARE(lines.at(30), u"Group,29,\"数字\""_s);

    const std::optional<SymbolDatabase> db = ReadSymbolDatabase(dir.path(), u"DBNew.csv"_s);
    QVERIFY(db.has_value());
    QCOMPARE(db->groups.size(), 30);
    // Index 28 is the unnamed group, read back with an empty name.
    QCOMPARE(db->groups.at(28).name, QString());
    QVERIFY(db->rows.isEmpty());
    QCOMPARE(db->charset, 222);
    // FindSymbolRow on the lines of a database without rows finds nothing.
    QVERIFY(!FindSymbolRow(lines, QChar(u'A')));
}

// The file name alone picks the default script and font. The match is exact and case-sensitive,
// and any other name falls back to その他 with GulimChe.
void TestSymbolDatabase::defaultScriptAndFont_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("font");
    QTest::newRow("phonetic") << u"DBPhonet.csv"_s << u"発音記号"_s << u"Segoe UI"_s;
    QTest::newRow("thai") << u"DBThai.csv"_s << u"タイ文字"_s << u"GulimChe"_s;
    QTest::newRow("myanmar") << u"DBMyanmar.csv"_s << u"ミャンマー文字"_s << u"Padauk Book"_s;
    QTest::newRow("lao") << u"DBLao.csv"_s << u"ラオス文字"_s << u"DokChampa"_s;
    QTest::newRow("khmer") << u"DBKhmer.csv"_s << u"クメール文字"_s << u"Khmer OS Battambang"_s;
    QTest::newRow("russian") << u"DBRuss.csv"_s << u"キリル文字"_s << u"Times New Roman"_s;
    QTest::newRow("case matters") << u"DBphonet.csv"_s << u"その他"_s << u"GulimChe"_s;
    QTest::newRow("korean is not special") << u"DBKorean.csv"_s << u"その他"_s << u"GulimChe"_s;
}

void TestSymbolDatabase::defaultScriptAndFont() {
    QFETCH(QString, file);
    QFETCH(QString, script);
    QFETCH(QString, font);
    QCOMPARE(DefaultScriptAndFont(file), std::make_pair(script, font));
}

// In the fixture 0x0254 appears in two rows, and the lookup returns the first.
void TestSymbolDatabase::findSymbolRow_data() {
    QTest::addColumn<int>("character");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("note");
    QTest::newRow("first of two rows") << 0x0254 << true << u"open o #$0254"_s << u"円唇後舌半広母音"_s << u"0"_s
                                       << u"注：日本語「オ」より口が開く"_s;
    QTest::newRow("plain") << 0x02C8 << true << u"primary stress"_s << u"第一強勢"_s << u"2"_s << u"音節の前に置く"_s;
    // The fixture's lower-case row 025a is never matched, even by its own character.
    QTest::newRow("lower-case code never matches")
        << 0x025A << false << QString() << QString() << QString() << QString();
    QTest::newRow("absent") << 0x0041 << false << QString() << QString() << QString() << QString();
    // Character 0 shows that the header and Group lines are never returned as rows.
    QTest::newRow("header and groups are no rows") << 0 << false << QString() << QString() << QString() << QString();
}

void TestSymbolDatabase::findSymbolRow() {
    QFETCH(int, character);
    QFETCH(bool, found);
    QFETCH(QString, english);
    QFETCH(QString, japanese);
    QFETCH(QString, kind);
    QFETCH(QString, note);
    // The fixture is read as 8-bit text because it is in code page 932, and FindSymbolRow searches
    // these raw lines without building a database.
    const std::optional<TextFileLines> file =
        Read8BitTextFile(QStringLiteral(VARNIX_FIXTURES_DIR "/phonetic/DBSample932.csv"));
    QVERIFY(file.has_value());
    const std::optional<SymbolRowInfo> info = FindSymbolRow(file->lines, QChar(char16_t(character)));
    QCOMPARE(info.has_value(), found);
    if (!found)
        return;
    QCOMPARE(info->englishName, english);
    QCOMPARE(info->japaneseName, japanese);
    QCOMPARE(info->kind, kind);
    QCOMPARE(info->note, note);
    // englishName comes back raw; DecodeHexEscapes turns "#$0254" into the character itself.
    if (character == 0x0254)
        QCOMPARE(DecodeHexEscapes(info->englishName), u"open o ɔ"_s);
}

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestSymbolDatabase)
#include "tst_symboldatabase.moc"
