// The symbol library without windows: the contents of every set cell by cell, the 全 layout, the Hanja page
// split, the 組 names and classes, the code field, the cell geometry and fitted size, and the library's
// decisions on group buttons, the block list and clicks.

#include "core/DataFolders.h"
#include "core/TextCodec.h"
#include "hangul/SorelEngine.h"
#include "hangul/SymbolLibrary.h"
#include "tests/hangul/SorelFakes.h"
#include "tests/support/FakePlatform.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A set as group button (0–8) or block list entry (100 + entry).
LibraryCells setCells(int set) {
    // Set numbers below 100 are group buttons and numbers from 100 up are block list entries. For
    // example, 107 is block entry 7, the arrows, whose first cell is U+2190.
    return set >= 100 ? SymbolBlockSet(set - 100) : SymbolGroupSet(set);
}

// Counts the cells that have a character; the enabled flags are not consulted.
int filledCount(const LibraryCells &cells) {
    return int(std::count_if(cells.begin(), cells.end(), [](const LibraryCell &c) { return !c.character.isEmpty(); }));
}

// Records what the library asks of its window: counters for redraws and button releases, the last
// code caption, and every cell paint in call order as (cell, highlighted).
class FakeLibraryView : public SymbolLibraryView {
public:
    int gridRedraws = 0;
    QList<std::pair<int, bool>> paintedCells;
    int releases = 0;
    QString caption;
    int cornerRedraws = 0;
    void redrawGrid() override { ++gridRedraws; }
    void paintCell(int n, bool highlighted) override { paintedCells.append({n, highlighted}); }
    void releaseGroupButtons() override { ++releases; }
    void setCodeCaption(const QString &c) override { caption = c; }
    void redrawHanjaCorner() override { ++cornerRedraws; }
};

// A library over a temporary table folder, with the ソレル selection and a field standing in for the Hangul area.
struct Library {
    // Members are built in declaration order. The folders, the engine and the area therefore exist
    // before library takes references to them, and the engine's selection is the one the library
    // reads for its 全 pair.
    QTemporaryDir dir;
    DataFolders folders;
    FakePlatform platform;
    SorelEngine engine{platform};
    FakeSorelView palette;
    FakeField area;
    FakeLibraryView view;
    SymbolLibrary library{folders, engine.selection(), area};

    Library() {
        // The table folder is set after the library is built. Hanja list files are looked up each
        // time a page is shown, so tables written later by writeTable are found.
        folders.ActiveTableFolder = dir.path();
        engine.registerPalette(&palette, MainHost);
        library.setView(&view);
    }
    // Selecting both halves fills the palette, which emits hanjaKeyShown for the pair.
    void selectPair(int initial, int medial) {
        engine.SelectInitial(initial);
        engine.SelectMedial(medial);
    }
    // Writes the text as a UTF-16 file under the given name in the temporary table folder.
    void writeTable(const QString &name, const QString &text) { QVERIFY(WriteUtf16File(dir.filePath(name), text)); }
};

} // namespace

class TestSymbolLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setContents_data();
    void setContents();
    void setSizes_data();
    void setSizes();
    void blockClasses();
    void groupCaptionsAndBlockNames();
    void wholeSyllables();
    void hanjaPages_data();
    void hanjaPages();
    void jamoNamesAndClasses_data();
    void jamoNamesAndClasses();
    void jamoNamesFromShippedDatabase();
    void codeField_data();
    void codeField();
    void hint();
    void geometry();
    void fittedSize();
    void groupsAndBlocks();
    void clicks();
    void hanjaCornerAndPages();
    void codeButton();
    void sizeCorrection();
};

