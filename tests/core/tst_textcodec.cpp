// Reading and writing the 8-bit and UTF-16 text files, and the code pages through iconv.

#include "core/TextCodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

// Registers TextEncoding with Qt's meta-type system. It can then be a QTest column type and be
// read back with QFETCH.
Q_DECLARE_METATYPE(varnix::TextEncoding)

class TestTextCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decode8Bit_data();
    void decode8Bit();
    void writeBackKeepsEncoding_data();
    void writeBackKeepsEncoding();
    void cp932ThatLooksLikeUtf8();
    void textOutsideCp932RoundTrips();
    void leadingFeffSurvivesWriting_data();
    void leadingFeffSurvivesWriting();
    void codePages_data();
    void codePages();
    void utf16Files();
    void splitLines_data();
    void splitLines();
    void missingFile();
};

// The rows show how the encoding is detected. A byte order mark decides first. Bytes that form
// valid UTF-8, pure ASCII included, count as UTF-8. Other bytes are read as code page 932.
void TestTextCodec::decode8Bit_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::newRow("ascii") << QByteArray("a,1") << u"a,1"_s << TextEncoding::Utf8;
    QTest::newRow("utf-8") << QByteArray("\xED\x95\x9C") << u"한"_s << TextEncoding::Utf8;
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF\xED\x95\x9C") << u"한"_s << TextEncoding::Utf8Bom;
    // One mark belongs to the file; a second one is a U+FEFF of the text.
    QTest::newRow("two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                             "a")
                               << u"\uFEFFa"_s << TextEncoding::Utf8Bom;
    // The length is passed explicitly, as it is for every row whose bytes include or may include a
    // NUL.
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE\x5C\xD5", 4) << u"한"_s << TextEncoding::Utf16LE;
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\xD5\x5C", 4) << u"한"_s << TextEncoding::Utf16BE;
    QTest::newRow("cp932") << QByteArray("\x93\xFA\x96\x7B") << u"日本"_s << TextEncoding::Cp932;
    QTest::newRow("cp932 half-width kana") << QByteArray("\xB1") << u"ｱ"_s << TextEncoding::Cp932;
    // Bytes valid in neither: each undecodable byte becomes U+FFFD, nothing crashes.
    QTest::newRow("invalid") << QByteArray("a\x80\xFF"
                                           "b")
                             << u"a\uFFFD\uFFFDb"_s << TextEncoding::Cp932;
    // Empty input yields empty text reported as UTF-8.
    QTest::newRow("empty") << QByteArray() << QString() << TextEncoding::Utf8;
}

void TestTextCodec::decode8Bit() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    const DecodedText decoded = Decode8BitText(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding, encoding);
}

// Each original must come back byte for byte after a read and a rewrite. That includes its CRLF
// endings and any marks.
void TestTextCodec::writeBackKeepsEncoding_data() {
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::newRow("utf-8") << QByteArray("k,\xED\x95\x9C\r\n") << TextEncoding::Utf8;
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBFk,\xED\x95\x9C\r\n") << TextEncoding::Utf8Bom;
    // The length 12 is needed: the char-pointer constructor would stop at the first embedded NUL.
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFEk\0,\0\x5C\xD5\r\0\n\0", 12) << TextEncoding::Utf16LE;
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\0k\0,\xD5\x5C\0\r\0\n", 12) << TextEncoding::Utf16BE;
    QTest::newRow("cp932") << QByteArray("k,\x93\xFA\r\n") << TextEncoding::Cp932;
    // Only the first mark belongs to the file. The other two are U+FEFF characters of the text and
    // must be written again.
    QTest::newRow("three marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"
                                               "k\r\n")
                                 << TextEncoding::Utf8Bom;
    // The second FF FE pair is a U+FEFF at the start of the text, not a second mark.
    QTest::newRow("utf-16 le, mark in the text")
        << QByteArray("\xFF\xFE\xFF\xFEk\0\r\0\n\0", 10) << TextEncoding::Utf16LE;
}

void TestTextCodec::writeBackKeepsEncoding() {
    QFETCH(QByteArray, original);
    QFETCH(TextEncoding, encoding);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.csv"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(original);
    file.close();
    // The result converts to false when reading fails; otherwise it holds the lines and the
    // detected encoding.
    auto read = Read8BitTextFile(path);
    QVERIFY(read);
    QCOMPARE(read->encoding, encoding);
    // Write8BitTextFile takes the encoding by reference and may change it. For these inputs it
    // must leave the encoding as read.
    QVERIFY(Write8BitTextFile(path, read->lines, read->encoding));
    QCOMPARE(read->encoding, encoding);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), original);
}

void TestTextCodec::cp932ThatLooksLikeUtf8() {
    // ﾞ and Ⅲ read from code page 932 (DE FA 4C) are written as DE 87 56, which is valid UTF-8 and would read back
    // as U+0787 V: such text is written as UTF-8 with BOM instead.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.csv"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\xDE\xFA\x4C\r\n");
    file.close();
    auto read = Read8BitTextFile(path);
    QVERIFY(read);
    QCOMPARE(read->encoding, TextEncoding::Cp932);
    QCOMPARE(read->lines, QStringList{u"\uFF9E\u2162"_s});
    QVERIFY(Write8BitTextFile(path, read->lines, read->encoding));
    // The writer replaced the encoding in place, so the caller learns that the file is no longer
    // code page 932.
    QCOMPARE(read->encoding, TextEncoding::Utf8Bom);
    auto back = Read8BitTextFile(path);
    QVERIFY(back);
    QCOMPARE(back->lines, read->lines);
}

