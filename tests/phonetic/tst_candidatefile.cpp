// Candidate files: the keyboard key order, the header and its defaults, the editor's grid for each trigger mode,
// merging a file's rows into a grid (also across a change of mode), and writing the file back.

#include "core/TextCodec.h"
#include "phonetic/CandidateFile.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// Linear search for the first row whose key equals key; returns a pointer into grid, or nullptr
// when no row has it, so callers dereference it only for keys known to be present and only while
// the grid is not resized.
const CandidateRow *rowFor(const CandidateGrid &grid, const QString &key) {
    for (const CandidateRow &row : grid)
        if (row.key == key)
            return &row;
    return nullptr;
}

// The grid's rows with candidates, as "key:c1 c2 …" (trailing empty fields left out).
QStringList filled(const CandidateGrid &grid) {
    QStringList out;
    for (const CandidateRow &row : grid) {
        // Rows with no candidates are skipped entirely, so a freshly built grid gives an empty
        // list.
        if (!row.hasCandidates())
            continue;
        QStringList codes(row.candidates.begin(), row.candidates.end());
        // Only trailing empties go. Empty fields in the middle stay and each adds a space when
        // joined: 0074, 03b8, six empty fields and 0288 give "0074 03b8", then seven spaces, then
        // "0288".
        while (!codes.isEmpty() && codes.last().isEmpty())
            codes.removeLast();
        out << row.key + u':' + codes.join(u' ');
    }
    // Entries follow the grid's own row order, so expected lists are written in keyboard order,
    // not file order.
    return out;
}

} // namespace

// QtTest runs each slot that has a matching _data slot once per row added there, and the slot
// reads that row's columns with QFETCH.
class TestCandidateFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyboardKeyOrder();
    void header_data();
    void header();
    void defaultPairing_data();
    void defaultPairing();
    void keyCharacters_data();
    void keyCharacters();
    void buildGrid_data();
    void buildGrid();
    void merge_data();
    void merge();
    void switchingCaseCarriesCandidatesOver();
    void writeAndReadBack();
    void writeKeepsEncodingAndReportsFailure();
    void rowsWithCandidates();
};

void TestCandidateFile::keyboardKeyOrder() {
    const auto &keys = KeyboardKeyOrder();
    QString shifted, unshifted;
    // Index 9 of the shifted half holds 0, a key with no shifted character; it is shown as a
    // middle dot so the gap appears in the compared string.
    for (int i = 0; i < ShiftedKeyCount; ++i)
        shifted += keys[size_t(i)] ? QChar(keys[size_t(i)]) : QChar(u'·');
    for (int i = ShiftedKeyCount; i < KeyboardKeyCount; ++i)
        unshifted += QChar(keys[size_t(i)]);
    // The shifted half has 48 entries (rows of 13, 12, 12 and 11) and the unshifted half 47 (13,
    // 12, 12 and 10), so the whole order has 95 entries.
    QCOMPARE(shifted, u"!\"#$%&'()·=~|QWERTYUIOP`{ASDFGHJKL+*}ZXCVBNM<>?_"_s);
    QCOMPARE(unshifted, u"1234567890-^\\qwertyuiop@[asdfghjkl;:]zxcvbnm,./"_s);
    QCOMPARE(keys[9], char16_t(0));

    // Rows of 13, 12, 12 and the rest, in both halves.
    const QList<std::pair<int, KeyPosition>> places = {{0, {true, 0, 0}},   {12, {true, 0, 12}}, {13, {true, 1, 0}},
                                                       {37, {true, 3, 0}},  {47, {true, 3, 10}}, {48, {false, 0, 0}},
                                                       {61, {false, 1, 0}}, {94, {false, 3, 9}}};
    // Positions restart at row 0 in the unshifted half: index 48 is its first key and 61 = 48 + 13
    // begins its second row, while 47 = 37 + 10 is the eleventh key of the shifted fourth row.
    for (const auto &[index, expected] : places) {
        const KeyPosition p = KeyPositionOf(index);
        QCOMPARE(p.shifted, expected.shifted);
        QCOMPARE(p.row, expected.row);
        QCOMPARE(p.column, expected.column);
    }
}