// Every range of every set, probed at its first and last cell, and cells that must stay empty between ranges.
void TestSymbolLibrary::setContents_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("cell");
    // An empty cell must also be disabled.
    QTest::addColumn<int>("code"); // 0: empty
    // Row names combine the set name and the cell, so repeated set names stay distinct in the test
    // output.
    const auto row = [](const char *name, int set, int cell, int code) {
        QTest::addRow("%s %d", name, cell) << set << cell << code;
    };
    // Cells 0 and 1 start different ranges. From cell 24 at U+2032 a run reaches U+205E at cell
    // 68, 45 cells, followed by a gap at 69.
    row("句読点", 0, 0, 0x00B7), row("句読点", 0, 1, 0x2010), row("句読点", 0, 2, 0x2012);
    row("句読点", 0, 23, 0x2027), row("句読点", 0, 24, 0x2032), row("句読点", 0, 68, 0x205E);
    row("句読点", 0, 69, 0), row("句読点", 0, 70, 0x00A6), row("句読点", 0, 72, 0x00A8);
    row("句読点", 0, 73, 0x00AB), row("句読点", 0, 79, 0x00B8), row("句読点", 0, 81, 0x00BF);
    row("句読点", 0, 82, 0), row("句読点", 0, 83, 0x2934), row("句読点", 0, 84, 0x2935), row("句読点", 0, 85, 0);
    // Ranges of 12, 12, 20 and 26 cells, plus the seven ASCII cells 92 to 98, make the 77 filled
    // cells setSizes expects.
    row("ローマ数字", 1, 0, 0x2160), row("ローマ数字", 1, 11, 0x216B), row("ローマ数字", 1, 12, 0);
    row("ローマ数字", 1, 20, 0x2170), row("ローマ数字", 1, 31, 0x217B), row("ローマ数字", 1, 40, 0x2474);
    row("ローマ数字", 1, 59, 0x2487), row("ローマ数字", 1, 60, 0x249C), row("ローマ数字", 1, 85, 0x24B5);
    row("ローマ数字", 1, 91, 0), row("ローマ数字", 1, 92, '.'), row("ローマ数字", 1, 98, '}'),
        row("ローマ数字", 1, 99, 0);
    // Set 2 has no gaps: all 100 cells are filled.
    row("丸囲み数字", 2, 19, 0x2473), row("丸囲み数字", 2, 20, 0x3251), row("丸囲み数字", 2, 34, 0x325F);
    row("丸囲み数字", 2, 35, 0x32B1), row("丸囲み数字", 2, 49, 0x32BF), row("丸囲み数字", 2, 50, 0x24F5);
    row("丸囲み数字", 2, 60, 0x2776), row("丸囲み数字", 2, 70, 0x24EB), row("丸囲み数字", 2, 80, 0x278A);
    row("丸囲み数字", 2, 90, 0x2780), row("丸囲み数字", 2, 99, 0x2789);
    row("丸囲み英字", 3, 25, 0x24CF), row("丸囲み英字", 3, 26, 0), row("丸囲み英字", 3, 40, 0x24EA);
    row("丸囲み英字", 3, 60, 0x24D0), row("丸囲み英字", 3, 85, 0x24E9);
    // Neighbouring cells may skip codes, e.g. U+3134 at cell 2 and U+3137 at cell 3, so the layout
    // is not one plain code range.
    row("字母", 5, 1, 0x3132), row("字母", 5, 2, 0x3134), row("字母", 5, 3, 0x3137), row("字母", 5, 5, 0x3139);
    row("字母", 5, 6, 0x3141), row("字母", 5, 8, 0x3143), row("字母", 5, 9, 0x3145), row("字母", 5, 18, 0x314E);
    row("字母", 5, 19, 0), row("字母", 5, 20, 0x314F), row("字母", 5, 40, 0x3163), row("字母", 5, 41, 0);
    row("字母", 5, 43, 0x3133), row("字母", 5, 44, 0x3135), row("字母", 5, 45, 0x3136), row("字母", 5, 46, 0x313A);
    row("字母", 5, 52, 0x3140), row("字母", 5, 53, 0x3144), row("字母", 5, 54, 0), row("字母", 5, 55, 0x3165);
    row("字母", 5, 88, 0x3186), row("字母", 5, 89, 0), row("字母", 5, 90, 0x3187), row("字母", 5, 97, 0x318E);
    // Initials end at U+1112 in cell 18, the 21 medials fill cells 20 to 40 and the 27 finals fill
    // cells 60 to 86, which with 19 initials makes the 67 filled cells setSizes expects.
    row("組", 6, 18, 0x1112), row("組", 6, 20, 0x1161), row("組", 6, 40, 0x1175), row("組", 6, 60, 0x11A8);
    row("組", 6, 86, 0x11C2), row("組", 6, 87, 0);
    // Block entries start at set 101; entry 0, the list's title, is set 100 and holds nothing.
    row("初声字母", 101, 0, 0x1113), row("初声字母", 101, 75, 0x115E), row("初声字母", 101, 76, 0);
    row("中声字母", 102, 0, 0x1176), row("中声字母", 102, 49, 0x11A7);
    row("終声字母", 103, 0, 0x11C3), row("終声字母", 103, 60, 0x11FF);
    // Currency cells mix ASCII, Latin-1, the U+20A0 block and full-width forms; cell 83 is a gap
    // between U+FFE1 and U+FFE5.
    row("通貨記号", 104, 0, '$'), row("通貨記号", 104, 4, 0x00A5), row("通貨記号", 104, 5, 0x20AC);
    row("通貨記号", 104, 6, 0x20A9), row("通貨記号", 104, 7, 0x20A0), row("通貨記号", 104, 15, 0x20A8);
    row("通貨記号", 104, 16, 0x20AA), row("通貨記号", 104, 17, 0x20AB), row("通貨記号", 104, 18, 0x20AD);
    row("通貨記号", 104, 29, 0x20B8), row("通貨記号", 104, 30, 0x0E3F), row("通貨記号", 104, 40, 0x00A9);
    row("通貨記号", 104, 41, 0x00AE), row("通貨記号", 104, 80, 0xFF04), row("通貨記号", 104, 82, 0xFFE1);
    row("通貨記号", 104, 83, 0), row("通貨記号", 104, 84, 0xFFE5), row("通貨記号", 104, 86, 0xFFE6);
    row("算数記号", 105, 4, '%'), row("算数記号", 105, 6, 0x2031), row("算数記号", 105, 8, 0x203B);
    row("算数記号", 105, 22, 0x2154), row("算数記号", 105, 30, 0x215A), row("算数記号", 105, 31, 0x2150);
    row("算数記号", 105, 35, 0x215E), row("算数記号", 105, 37, 0x2152), row("算数記号", 105, 39, 0x2189);
    row("算数記号", 105, 62, 0x00B3), row("算数記号", 105, 68, 0x2079), row("算数記号", 105, 69, 0x2070);
    row("算数記号", 105, 74, 0x207E), row("算数記号", 105, 76, 0x207F), row("算数記号", 105, 78, 0x00BA);
    row("算数記号", 105, 88, 0x2089), row("算数記号", 105, 89, 0x2080), row("算数記号", 105, 94, 0x208E);
    row("算数記号", 105, 99, 0x2094);
    // Cell 17 is left empty between U+03A1 and U+03A3.
    row("ギリシア文字", 106, 16, 0x03A1), row("ギリシア文字", 106, 17, 0), row("ギリシア文字", 106, 18, 0x03A3);
    row("ギリシア文字", 106, 24, 0x03A9), row("ギリシア文字", 106, 60, 0x03B1), row("ギリシア文字", 106, 84, 0x03C9);
    row("矢印", 107, 0, 0x2190), row("矢印", 107, 99, 0x21F3);
    row("飾り文字Ⅰ", 108, 95, 0x2760), row("飾り文字Ⅰ", 108, 96, 0);
    row("飾り文字Ⅱ", 109, 0, 0x2761), row("飾り文字Ⅱ", 109, 94, 0x27BF), row("飾り文字Ⅱ", 109, 95, 0);
    row("幾何学図形", 110, 95, 0x25FF), row("シンボルⅠ", 111, 95, 0x265F), row("シンボルⅡ", 112, 95, 0x26BF);
    row("数学記号Ⅰ", 113, 95, 0x225F), row("数学記号Ⅱ", 114, 0, 0x2260), row("数学記号Ⅲ", 115, 63, 0x22FF);
    // ラテン基礎 puts the letters first and orders the digits 1 to 9 before 0: '9' is at cell 48 and
    // '0' at 49.
    row("ラテン基礎", 116, 25, 'Z'), row("ラテン基礎", 116, 26, 0), row("ラテン基礎", 116, 37, '"');
    row("ラテン基礎", 116, 38, '\''), row("ラテン基礎", 116, 48, '9'), row("ラテン基礎", 116, 49, '0');
    row("ラテン基礎", 116, 85, 'z'), row("ラテン基礎", 116, 97, '|'), row("ラテン基礎", 116, 99, '\\');
    row("ラテン補足Ⅰ", 117, 5, 0x00C5), row("ラテン補足Ⅰ", 117, 11, 0x00E5), row("ラテン補足Ⅰ", 117, 22, 0x00CA);
    // Cells 23 and 43 are gaps inside ラテン補足Ⅰ.
    row("ラテン補足Ⅰ", 117, 23, 0), row("ラテン補足Ⅰ", 117, 43, 0), row("ラテン補足Ⅰ", 117, 64, 0x00D6);
    row("ラテン補足Ⅰ", 117, 79, 0x00BE), row("ラテン補足Ⅰ", 117, 83, 0x00AD), row("ラテン補足Ⅰ", 117, 99, 0x00AC);
    row("ラテン組合せⅠ", 118, 78, 0x034E), row("ラテン組合せⅡ", 119, 0, 0x0350), row("ラテン組合せⅡ", 119, 31, 0x036F);
}

