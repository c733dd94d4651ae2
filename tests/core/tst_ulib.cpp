// The shared text helpers: escapes, references, colours, RTF, comma text, list comparators.

#include "core/ULib.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

class TestULib : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineBreakEscapes();
    void quoteEscapes();
    void hexDigits_data();
    void hexDigits();
    void decodeHexEscapes_data();
    void decodeHexEscapes();
    void numericReferences_data();
    void numericReferences();
    void colorStrings_data();
    void colorStrings();
    void colorRoundTripAndSystemColors();
    void buildRtf();
    void buildRtfCharsets_data();
    void buildRtfCharsets();
    void saveWorkRtf();
    void scriptCharset();
    void splitCommaText_data();
    void splitCommaText();
    void replaceAll_data();
    void replaceAll();
    void prefixDiffers();
    void singleNonBlankChar();
    void trimBlanks();
    void compareWordItems();
    void compareBookItems();
};

void TestULib::lineBreakEscapes() {
    const QString text = u"a\r\nb"_s;
    // A CRLF pair becomes a single "#$0D" escape, and the escape turns back into CRLF.
    QCOMPARE(EscapeLineBreaks(text), u"a#$0Db"_s);
    QCOMPARE(UnescapeLineBreaks(u"a#$0Db"_s), text);
    // A lone LF is lost by the escape; a lone CR becomes a full line break on the way back.
    QCOMPARE(EscapeLineBreaks(u"x\ny"_s), u"xy"_s);
    QCOMPARE(UnescapeLineBreaks(EscapeLineBreaks(u"x\ry"_s)), u"x\r\ny"_s);
}

void TestULib::quoteEscapes() {
    // Each double quote becomes "#$22". Three quotes in a row survive the round trip unchanged.
    QCOMPARE(EscapeQuotes(u"say \"hi\""_s), u"say #$22hi#$22"_s);
    QCOMPARE(UnescapeQuotes(u"say #$22hi#$22"_s), u"say \"hi\""_s);
    QCOMPARE(UnescapeQuotes(EscapeQuotes(u"\"\"\""_s)), u"\"\"\""_s);
}

void TestULib::hexDigits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isHex");
    QTest::addColumn<int>("code");
    // IsHex4 accepts exactly four characters, each a digit or an upper-case A to F.
    QTest::newRow("upper") << u"AC00"_s << true << 0xAC00;
    QTest::newRow("digits") << u"0041"_s << true << 0x41;
    QTest::newRow("lower is not hex") << u"ac00"_s << false << 0; // HexToCode treats a non-digit as 0
    QTest::newRow("three") << u"ABC"_s << false << 0;
    QTest::newRow("five") << u"ABCDE"_s << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
}

void TestULib::hexDigits() {
    QFETCH(QString, text);
    QFETCH(bool, isHex);
    QFETCH(int, code);
    QCOMPARE(IsHex4(text), isHex);
    // HexToCode is compared only for valid hex or text that is not four long. The lower-case row,
    // four long but not hex, is left out.
    if (isHex || text.size() != 4)
        QCOMPARE(HexToCode(text), code);
}

// A "#$" marker followed by four upper-case hex digits becomes that character. A marker without
// them is removed, its following text kept. Scanning goes on over the changed text: in
// "#$0023$0041" the decoded hash meets "$0041" and forms a new escape, giving A.
void TestULib::decodeHexEscapes_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << u"x#$0041y"_s << u"xAy"_s;
    QTest::newRow("not hex") << u"#$00zz"_s << u"00zz"_s;
    QTest::newRow("too short") << u"ab#$12"_s << u"ab12"_s;
    QTest::newRow("decoded hash joins") << u"#$0023$0041"_s << u"A"_s;
    QTest::newRow("lower case") << u"#$ac00"_s << u"ac00"_s;
    QTest::newRow("hangul") << u"#$AC00#$B098"_s << u"가나"_s;
    QTest::newRow("dropped escape then escape") << u"##$$0041"_s << u"A"_s;
    QTest::newRow("none") << u"abc"_s << u"abc"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("bare marker") << u"#$"_s << QString();
}

void TestULib::decodeHexEscapes() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(DecodeHexEscapes(input), expected);
}