void TestCandidateFile::header_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("mode");
    // A header is the first line, a quoted database name then the mode; blanks after the comma are
    // dropped, and a line with any other field count, or no line at all, gives two empty strings.
    QTest::newRow("plain") << QStringList{u"\"DBPhonet.csv\",Alphabet_Upper"_s} << u"DBPhonet.csv"_s
                           << u"Alphabet_Upper"_s;
    QTest::newRow("blank after comma") << QStringList{u"\"DBPhonet.csv\", Alphabet_Upper"_s} << u"DBPhonet.csv"_s
                                       << u"Alphabet_Upper"_s;
    QTest::newRow("empty database") << QStringList{u"\"\",Alphabet_Upper"_s} << QString() << u"Alphabet_Upper"_s;
    QTest::newRow("three fields") << QStringList{u"\"DBPhonet.csv\",Alphabet,Upper"_s} << QString() << QString();
    QTest::newRow("a row first") << QStringList{u"\"A\",0250,,,,,,,,"_s} << QString() << QString();
    QTest::newRow("no lines") << QStringList{} << QString() << QString();
}

void TestCandidateFile::header() {
    QFETCH(QStringList, lines);
    QFETCH(QString, database);
    QFETCH(QString, mode);
    QCOMPARE(CandidateHeaderFromLines(lines), std::make_pair(database, mode));

    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(u"CandX.csv"_s), JoinLines(lines).toUtf8()));
    QCOMPARE(ReadCandidateHeader(dir.path(), u"CandX.csv"_s), std::make_pair(database, mode));
    // The same lines also go through a file on disk, and a file that does not exist yields two
    // empty strings rather than a failure.
    QCOMPARE(ReadCandidateHeader(dir.path(), u"CandMissing.csv"_s), std::make_pair(QString(), QString()));
}

void TestCandidateFile::defaultPairing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("mode");
    QTest::newRow("thai") << u"CandThai.csv"_s << u"DBThai.csv"_s << u"Alphabet_Lower"_s;
    QTest::newRow("thai 2") << u"CandThai2.csv"_s << u"DBThai.csv"_s << u"Alphabet_Lower"_s;
    QTest::newRow("all") << u"CandAll.csv"_s << u"DBPhonet.csv"_s << u"Alphabet_Upper"_s;
    QTest::newRow("other") << u"CandPhonetKo.csv"_s << QString() << u"Alphabet_Lower"_s;
    // Only the exact names CandThai.csv, CandThai2.csv and CandAll.csv have a database; any other
    // name, including candall.csv in other letter case, gets no database and Alphabet_Lower.
    QTest::newRow("case matters") << u"candall.csv"_s << QString() << u"Alphabet_Lower"_s;
}

void TestCandidateFile::defaultPairing() {
    QFETCH(QString, file);
    QFETCH(QString, database);
    QFETCH(QString, mode);
    QCOMPARE(DefaultCandidatePairing(file), std::make_pair(database, mode));
}

void TestCandidateFile::keyCharacters_data() {
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<int>("character");
    QTest::newRow("letter") << u"a"_s << int(u'a');
    // Four hex digits, in either case, are read as a character code; other four-character text
    // gives 0, longer text gives its first character, and empty text gives 0.
    QTest::newRow("double quote by code") << u"0022"_s << int(u'"');
    QTest::newRow("any key by code") << u"0041"_s << int(u'A');
    QTest::newRow("lower-case code") << u"00e9"_s << 0xE9;
    QTest::newRow("four characters, not hex") << u"wxyz"_s << 0;
    QTest::newRow("longer text: first character") << u"ab"_s << int(u'a');
    QTest::newRow("empty") << QString() << 0;
}

void TestCandidateFile::keyCharacters() {
    QFETCH(QString, keyText);
    QFETCH(int, character);
    QCOMPARE(int(CandidateKeyCharacter(keyText)), character);
    // Only the double quote is checked the other way round: it is written as its code 0022, the
    // form the grid's rows use for that key.
    if (character == u'"')
        QCOMPARE(CandidateKeyText(QChar(u'"')), keyText);
}

void TestCandidateFile::buildGrid_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Lower mode offers 68 of the 94 real keys, with the 26 upper-case letters left out, and the
    // double-quote key appears as "0022", never as the bare character; upper mode drops the
    // lower-case letters instead, and Alphabet_Both or any unknown mode keeps all 94.
    QTest::newRow("lower") << u"Alphabet_Lower"_s << 68 << QStringList{u"a"_s, u"0022"_s, u"1"_s, u"_"_s}
                           << QStringList{u"A"_s, u"\""_s, u"Z"_s};
    QTest::newRow("upper") << u"Alphabet_Upper"_s << 68 << QStringList{u"A"_s, u"0022"_s, u"0"_s, u"/"_s}
                           << QStringList{u"a"_s, u"z"_s};
    QTest::newRow("both") << u"Alphabet_Both"_s << 94 << QStringList{u"a"_s, u"A"_s, u"0022"_s} << QStringList{};
    QTest::newRow("unknown mode offers every key") << u"Thai"_s << 94 << QStringList{u"a"_s, u"A"_s} << QStringList{};
}