// Each row checks one cell: its character, and that enabled matches having a character.
void TestSymbolLibrary::setContents() {
    QFETCH(int, set);
    QFETCH(int, cell);
    QFETCH(int, code);
    const auto cells = setCells(set); // the cell below refers into this copy
    const LibraryCell &c = cells[cell];
    QCOMPARE(c.character, code ? QString(QChar(char16_t(code))) : QString());
    QCOMPARE(c.enabled, code != 0);
}

// How many cells each set fills: together with the probes above this pins every range's length.
void TestSymbolLibrary::setSizes_data() {
    // Sets 100, 4 and 7 are empty as static sets.
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("count");
    const std::pair<int, int> sizes[] = {{0, 83},   {1, 77},   {2, 100},  {3, 53},   {5, 93},   {6, 67},   {100, 0},
                                         {101, 76}, {102, 50}, {103, 61}, {104, 38}, {105, 68}, {106, 49}, {107, 100},
                                         {108, 96}, {109, 95}, {110, 96}, {111, 96}, {112, 96}, {113, 96}, {114, 96},
                                         {115, 64}, {116, 93}, {117, 96}, {118, 79}, {119, 32}, {4, 0},    {7, 0}};
    for (const auto &[set, count] : sizes)
        QTest::addRow("set %d", set) << set << count;
}