void TestULib::numericReferences_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("dec");
    // The hex form pads each code unit to four upper-case digits, so CR gives &#x000D;. The
    // decimal form has no padding.
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("Ab") << u"Ab"_s << u"&#x0041;&#x0062;"_s << u"&#65;&#98;"_s;
    QTest::newRow("hangul") << u"가나"_s << u"&#xAC00;&#xB098;"_s << u"&#44032;&#45208;"_s;
    QTest::newRow("line break") << u"\r\n"_s << u"&#x000D;&#x000A;"_s << u"&#13;&#10;"_s;
    // A character outside the basic plane stays two code units.
    QTest::newRow("surrogates") << u"😀"_s << u"&#xD83D;&#xDE00;"_s << u"&#55357;&#56832;"_s;
}

void TestULib::numericReferences() {
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QFETCH(QString, dec);
    QCOMPARE(ToHexNcr(text), hex);
    QCOMPARE(ToDecNcr(text), dec);
}

void TestULib::colorStrings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("value");
    // The text is written red first, but the value keeps red in the low byte: #FF8000 gives
    // 0x0080FF. Lower case, a missing hash or a wrong length all give SystemWindowTextColor.
    QTest::newRow("orange") << u"#FF8000"_s << true << quint32(0x0080FF);
    QTest::newRow("black") << u"#000000"_s << true << quint32(0);
    QTest::newRow("white") << u"#FFFFFF"_s << true << quint32(0xFFFFFF);
    QTest::newRow("lower case") << u"#ff8000"_s << false << SystemWindowTextColor;
    QTest::newRow("no hash") << u"FF8000"_s << false << SystemWindowTextColor;
    QTest::newRow("too long") << u"#FF80001"_s << false << SystemWindowTextColor;
    QTest::newRow("empty") << QString() << false << SystemWindowTextColor;
}

void TestULib::colorStrings() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(quint32, value);
    QCOMPARE(IsColorString(text), valid);
    QCOMPARE(ColorFromString(text), value);
    // Only valid rows are written back. An invalid row's system colour writes as eight digits,
    // which would not match its text.
    if (valid)
        QCOMPARE(ColorToString(value), text);
}

void TestULib::colorRoundTripAndSystemColors() {
    // The first and last digit pairs of a six-digit text are swapped. Any other length comes back
    // unchanged.
    QCOMPARE(SwapHexRgb(u"ABCDEF"_s), u"EFCDAB"_s);
    QCOMPARE(SwapHexRgb(u"ABCDE"_s), u"ABCDE"_s);
    QCOMPARE(ColorToString(0x0080FF), u"#FF8000"_s);
    // The low byte, 01, is red, so it is written first: #010000.
    QCOMPARE(ColorToString(0x000001), u"#010000"_s);
    // A system colour gives eight digits, not reordered, which is not a colour string when read back.
    const QString system = ColorToString(SystemWindowTextColor);
    QCOMPARE(system, u"#FF000008"_s);
    QVERIFY(!IsColorString(system));
}

void TestULib::buildRtf() {
    const QString expected =
        uR"({\rtf1\ansi\ansicpg932\deff0\deflang1033\deflangfe1041{\fonttbl{\f0\fnil\fcharset129 GulimChe;}})"
        uR"(\viewkind4\uc1\pard\lang1041\f0\fs36\u44032?\u45208?\f1\par})"_s;
    QCOMPARE(BuildRtf(129, 18, u"GulimChe"_s, u"가나"_s), expected);
    // Line breaks are escaped like every other character; no paragraph mark is made for them.
    QVERIFY(BuildRtf(0, 16, u"Segoe UI"_s, u"a\r\nb"_s).contains(uR"(\u97?\u13?\u10?\u98?\f1\par})"_s));
    // U+FFFF is written as the unsigned 65535.
    QCOMPARE(RtfUnicodeEscape(u"\uFFFF"_s), uR"(\u65535?)"_s);
}

void TestULib::buildRtfCharsets_data() {
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("written");
    // These charsets are written as given. 0, 128 and the unknown 77 are all written as 0.
    for (int cs : {1, 129, 134, 161, 162, 163, 204, 222})
        QTest::addRow("%d", cs) << cs << QString::number(cs);
    QTest::newRow("western") << 0 << u"0"_s;
    QTest::newRow("japanese") << 128 << u"0"_s;
    QTest::newRow("unknown") << 77 << u"0"_s;
}