void TestCandidateFile::buildGrid() {
    QFETCH(QString, mode);
    QFETCH(int, rows);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const CandidateGrid grid = BuildCandidateGrid(mode);
    QCOMPARE(grid.size(), rows);
    for (const QString &key : present)
        QVERIFY2(rowFor(grid, key), qPrintable(key));
    for (const QString &key : absent)
        QVERIFY2(!rowFor(grid, key), qPrintable(key));
    // A built grid never has candidates in any row.
    for (const CandidateRow &row : grid)
        QVERIFY(!row.hasCandidates());
    // Keyboard order: the shifted half first.
    QCOMPARE(grid.first().key, u"!"_s);
    QCOMPARE(grid.last().key, u"/"_s);
}

void TestCandidateFile::merge_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("lines");
    // In Alphabet_Upper and Alphabet_Lower modes a key letter A–Z is folded to the grid's case,
    // and a later row for the same key replaces all nine candidates of an earlier one (e then E
    // leave only 0259 025B), while a row with no candidates leaves the earlier ones; Alphabet_Both
    // and unknown modes fold nothing.
    QTest::addColumn<QStringList>("expected");
    const QString header = u"\"DBPhonet.csv\",Alphabet_Upper"_s;
    QTest::newRow("lower-case row into upper grid")
        << u"Alphabet_Upper"_s << QStringList{header, u"\"a\",0250,,,,,,,,"_s} << QStringList{u"A:0250"_s};
    QTest::newRow("lower-case row into both grid")
        << u"Alphabet_Both"_s << QStringList{u"\"a\",0250,,,,,,,,"_s} << QStringList{u"a:0250"_s};
    QTest::newRow("upper-case row into lower grid")
        << u"Alphabet_Lower"_s << QStringList{u"\"Q\",0071,0294,,,,,,,"_s} << QStringList{u"q:0071 0294"_s};
    QTest::newRow("both cases: the later row wins")
        << u"Alphabet_Lower"_s << QStringList{u"\"e\",0065,,,,,,,,"_s, u"\"E\",0259,025B,,,,,,,"_s}
        << QStringList{u"e:0259 025B"_s};
    QTest::newRow("unknown mode keeps both cases apart")
        << u"Thai"_s << QStringList{u"\"a\",0250,,,,,,,,"_s, u"\"A\",0041,,,,,,,,"_s}
        << QStringList{u"A:0041"_s, u"a:0250"_s};
    QTest::newRow("double-quote key by code")
        << u"Alphabet_Lower"_s << QStringList{u"\"0022\",02C8,,,,,,,,"_s, u"\"\"\"\",02CC,,,,,,,,"_s}
        << QStringList{u"0022:02C8"_s};
    QTest::newRow("row without candidates changes nothing")
        << u"Alphabet_Lower"_s << QStringList{u"\"s\",0283,,,,,,,,"_s, u"\"s\",,,,,,,,,"_s} << QStringList{u"s:0283"_s};
    QTest::newRow("only A-Z change case")
        << u"Alphabet_Lower"_s << QStringList{u"\"\u017F\",0283,,,,,,,,"_s, u"\"\u212A\",004B,,,,,,,,"_s}
        << QStringList{};
    QTest::newRow("key not on the keyboard is dropped")
        << u"Alphabet_Both"_s << QStringList{u"\"é\",0259,,,,,,,,"_s} << QStringList{};
    QTest::newRow("nine or eleven fields are skipped")
        << u"Alphabet_Lower"_s << QStringList{u"\"a\",0250,,,,,,,"_s, u"\"b\",0062,,,,,,,,,"_s} << QStringList{};
    QTest::newRow("fields kept as read") << u"Alphabet_Lower"_s << QStringList{u"\"t\", 0074 , 03b8,,,,,,,0288"_s}
                                         << QStringList{u"t:0074 03b8       0288"_s};
}