void TestSymbolLibrary::setSizes() {
    QFETCH(int, set);
    QFETCH(int, count);
    QCOMPARE(filledCount(setCells(set)), count);
}

// The filled cells of block entries 1, 2 and 3 carry B, R and G, the same classes ClassFromNote
// gives for 初声, 中声 and 終声; entry 7 carries none.
void TestSymbolLibrary::blockClasses() {
    const std::pair<int, CellClass> classes[] = {{1, CellClass::B}, {2, CellClass::R}, {3, CellClass::G}};
    for (const auto &[entry, cellClass] : classes) {
        const LibraryCells cells = SymbolBlockSet(entry);
        for (const LibraryCell &cell : cells)
            QCOMPARE(cell.cellClass, cell.character.isEmpty() ? CellClass::None : cellClass);
    }
    for (const LibraryCell &cell : SymbolBlockSet(7))
        QCOMPARE(cell.cellClass, CellClass::None);
}

// Group 8 has the caption 2 and no hint. There are LibraryBlockCount block names with the title
// first, and entry 7's name has a space inside.
void TestSymbolLibrary::groupCaptionsAndBlockNames() {
    QCOMPARE(SymbolGroupInfo(0).caption, u"…"_s);
    QCOMPARE(SymbolGroupInfo(4).hint, u"ソレル連動　全ハングル表示"_s);
    QCOMPARE(SymbolGroupInfo(6).hint, u"Hangul Jamo0"_s);
    QCOMPARE(SymbolGroupInfo(8).caption, u"2"_s);
    QVERIFY(SymbolGroupInfo(8).hint.isEmpty());
    const QStringList names = SymbolBlockNames();
    QCOMPARE(names.size(), LibraryBlockCount);
    QCOMPARE(names.first(), u"記号ライブラリ"_s);
    QCOMPARE(names[7], u"矢 印"_s);
    QCOMPARE(names.last(), u"ラテン組合せⅡ"_s);
}