void TestULib::buildRtfCharsets() {
    QFETCH(int, charset);
    QFETCH(QString, written);
    // Even empty text yields the font table entry with the chosen charset.
    QVERIFY(BuildRtf(charset, 10, u"F"_s, QString()).contains(uR"(\fcharset)"_s + written + u" F;"_s));
}

void TestULib::saveWorkRtf() {
    QTemporaryDir dir;
    // Writes Work.rtf into the given folder. BuildRtf escapes every character, so the file reads
    // back in full as Latin-1.
    QVERIFY(SaveWorkRtf(dir.path(), 129, 18, u"GulimChe"_s, u"가"_s));
    QFile file(dir.filePath(u"Work.rtf"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(file.readAll()), BuildRtf(129, 18, u"GulimChe"_s, u"가"_s));
    // A missing folder is a failed write, not a crash.
    QVERIFY(!SaveWorkRtf(dir.filePath(u"missing"_s), 0, 10, u"F"_s, u"x"_s));
}

void TestULib::scriptCharset() {
    // Only the exact script names map to a charset. A trailing blank, or any other name, gives 0.
    QCOMPARE(ScriptCharset(u"タイ文字"_s), 222);
    QCOMPARE(ScriptCharset(u"キリル文字"_s), 204);
    QCOMPARE(ScriptCharset(u"ハングル"_s), 129);
    QCOMPARE(ScriptCharset(u"ベトナム文字"_s), 163);
    QCOMPARE(ScriptCharset(u"ギリシア文字"_s), 161);
    QCOMPARE(ScriptCharset(u"トルコ文字"_s), 162);
    QCOMPARE(ScriptCharset(u"ハングル "_s), 0);
    QCOMPARE(ScriptCharset(u"IPA"_s), 0);
}

// Commas and blanks both separate fields, and quotes group them, with a doubled quote inside
// standing for one quote. A blank or empty line gives no fields. A NUL ends the line.
void TestULib::splitCommaText_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("key value") << u"MainLeft,120"_s << QStringList{u"MainLeft"_s, u"120"_s};
    QTest::newRow("quoted comma") << u"Key,\"a, b\""_s << QStringList{u"Key"_s, u"a, b"_s};
    QTest::newRow("trailing comma") << u"Key,"_s << QStringList{u"Key"_s, QString()};
    QTest::newRow("blank line") << u"   \t "_s << QStringList{};
    QTest::newRow("empty line") << QString() << QStringList{};
    QTest::newRow("blank separates") << u"UsrSubFont,Segoe UI"_s << QStringList{u"UsrSubFont"_s, u"Segoe"_s, u"UI"_s};
    QTest::newRow("doubled quote") << u"\"say \"\"hi\"\"\""_s << QStringList{u"say \"hi\""_s};
    QTest::newRow("unclosed quote") << u"a,\"bc"_s << QStringList{u"a"_s, u"bc"_s};
    QTest::newRow("text after quote") << u"\"ab\"cd"_s << QStringList{u"ab"_s, u"cd"_s};
    QTest::newRow("empty quoted") << u"k,\"\""_s << QStringList{u"k"_s, QString()};
    QTest::newRow("empty middle") << u"a,,b"_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("leading blanks") << u"  a , b  "_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("only comma") << u","_s << QStringList{QString(), QString()};
    // Wrapping the literal keeps the embedded NUL in the QString, so the split must stop there.
    QTest::newRow("nul ends the line") << QString(u"a,b\0c,d"_s) << QStringList{u"a"_s, u"b"_s};
}

void TestULib::splitCommaText() {
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(SplitCommaText(line), fields);
}

void TestULib::replaceAll_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drop quotes") << u"\"a\"b\""_s << u"\""_s << QString() << u"ab"_s;
    QTest::newRow("brackets") << u"(a)(b)"_s << u"("_s << u"（"_s << u"（a)（b)"_s;
    QTest::newRow("star") << u"*ab*"_s << u"*"_s << QString() << u"ab"_s;
    // Removing an occurrence can make a new one; the search restarts, so it is removed too.
    QTest::newRow("rescan") << u"aabb"_s << u"ab"_s << QString() << QString();
    // An empty pattern leaves the text unchanged rather than matching everywhere.
    QTest::newRow("empty pattern") << u"abc"_s << QString() << u"x"_s << u"abc"_s;
}