void TestCandidateFile::merge() {
    QFETCH(QString, mode);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    CandidateGrid grid = BuildCandidateGrid(mode);
    // The size is kept to show that merging never adds or removes rows, even for keys the grid
    // lacks.
    const qsizetype size = grid.size();
    MergeCandidateRows(grid, lines, mode);
    QCOMPARE(grid.size(), size);
    QCOMPARE(filled(grid), expected);
}

void TestCandidateFile::switchingCaseCarriesCandidatesOver() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CandTest.csv"_s);
    // The file is in upper mode, with the keys A and M plus the apostrophe and the double quote
    // given by its code.
    QVERIFY(writeBytes(path, "\"DBPhonet.csv\",Alphabet_Upper\r\n"
                             "\"A\",0061,0251,0250,,,,,,\r\n"
                             "\"'\",02C8,02CC,,,,,,,\r\n"
                             "\"0022\",02BA,,,,,,,,\r\n"
                             "\"M\",006D,0271,,,,,,,\r\n"));
    // The editor's property change: written in the new mode, then read again.
    std::optional<TextFileLines> file = ReadCandidateLines(dir.path(), u"CandTest.csv"_s);
    QVERIFY(file.has_value());
    CandidateGrid upper = BuildCandidateGrid(AlphabetUpperText);
    MergeCandidateRows(upper, file->lines, AlphabetUpperText);
    // The upper grid is written under an Alphabet_Lower header; its rows keep their upper-case
    // keys, and the next read in lower mode folds A to a and M to m.
    QVERIFY(WriteCandidateFile(path, u"DBPhonet.csv"_s, AlphabetLowerText, upper));

    file = ReadCandidateLines(dir.path(), u"CandTest.csv"_s);
    QVERIFY(file.has_value());
    QCOMPARE(CandidateHeaderFromLines(file->lines), std::make_pair(u"DBPhonet.csv"_s, AlphabetLowerText));
    CandidateGrid lower = BuildCandidateGrid(AlphabetLowerText);
    MergeCandidateRows(lower, file->lines, AlphabetLowerText);
    // The double quote and the apostrophe are in the shifted half, so they come before the
    // lower-case letters of the unshifted half; non-letter keys keep their candidates unchanged.
    QCOMPARE(filled(lower), (QStringList{u"0022:02BA"_s, u"':02C8 02CC"_s, u"a:0061 0251 0250"_s, u"m:006D 0271"_s}));

    // And back to upper case.
    QVERIFY(WriteCandidateFile(path, u"DBPhonet.csv"_s, AlphabetUpperText, lower));
    file = ReadCandidateLines(dir.path(), u"CandTest.csv"_s);
    CandidateGrid again = BuildCandidateGrid(AlphabetUpperText);
    MergeCandidateRows(again, file->lines, AlphabetUpperText);
    // Going back, the lower-case rows fold to A and M again, and no candidate is lost in either
    // direction.
    QCOMPARE(filled(again), (QStringList{u"0022:02BA"_s, u"':02C8 02CC"_s, u"A:0061 0251 0250"_s, u"M:006D 0271"_s}));
}

void TestCandidateFile::writeAndReadBack() {
    QTemporaryDir dir;
    CandidateGrid grid = BuildCandidateGrid(AlphabetUpperText);
    const QStringList source = {u"\"A\",0250,00E6,0251,,,,,,"_s, u"\"0022\",02C8,,,,,,,,"_s};
    MergeCandidateRows(grid, source, AlphabetUpperText);
    const QString path = dir.filePath(u"CandOut.csv"_s);
    // The writer ends every line with CR LF, quotes the database and each key, leaves a plain mode
    // unquoted, and pads each row to nine candidate fields.
    QVERIFY(WriteCandidateFile(path, u"DBPhonet.csv"_s, AlphabetUpperText, grid));
    // Keyboard order: the double-quote key comes before the letters; rows without candidates are left out.
    QCOMPARE(readBytes(path), QByteArray("\"DBPhonet.csv\",Alphabet_Upper\r\n"
                                         "\"0022\",02C8,,,,,,,,\r\n"
                                         "\"A\",0250,00E6,0251,,,,,,\r\n"));

    // A database name with a quote and a mode text with a comma survive the next read.
    const QString database = u"DB \"new\".csv"_s;
    const QString mode = u"Thai, custom"_s;
    // grid[0] is the "!" row, the first in keyboard order, which had no candidates before.
    grid[0].candidates[0] = u"a,b"_s; // a field that is not a code, as a file may hold
    QVERIFY(WriteCandidateFile(path, database, mode, grid));
    const std::optional<TextFileLines> back = ReadCandidateLines(dir.path(), u"CandOut.csv"_s);
    QVERIFY(back.has_value());
    // The header comes back unchanged, so the writer protects both the quote in the name and the
    // comma in the mode.
    QCOMPARE(CandidateHeaderFromLines(back->lines), std::make_pair(database, mode));
    // "Thai, custom" is no known mode, so this grid keeps all 94 keys with both cases apart.
    CandidateGrid reread = BuildCandidateGrid(mode);
    MergeCandidateRows(reread, back->lines, mode);
    // The comma inside "a,b" survives as part of one field, and the A row's other fields are
    // unaffected by it.
    QCOMPARE(rowFor(reread, u"!"_s)->candidates[0], u"a,b"_s);
    QCOMPARE(rowFor(reread, u"A"_s)->candidates[1], u"00E6"_s);

    QVERIFY(WriteEmptyCandidateFile(path, u"DBThai.csv"_s, AlphabetBothText));
    // An empty candidate file is the header line alone.
    QCOMPARE(readBytes(path), QByteArray("\"DBThai.csv\",Alphabet_Both\r\n"));
}