// Rows are 20 cells wide. The open syllable sits alone in cell 0 and the 27 finals fill columns 1
// to 9 of rows 1 to 3, so final f goes to cell 20 × (1 + (f − 1) / 9) + 1 + (f − 1) % 9; 갛, with f
// = 27, lands at 60 + 1 + 8 = 69.
void TestSymbolLibrary::wholeSyllables() {
    const LibraryCells cells = WholeSyllableSet(0, 0); // ㄱ + ㅏ
    QString rows[5];
    for (int n = 0; n < LibraryCellCount; ++n)
        rows[n / 20] += cells[n].character.isEmpty() ? u"·"_s : cells[n].character;
    QCOMPARE(rows[0], u"가···················"_s);
    QCOMPARE(rows[1], u"·각갂갃간갅갆갇갈갉··········"_s);
    QCOMPARE(rows[2], u"·갊갋갌갍갎갏감갑값··········"_s);
    QCOMPARE(rows[3], u"·갓갔강갖갗갘같갚갛··········"_s);
    QCOMPARE(rows[4], u"····················"_s);
    // The last pair ends with the last syllable; an incomplete pair shows nothing.
    QCOMPARE(WholeSyllableSet(18, 20)[69].character, u"힣"_s);
    QCOMPARE(filledCount(WholeSyllableSet(-1, 0)), 0);
    QCOMPARE(filledCount(WholeSyllableSet(0, 21)), 0);
}

// A sequence of readings and Hanja is split into pages of at most 100 cells; only pages 1 and 2
// exist.
void TestSymbolLibrary::hanjaPages_data() {
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("shown");
    const QString hanja99 = QString(99, QChar(0x4E00));
    const QString hanja100 = QString(100, QChar(0x4E00));
    QTest::newRow("short list, page 1") << u"가佳加"_s << 1 << u"가佳加"_s;
    QTest::newRow("short list, page 2 empty") << u"가佳加"_s << 2 << QString();
    // A list of exactly 100 fills page 1 and leaves page 2 empty.
    QTest::newRow("exactly 100: page 2 empty") << hanja100 << 2 << QString();
    QTest::newRow("page 1 takes 100") << (hanja100 + u"各"_s) << 1 << hanja100;
    QTest::newRow("page 2 from the 101st") << (hanja100 + u"各角"_s) << 2 << u"各角"_s;
    // The 100th character is a reading: page 2 opens with it.
    QTest::newRow("page 2 opens with its reading") << (hanja99 + u"각各角"_s) << 2 << u"각各角"_s;
    // Characters beyond the first two pages are dropped: of 250 characters, page 2 shows 100.
    QTest::newRow("page 2 at most 100") << (hanja100 + QString(150, QChar(0x4E8C))) << 2 << QString(100, QChar(0x4E8C));
    QTest::newRow("no page 3") << (hanja100 + hanja100) << 3 << QString();
}

// Joins the page's characters; empty cells add nothing because their character is empty.
void TestSymbolLibrary::hanjaPages() {
    QFETCH(QString, sequence);
    QFETCH(int, page);
    QFETCH(QString, shown);
    QString got;
    for (const LibraryCell &cell : HanjaPageSet(sequence, page))
        got += cell.character;
    QCOMPARE(got, shown);
}

void TestSymbolLibrary::jamoNamesAndClasses_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<CellClass>("cellClass");
    // 中声 beats every other word, and 初声 beats 終声 wherever they sit in the note. In these rows 鍵となる
    // decides the class only when it stands alone.
    QTest::newRow("中声 wins over everything") << u"初声 終声 中声 鍵となる"_s << CellClass::R;
    QTest::newRow("初声 before 終声") << u"終声でも初声でも"_s << CellClass::B;
    QTest::newRow("終声") << u"終声（古ハングル）"_s << CellClass::G;
    QTest::newRow("鍵となる") << u"鍵となる基本子音"_s << CellClass::M;
    QTest::newRow("none") << u"ふつうの字母"_s << CellClass::None;
    QTest::newRow("empty") << QString() << CellClass::None;
}