void TestULib::replaceAll() {
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    // ReplaceAll edits the text in place.
    ReplaceAll(text, pattern, replacement);
    QCOMPARE(text, expected);
}

void TestULib::prefixDiffers() {
    // The result is true only when the first text does not start with the second, compared
    // case-sensitively. Longer text that begins with it counts as the same.
    QVERIFY(!PrefixDiffers(u"Varnix    転送先：[ メモ帳 ]"_s, u"Varnix"_s));
    QVERIFY(!PrefixDiffers(u"Varnix"_s, u"Varnix"_s));
    QVERIFY(PrefixDiffers(u"Var"_s, u"Varnix"_s));
    QVERIFY(PrefixDiffers(u"varnix"_s, u"Varnix"_s));
}

void TestULib::singleNonBlankChar() {
    // The zero-filled buffer, with one non-blank unit at index 3, yields that character. A second
    // non-blank unit yields empty text.
    std::array<char16_t, 10> buffer{};
    buffer[3] = u'ə';
    QCOMPARE(SingleNonBlankChar(buffer), u"ə"_s);
    buffer[5] = u'ː';
    QCOMPARE(SingleNonBlankChar(buffer), QString());
    std::array<char16_t, 10> blanks{};
    blanks[0] = u' ';
    blanks[1] = u'\t';
    // NUL, space and tab all count as blank, so this buffer gives empty text.
    QCOMPARE(SingleNonBlankChar(blanks), QString());
}

void TestULib::trimBlanks() {
    // Code units up to U+0020 are trimmed from both ends, CR and LF included. Text of blanks only
    // becomes empty.
    QCOMPARE(TrimBlanks(u" \t a b \r\n"_s), u"a b"_s);
    // Only code units up to U+0020: the ideographic space stays.
    QCOMPARE(TrimBlanks(u"\u3000a\u3000"_s), u"\u3000a\u3000"_s);
    QCOMPARE(TrimBlanks(u"   "_s), QString());
}

void TestULib::compareWordItems() {
    // One direction per column, 1 for ascending and -1 for descending. Flipping column 0 flips the
    // sign of the result.
    const WordListDirections up{1, 1, 1, 1, 1, 1, 1, 1};
    WordListDirections down = up;
    down[0] = -1;
    const ListRow a{u"Apple"_s, u"x"_s, u"x"_s, u"x"_s, u"b"_s};
    const ListRow b{u"banana"_s, u"x"_s, u"x"_s, u"x"_s, u"B"_s};
    // With eiwa on, column 0 compares lower-cased: apple < banana although 'B' < 'a' ordinally.
    QVERIFY(CompareWordItems(a, b, 0, true, up) < 0);
    QVERIFY(CompareWordItems(a, b, 0, true, down) > 0);
    // With eiwa off, column 0 compares ordinally ('A' < 'b') and column 4 lower-cased (b == b).
    QVERIFY(CompareWordItems(a, b, 0, false, up) < 0);
    QCOMPARE(CompareWordItems(a, b, 4, false, up), 0);
    QVERIFY(CompareWordItems(a, b, 4, true, up) > 0); // ordinal: 'b' > 'B'
    QCOMPARE(CompareWordItems(a, a, 2, true, up), 0);
    // A missing sub-item compares as empty text.
    QVERIFY(CompareWordItems(ListRow{u"a"_s}, a, 4, true, up) < 0);
}

void TestULib::compareBookItems() {
    // One direction per column for the three sortable book columns.
    const BookMenuDirections up{1, 1, 1};
    const ListRow x{u"Zebra"_s, u"a.utx"_s, u"G2"_s, u"3"_s};
    const ListRow y{u"apple"_s, u"B.utx"_s, u"G1"_s, u"10"_s};
    QVERIFY(CompareBookItems(x, y, 0, up) > 0); // titles lower-cased
    QVERIFY(CompareBookItems(x, y, 1, up) > 0); // 'a' > 'B' ordinally
    // G2 after G1 would compare greater. Direction -1 on column 2 reverses it.
    QVERIFY(CompareBookItems(x, y, 2, BookMenuDirections{1, 1, -1}) < 0);
    QCOMPARE(CompareBookItems(x, y, 3, up), 0); // the count column is never sorted
}

QTEST_GUILESS_MAIN(TestULib)
#include "tst_ulib.moc"