void TestTextCodec::textOutsideCp932RoundTrips() {
    // A code page 932 file that is given Korean text is written as UTF-8 with BOM, and reads back whole.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.csv"_s);
    TextEncoding encoding = TextEncoding::Cp932;
    // The Japanese line fits code page 932, but the Hangul and IPA text does not.
    const QStringList lines{u"日本語"_s, u"한국어 ə ʃ"_s};
    QVERIFY(Write8BitTextFile(path, lines, encoding));
    QCOMPARE(encoding, TextEncoding::Utf8Bom);
    auto read = Read8BitTextFile(path);
    QVERIFY(read);
    QCOMPARE(read->lines, lines);
    QCOMPARE(read->encoding, TextEncoding::Utf8Bom);
}

void TestTextCodec::leadingFeffSurvivesWriting_data() {
    QTest::addColumn<TextEncoding>("encoding");
    QTest::newRow("utf-8") << TextEncoding::Utf8;
    QTest::newRow("utf-8 bom") << TextEncoding::Utf8Bom;
    QTest::newRow("cp932") << TextEncoding::Cp932;
    QTest::newRow("utf-16 le") << TextEncoding::Utf16LE;
}

void TestTextCodec::leadingFeffSurvivesWriting() {
    // A text that begins with U+FEFF keeps it through every save and read, in every encoding.
    QFETCH(TextEncoding, encoding);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.csv"_s);
    // Two leading U+FEFF characters. Any of them misread as the file's own mark would shorten the
    // line.
    const QStringList lines{u"\uFEFF\uFEFFx"_s, u"y"_s};
    // Three rounds, each writing with the encoding the previous read reported. A mark that is lost
    // or gained on one round shows up as a line mismatch.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(Write8BitTextFile(path, lines, encoding));
        auto read = Read8BitTextFile(path);
        QVERIFY(read);
        QCOMPARE(read->lines, lines);
        encoding = read->encoding;
    }
}

// One character per code page, given as bytes and as text. The pair is checked in both directions.
void TestTextCodec::codePages_data() {
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("932") << 932 << QByteArray("\x82\xA0") << u"あ"_s;
    QTest::newRow("949") << 949 << QByteArray("\xB0\xA1") << u"가"_s;
    QTest::newRow("874") << 874 << QByteArray("\xA1") << u"ก"_s;
    QTest::newRow("1251") << 1251 << QByteArray("\xC0") << u"А"_s;
    QTest::newRow("1252") << 1252 << QByteArray("\x80") << u"€"_s;
    QTest::newRow("1253") << 1253 << QByteArray("\xC1") << u"Α"_s;
    QTest::newRow("1254") << 1254 << QByteArray("\xD0") << u"Ğ"_s;
    QTest::newRow("1256") << 1256 << QByteArray("\xC7") << u"ا"_s;
    QTest::newRow("1258") << 1258 << QByteArray("\xC3") << u"Ă"_s;
}

void TestTextCodec::codePages() {
    QFETCH(int, codePage);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // decode and encode return optionals. Comparing with an engaged optional checks both success
    // and value.
    QCOMPARE(CodePage::decode(codePage, bytes), std::optional<QString>(text));
    QCOMPARE(CodePage::encode(codePage, text), std::optional<QByteArray>(bytes));
    // A character the code page cannot hold is refused, never silently replaced.
    QVERIFY(!CodePage::encode(codePage, u"\U0001F600"_s).has_value());
}

void TestTextCodec::utf16Files() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"book.utx"_s);
    const QString text = u"가나,\"x\"\r\n😀\r\n"_s;
    QVERIFY(WriteUtf16File(path, text));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // FF FE is the little-endian mark. 가, U+AC00, follows with its low byte first: 00 AC.
    QVERIFY(bytes.startsWith("\xFF\xFE\x00\xAC"));
    // The text comes back exactly, including the CRLF pairs and the surrogate pair of 😀.
    QCOMPARE(ReadUtf16File(path), std::optional<QString>(text));
    // Without a BOM little-endian is assumed; an odd trailing byte is ignored.
    QCOMPARE(DecodeUtf16(QByteArray("A\0B\0C", 5)), u"AB"_s);
    // An explicit big-endian mark is honoured, and the mark itself is dropped from the text.
    QCOMPARE(DecodeUtf16(QByteArray("\xFE\xFF\0A", 4)), u"A"_s);
}

// CRLF, LF and CR each end one line. A final break adds no empty line, but a second break does.
// Empty text gives no lines.
void TestTextCodec::splitLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << u"a\r\nb\r\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lf") << u"a\nb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("cr") << u"a\rb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty lines") << u"a\r\n\r\nb"_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("trailing empty line") << u"a\r\n\r\n"_s << QStringList{u"a"_s, QString()};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestTextCodec::splitLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitLines(text), lines);
    // Only non-empty lists are round-tripped. For the trailing-empty-line row, the JoinLines
    // output must still split back into the empty last line.
    if (!lines.isEmpty())
        QCOMPARE(SplitLines(JoinLines(lines)), lines);
}

void TestTextCodec::missingFile() {
    // Missing paths give an empty result for both readers. The writer returns false and fills the
    // error text when it is given one.
    QVERIFY(!Read8BitTextFile(u"/nonexistent/file.csv"_s));
    QVERIFY(!ReadUtf16File(u"/nonexistent/file.utx"_s));
    TextEncoding encoding = TextEncoding::Utf8;
    QString error;
    QVERIFY(!Write8BitTextFile(u"/nonexistent/dir/file.csv"_s, {u"x"_s}, encoding, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