void TestSymbolLibrary::jamoNamesAndClasses() {
    QFETCH(QString, note);
    QFETCH(CellClass, cellClass);
    QCOMPARE(ClassFromNote(note), cellClass);
    LibraryCells cells = SymbolGroupSet(JamoNameGroup);
    // The lines are a header of quoted fields, a row whose second field is the code 1100 and whose
    // fourth and sixth fields become the name and the note, and a line that is not CSV, which must
    // leave the result alone.
    NameJamoCells(cells, {u"\"ハングル\",\"GulimChe\""_s,
                          u"27,\"1100\",\"kiyeok\",\"初声 ㄱ\",\"0\",\""_s + note + u'"', u"broken line"_s});
    QCOMPARE(cells[0].name, u"初声 ㄱ"_s);
    QCOMPARE(cells[0].note, note);
    QCOMPARE(cells[0].cellClass, cellClass);
    // A jamo without a row keeps no name and no class.
    QCOMPARE(cells[1].name, QString());
    QCOMPARE(cells[1].cellClass, CellClass::None);
}

void TestSymbolLibrary::jamoNamesFromShippedDatabase() {
    // VARNIX_DIST_DIR comes from the build. The file is read as 8-bit text, and a missing file
    // fails the QVERIFY below.
    const auto file = Read8BitTextFile(QStringLiteral(VARNIX_DIST_DIR "/Tbl/DBKorean.csv"));
    QVERIFY(file);
    LibraryCells cells = SymbolGroupSet(JamoNameGroup);
    // Every filled cell of the group must get a name from the shipped database, and its class must
    // agree with ClassFromNote of its note.
    NameJamoCells(cells, file->lines);
    int named = 0;
    for (const LibraryCell &cell : cells) {
        if (cell.character.isEmpty())
            continue;
        QVERIFY2(!cell.name.isEmpty(), qPrintable(cell.character));
        QCOMPARE(cell.cellClass, ClassFromNote(cell.note));
        ++named;
    }
    // 67 filled cells, each with a name.
    QCOMPARE(named, 67);
    QCOMPARE(cells[1].cellClass, CellClass::B); // ㄲ is a plain initial, not a key consonant
    QCOMPARE(cells[0].cellClass, CellClass::M); // ㄱ
}

void TestSymbolLibrary::codeField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    // Only exactly four upper-case hex digits, after trimming blanks, name a character; anything
    // else gives no character.
    QTest::newRow("upper case") << u"AC00"_s << u"가"_s;
    QTest::newRow("lower case changes nothing") << u"ac00"_s << QString();
    QTest::newRow("blanks trimmed") << u" 3042 "_s << u"あ"_s;
    QTest::newRow("three digits") << u"AC0"_s << QString();
    QTest::newRow("not hex") << u"GHIJ"_s << QString();
    QTest::newRow("full-width digits") << u"３０４２"_s << QString();
}

void TestSymbolLibrary::codeField() {
    QFETCH(QString, text);
    QFETCH(QString, character);
    const std::optional<QChar> ch = CodeFieldCharacter(text);
    // No character maps to an empty string, so both outcomes compare in one column.
    QCOMPARE(ch ? QString(*ch) : QString(), character);
}

void TestSymbolLibrary::hint() {
    LibraryCell cell;
    cell.character = u"ㄱ"_s;
    cell.name = u"初声 ㄱ"_s;
    cell.note = u"鍵"_s;
    // The hint is the name, two spaces, the note, two spaces, then the code as four upper-case hex
    // digits in brackets. With no name and no note the four spaces remain, as in "    [00E9]".
    QCOMPARE(LibraryCellHint(cell), u"初声 ㄱ  鍵  [3131]"_s);
    cell = LibraryCell{};
    cell.character = u"\u00e9"_s;
    QCOMPARE(LibraryCellHint(cell), u"    [00E9]"_s);
}