void TestCandidateFile::writeKeepsEncodingAndReportsFailure() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"CandJ.csv"_s);
    // The file starts out in code page 932; encode returns an optional, which is dereferenced
    // here.
    QVERIFY(writeBytes(path, *CodePage::encode(932, u"\"DB記号.csv\",Alphabet_Lower\r\n\"a\",0250,,,,,,,,\r\n"_s)));
    std::optional<TextFileLines> file = ReadCandidateLines(dir.path(), u"CandJ.csv"_s);
    QVERIFY(file.has_value());
    // Reading detects the code page from the bytes themselves.
    QCOMPARE(file->encoding, TextEncoding::Cp932);
    CandidateGrid grid = BuildCandidateGrid(AlphabetLowerText);
    MergeCandidateRows(grid, file->lines, AlphabetLowerText);
    TextEncoding encoding = file->encoding;
    const auto [database, mode] = CandidateHeaderFromLines(file->lines);
    // The encoding pointer carries the file's encoding in and the encoding used back out; text
    // that fits code page 932 stays in it, and the written bytes decode to the same lines.
    QVERIFY(WriteCandidateFile(path, database, mode, grid, &encoding));
    QCOMPARE(encoding, TextEncoding::Cp932);
    QCOMPARE(Decode8BitText(readBytes(path)).text, u"\"DB記号.csv\",Alphabet_Lower\r\n\"a\",0250,,,,,,,,\r\n"_s);

    // A database name outside code page 932 turns the file into UTF-8 with a BOM.
    QVERIFY(WriteCandidateFile(path, u"DB한글.csv"_s, mode, grid, &encoding));
    QCOMPARE(encoding, TextEncoding::Utf8Bom);
    QCOMPARE(ReadCandidateHeader(dir.path(), u"CandJ.csv"_s).first, u"DB한글.csv"_s);

    QString error;
    // A folder that does not exist makes the write fail and fills the error text; the encoding
    // pointer may be null.
    QVERIFY(!WriteCandidateFile(dir.filePath(u"missing/CandJ.csv"_s), database, mode, grid, nullptr, &error));
    QVERIFY(!error.isEmpty());
    // WriteEmptyCandidateFile reports the same failure through its return value.
    QVERIFY(!WriteEmptyCandidateFile(dir.filePath(u"missing/CandK.csv"_s), database, mode));
}

void TestCandidateFile::rowsWithCandidates() {
    // The header is skipped, and both the x row with no candidates and the a row with only two
    // fields are left out.
    const QStringList lines = {u"\"DBPhonet.csv\",Alphabet_Lower"_s, u"\"z\",007A,,,,,,,,"_s, u"\"x\",,,,,,,,,"_s,
                               u"\"<\",2329,,,,,,,,"_s, u"\"a\",0250"_s};
    const QList<CandidateRow> rows = CandidateRowsWithCandidates(lines);
    // The remaining rows keep file order, z before <, not keyboard order.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].key, u"z"_s);
    QCOMPARE(rows[1].key, u"<"_s);
    QCOMPARE(rows[1].candidates[0], u"2329"_s);
}

QTEST_GUILESS_MAIN(TestCandidateFile)
#include "tst_candidatefile.moc"