void TestSymbolLibrary::geometry() {
    QCOMPARE(LibraryPitch(831), 40);
    QCOMPARE(LibraryPitch(850), 40); // rounded toward zero
    // At pitch 40 the grid starts at (8, 60), with columns 40 apart, rows 41 apart and cells 39
    // pixels square. Cell 21 is column 1, row 1, at (48, 101).
    QCOMPARE(LibraryCellRect(0, 40), QRect(8, 60, 39, 39));
    QCOMPARE(LibraryCellRect(21, 40), QRect(48, 101, 39, 39));
    QCOMPARE(LibraryCellRect(99, 40), QRect(8 + 19 * 40, 60 + 4 * 41, 39, 39));
    // A width too small for the grid gives pitch 0.
    QCOMPARE(LibraryPitch(10), 0);
}

void TestSymbolLibrary::fittedSize() {
    // "M" 1 × 2 points: in a 39-pixel cell the height must stay below 27.
    QCOMPARE(FitLibraryFontSize(39, [](int pt) { return QSize(pt, 2 * pt); }), 14);
    // A cell too small for 8 points keeps 8.
    QCOMPARE(FitLibraryFontSize(10, [](int pt) { return QSize(pt, 2 * pt); }), 8);
    // A measure that never grows ends.
    QCOMPARE(FitLibraryFontSize(39, [](int) { return QSize(0, 0); }), 400);
    // Through the platform: the fake's "M" is 1 × 2 points.
    FakePlatform platform;
    // The platform overload measures the named font through FakePlatform and reaches the same 14
    // as the first case.
    QCOMPARE(FitLibraryFontSize(39, platform, u"GulimChe"_s, 129), 14);
}

void TestSymbolLibrary::groupsAndBlocks() {
    Library l;
    // Group buttons toggle. Pressing one shows its set and redraws the grid; releasing it empties
    // the grid and drops the selected cell.
    l.library.ShowGroup(CompatibilityJamoGroup, true);
    QCOMPARE(l.library.cell(0).character, u"ㄱ"_s);
    QCOMPARE(l.view.gridRedraws, 1);
    l.library.ClickCell(0);
    QCOMPARE(l.library.selectedCell(), 0);
    // Releasing the pressed button empties the grid and forgets the selection.
    l.library.ShowGroup(CompatibilityJamoGroup, false);
    QCOMPARE(filledCount(l.library.cells()), 0);
    QCOMPARE(l.library.selectedCell(), -1);
    QCOMPARE(l.view.gridRedraws, 2);
    // A block releases every group button; its title entry shows nothing.
    l.library.ShowBlock(7);
    QCOMPARE(l.library.cell(0).character, u"←"_s);
    QCOMPARE(l.view.releases, 1);
    l.library.ShowBlock(0);
    QCOMPARE(filledCount(l.library.cells()), 0);
    QCOMPARE(l.view.releases, 2);
    // 全 follows the palette's pair and sets the whole-syllable mode; other sets clear it.
    l.selectPair(3, 0); // ㄷ + ㅏ
    l.library.ShowGroup(WholeSyllableGroup, true);
    QVERIFY(l.library.wholeSyllableMode());
    QCOMPARE(l.library.cell(0).character, u"다"_s);
    l.library.ShowGroup(RomanNumeralGroup, true);
    QVERIFY(!l.library.wholeSyllableMode());
    // The out-of-range groups -1 and 9 change nothing, so the roman numerals stay, with U+2160 Ⅰ
    // in cell 0.
    l.library.ShowGroup(-1, true);
    l.library.ShowGroup(9, true);
    QCOMPARE(l.library.cell(0).character, u"Ⅰ"_s);
}

void TestSymbolLibrary::clicks() {
    Library l;
    l.library.ShowGroup(CircledNumberGroup, true);
    // A click inserts the cell's character into the area and repaints: the old highlight goes off
    // first, then the new one comes on.
    l.library.ClickCell(5);
    QCOMPARE(l.area.text, u"⑥"_s);
    QCOMPARE(l.view.paintedCells, (QList<std::pair<int, bool>>{{5, true}}));
    l.library.ClickCell(6);
    QCOMPARE(l.area.text, u"⑥⑦"_s);
    QCOMPARE(l.view.paintedCells.mid(1), (QList<std::pair<int, bool>>{{5, false}, {6, true}}));
    // The same cell again inserts again and stays highlighted.
    l.library.ClickCell(6);
    QCOMPARE(l.area.text, u"⑥⑦⑦"_s);
    QCOMPARE(l.view.paintedCells.last(), (std::pair<int, bool>{6, true}));
    // An empty cell and cells outside the grid do nothing.
    l.library.ShowGroup(CircledLetterGroup, true);
    // Switching to the circled letters drops the selection. Cell 30 lies in an empty gap and 100
    // and -1 are outside the grid, so these clicks must neither paint nor insert.
    const int painted = int(l.view.paintedCells.size());
    l.library.ClickCell(30);
    l.library.ClickCell(100);
    l.library.ClickCell(-1);
    // Still the three insertions from the circled numbers.
    QCOMPARE(l.area.insertions, 3);
    QCOMPARE(l.view.paintedCells.size(), painted);
    QCOMPARE(l.library.selectedCell(), -1);
}

void TestSymbolLibrary::hanjaCornerAndPages() {
    Library l;
    // The palette's syllable fills tell the corner its key and file.
    QObject::connect(&l.engine, &SorelEngine::hanjaKeyShown,
                     [&](const QString &key, const QString &file) { l.library.SetHanjaKey(key, file); });
    l.selectPair(0, 0);
    QCOMPARE(l.library.hanjaKey(), u"가"_s);
    QCOMPARE(l.library.hanjaFile(), u"Hkan0000.txt"_s);
    QVERIFY(l.view.cornerRedraws > 0);
    // Page 1 without the file: nothing.
    l.library.ShowGroup(HanjaPage1Group, true);
    QCOMPARE(filledCount(l.library.cells()), 0);
    // The file's lines are joined without their CR LF breaks: 가佳加 and 각各 give the cells 가, 佳, 加,
    // 각, 各, so cell 4 is 各.
    l.writeTable(u"Hkan0000.txt"_s, u"가佳加\r\n각各\r\n"_s);
    l.library.ShowGroup(HanjaPage1Group, true);
    QCOMPARE(l.library.cell(0).character, u"가"_s);
    QCOMPARE(l.library.cell(4).character, u"各"_s);
    // A Hanja page does not turn on whole-syllable mode.
    QVERIFY(!l.library.wholeSyllableMode());
    l.library.ShowGroup(HanjaPage2Group, true);
    QCOMPARE(filledCount(l.library.cells()), 0);
    // A file name that is not a bare name is never read.
    l.library.SetHanjaKey(u"가"_s, u"../Hkan0000.txt"_s);
    l.library.ShowGroup(HanjaPage1Group, true);
    QCOMPARE(filledCount(l.library.cells()), 0);
    // An incomplete pair empties the key.
    l.engine.ToggleMedial(0, false);
    l.engine.ShowCandidates(SyllableMode, u"ㄱ"_s);
    QCOMPARE(l.library.hanjaKey(), QString());
}

void TestSymbolLibrary::codeButton() {
    Library l;
    l.library.CodeButtonClick(); // no caption yet: nothing
    QCOMPARE(l.area.insertions, 0);
    l.library.CodeFieldChanged(u"AC00"_s);
    QCOMPARE(l.view.caption, u"가"_s);
    l.library.CodeFieldChanged(u"ac0"_s);
    l.library.CodeFieldChanged(u"ac00"_s);
    QCOMPARE(l.library.codeCaption(), u"가"_s); // the caption stays as it was
    // The code button inserts the caption character; the invalid entries before it left the last
    // valid caption in place.
    l.library.CodeButtonClick();
    QCOMPARE(l.area.text, u"가"_s);
}

void TestSymbolLibrary::sizeCorrection() {
    Library l;
    // The first change redraws the grid once. Values are clamped to the range −5 to 5, so 9 leaves
    // 5 and −7 gives −5.
    l.library.SetSizeCorrection(5);
    QCOMPARE(l.library.sizeCorrection(), 5);
    QCOMPARE(l.view.gridRedraws, 1);
    l.library.SetSizeCorrection(9);
    QCOMPARE(l.library.sizeCorrection(), 5);
    l.library.SetSizeCorrection(-7);
    QCOMPARE(l.library.sizeCorrection(), -5);
    // It survives a change of set.
    l.library.ShowGroup(PunctuationGroup, true);
    QCOMPARE(l.library.sizeCorrection(), -5);
}

QTEST_GUILESS_MAIN(TestSymbolLibrary)
#include "tst_symbollibrary.moc"
