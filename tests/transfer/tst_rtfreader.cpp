// The RTF reader: the constructs of the documents the program writes and ships, escapes in several code pages,
// tables, skipped destinations and damaged input; the shipped note read against an independent reader (unrtf)
// and the transfer documents read back with their text and font.

#include "core/Settings.h"
#include "core/ULib.h"
#include "tests/support/TestFiles.h"
#include "transfer/RtfReader.h"
#include "transfer/TransferPayload.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

class TestRtfReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
    void formats();
    void paragraphFormats();
    void tables();
    void shippedNote();
    void shippedNoteAgainstUnrtf();
    void transferDocumentsReadBack_data();
    void transferDocumentsReadBack();
    void workFileReadBack();
    void missingFile();
};

void TestRtfReader::text_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 one\\par two\\par}") << u"one\ntwo"_s;
    QTest::newRow("file line breaks are no text") << QByteArray("{\\rtf1 a\r\nb\\par\r\n}") << u"ab"_s;
    // The first space after \b only ends the control word. The second space is text, so the result
    // starts with a blank.
    QTest::newRow("delimiting space eaten, second kept") << QByteArray("{\\rtf1\\b  x}") << u" x"_s;
    QTest::newRow("escaped specials") << QByteArray("{\\rtf1 \\\\ \\{ \\}}") << u"\\ { }"_s;
    QTest::newRow("\\u positive and negative, ? skipped")
        << QByteArray("{\\rtf1\\uc1 \\u44032?\\u-20328?\\u12354?}") << u"가나あ"_s;
    QTest::newRow("\\uc2 skips a two-byte fallback")
        << QByteArray("{\\rtf1\\ansicpg932\\uc2 \\u12354\\'82\\'a0x}") << u"あx"_s;
    QTest::newRow("\\uc0: nothing skipped") << QByteArray("{\\rtf1\\uc0\\u12354 x}") << u"あx"_s;
    QTest::newRow("fallback skipping stops at a brace") << QByteArray("{\\rtf1\\uc3{\\u12354}x}") << u"あx"_s;
    QTest::newRow("\\uc is scoped by groups") << QByteArray("{\\rtf1{\\uc0}\\u12354?x}") << u"あx"_s;
    QTest::newRow("hex escapes in the document code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'8a\\'bf}") << u"あ漢"_s;
    // Raw bytes above 127 outside any escape are decoded in the \ansicpg code page, just like hex
    // escapes.
    QTest::newRow("raw bytes in the document code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \x82\xa0}") << u"あ"_s;
    // In a double-byte code page the second byte of a pair may be a backslash, which the document
    // escapes. The reader must join it with the lead byte before it into one character.
    QTest::newRow("a DBCS trail byte written as \\\\") << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'95\\\\}") << u"表"_s;
    // Each font's \fcharset selects its own code page, so hex escapes after \f0 and after \f1
    // decode through different tables.
    QTest::newRow("hex escapes in the font's code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset128 J;}{\\f1\\fcharset129 K;}}"
                      "\\f0\\'82\\'a0\\f1\\'b0\\'a1}")
        << u"あ가"_s;
    QTest::newRow("Western code page") << QByteArray("{\\rtf1\\ansi \\'e9\\'80}") << u"é€"_s;
    // An \ansicpg value the reader does not know leaves it on code page 1252, so \'e9 still gives
    // é.
    QTest::newRow("unknown code page falls back to 1252") << QByteArray("{\\rtf1\\ansicpg99999 \\'e9}") << u"é"_s;
    // \line gives U+2028 rather than a newline, so it stays inside the paragraph. \~ gives a
    // no-break space.
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1 a\\tab b\\line c\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~}")
        << u"a\tb\u2028c—–•‘’“”\u00A0"_s;
    QTest::newRow("\\u13\\u10 end the paragraph") << QByteArray("{\\rtf1 \\u50?\\u13?\\u10?\\u51?\\par}") << u"2\n3"_s;
    QTest::newRow("a lone LF ends the paragraph too") << QByteArray("{\\rtf1 a\\u10?b}") << u"a\nb"_s;
    QTest::newRow("control characters dropped") << QByteArray("{\\rtf1 a\\u0?\\u7?b}") << u"ab"_s;
    // A group that starts with \* and an unknown word is skipped whole, nested groups included.
    // Text after the group is kept.
    QTest::newRow("starred unknown destination skipped")
        << QByteArray("{\\rtf1 {\\*\\unknownthing hidden {nested} text}shown}") << u"shown"_s;
    QTest::newRow("known destinations skipped")
        << QByteArray("{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
                      "{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator g;}body}")
        << u"body"_s;
    // Unknown words are ignored together with their parameters, negative ones included. The space
    // that delimits such a word is eaten as well, so "x\qqq y" gives "xy".
    QTest::newRow("unknown control words ignored") << QByteArray("{\\rtf1\\foo12\\barbaz-3 x\\qqq y}") << u"xy"_s;
    // Only the \fldrslt part of a field reaches the text. The starred \fldinst holding the
    // hyperlink instruction is skipped.
    QTest::newRow("field result kept, instruction skipped")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}") << u"link"_s;
    QTest::newRow("Unicode font name of \\upr read once")
        << QByteArray("{\\rtf1{\\upr{ansi text}{\\*\\ud{unicode text}}}}") << u"unicode text"_s;
    // \bin4 takes the next four bytes as data, braces included, while its delimiting space is not
    // counted. Those four braces are eaten, and the fifth brace closes the group.
    QTest::newRow("binary data skipped") << QByteArray("{\\rtf1 a{\\bin4 }}}}}b}") << u"ab"_s;
    // \bin3 eats the three opening braces as data, so the next brace closes the \pict group and b
    // is text again.
    QTest::newRow("binary inside a picture skipped") << QByteArray("{\\rtf1 a{\\pict\\bin3 {{{}b}") << u"ab"_s;
    QTest::newRow("text after the closing brace ignored") << QByteArray("{\\rtf1 a}b") << u"a"_s;
    QTest::newRow("unclosed document keeps its text") << QByteArray("{\\rtf1 abc{\\b def") << u"abcdef"_s;
    QTest::newRow("huge parameters") << QByteArray("{\\rtf1\\fs99999999999999999999 \\u99999999999?x}") << u"\uFFFDx"_s;
    QTest::newRow("dangling backslash") << QByteArray("{\\rtf1 a\\") << u"a"_s;
    // A \' followed by non-hex characters is dropped, and those characters are read as ordinary
    // text.
    QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 a\\'zz b}") << u"azz b"_s;
    // Input that does not begin with {\rtf is read as plain text. CRLF becomes \n, and the final
    // line end leaves no empty last line.
    QTest::newRow("not RTF: plain text lines") << QByteArray("line 1\r\n한국\r\n") << u"line 1\n한국"_s;
    QTest::newRow("leading blanks before {\\rtf") << QByteArray("\r\n {\\rtf1 x}") << u"x"_s;
}

void TestRtfReader::text() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    // Only the plain text is compared here; formats, paragraphs and tables have their own slots
    // below.
    QCOMPARE(ReadRtf(rtf).plainText(), text);
}

void TestRtfReader::formats() {
    // \deff1 makes Times the default font. The runs expected below break at each change of format.
    const RtfDocument doc =
        ReadRtf("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fnil\\fcharset128 MS PGothic;}{\\f1 Times;}}"
                "{\\colortbl;\\red255\\green0\\blue0;}"
                "plain {\\b\\fs36 big bold}\\i\\f0 italic\\i0\\ul under\\ulnone\\strike s\\strike0\\cf1 red"
                "\\plain reset\\par}");
    // The body has a single \par, so all of it is one paragraph block.
    QCOMPARE(doc.blocks.size(), 1);
    const QList<RtfRun> &runs = doc.blocks[0].paragraph.runs;
    QStringList texts;
    for (const RtfRun &run : runs)
        texts.append(run.text);
    QCOMPARE(texts, (QStringList{u"plain "_s, u"big bold"_s, u"italic"_s, u"under"_s, u"s"_s, u"red"_s, u"reset"_s}));
    // The default font is \deff's; a group's bold and size end with it.
    QCOMPARE(runs[0].format.fontFamily, u"Times"_s);
    // With no \fs the size is 12 points. \fs counts half points, so the \fs36 of the next run
    // gives 18.
    QCOMPARE(runs[0].format.pointSize, 12.0);
    QVERIFY(!runs[0].format.bold);
    QVERIFY(runs[1].format.bold);
    QCOMPARE(runs[1].format.pointSize, 18.0);
    QVERIFY(runs[2].format.italic && !runs[2].format.bold);
    QCOMPARE(runs[2].format.fontFamily, u"MS PGothic"_s);
    QVERIFY(runs[3].format.underline && !runs[3].format.italic);
    QVERIFY(runs[4].format.strike && !runs[4].format.underline);
    QVERIFY(runs[5].format.hasColor);
    // \cf1 picks the first colour after the empty entry 0 of \colortbl. The colour is packed as
    // 0xRRGGBB.
    QCOMPARE(runs[5].format.color, 0xFF0000u);
    // \plain: back to the default font and size, no colour.
    QCOMPARE(runs[6].format, RtfCharFormat{u"Times"_s});
}

void TestRtfReader::paragraphFormats() {
    // Spacing, indents and tab positions come back in twips as written. \tqr makes only the \tx
    // that follows it a right tab, while the other \tx stays a left tab.
    const RtfDocument doc = ReadRtf("{\\rtf1\\pard\\qc\\sb120\\sa60\\li200\\ri100\\fi-100\\tx700\\tqr\\tx1900 a\\par "
                                    "b\\par\\pard c\\par}");
    QCOMPARE(doc.blocks.size(), 3);
    const RtfParagraph &first = doc.blocks[0].paragraph;
    QCOMPARE(first.alignment, RtfAlignment::Center);
    QCOMPARE(first.spaceBefore, 120);
    QCOMPARE(first.spaceAfter, 60);
    QCOMPARE(first.leftIndent, 200);
    QCOMPARE(first.rightIndent, 100);
    QCOMPARE(first.firstLineIndent, -100);
    QCOMPARE(first.tabStops, (QList<RtfTabStop>{{700, RtfTabStop::Left}, {1900, RtfTabStop::Right}}));
    // Paragraph properties stay until \pard.
    QCOMPARE(doc.blocks[1].paragraph.alignment, RtfAlignment::Center);
    // \pard resets the alignment to Left and clears the tab stops.
    QCOMPARE(doc.blocks[2].paragraph.alignment, RtfAlignment::Left);
    QVERIFY(doc.blocks[2].paragraph.tabStops.isEmpty());
}

void TestRtfReader::tables() {
    // Each \cellx sets one cell's right edge. A \par inside a cell starts a second paragraph in
    // the same cell, and \row closes the row as one block.
    const RtfDocument doc = ReadRtf("{\\rtf1 before\\par"
                                    "\\trowd\\cellx1000\\cellx3000\\intbl a\\cell b1\\par b2\\cell\\row"
                                    "\\trowd\\cellx1000\\cellx3000\\intbl c\\cell d\\cell\\row"
                                    "\\pard after\\par}");
    QCOMPARE(doc.blocks.size(), 4);
    QVERIFY(!doc.blocks[0].isTableRow());
    QVERIFY(doc.blocks[1].isTableRow());
    QCOMPARE(doc.blocks[1].cells.size(), 2);
    QCOMPARE(doc.blocks[1].cells[0].rightEdge, 1000);
    QCOMPARE(doc.blocks[1].cells[1].rightEdge, 3000);
    QCOMPARE(doc.blocks[1].cells[1].paragraphs.size(), 2);
    // plainText joins the cells of a row with tabs and puts newlines between paragraphs, including
    // those inside a cell.
    QCOMPARE(doc.plainText(), u"before\na\tb1\nb2\nc\td\nafter"_s);

    // A row the document does not finish still shows; too many cells join the last one.
    QCOMPARE(ReadRtf("{\\rtf1\\trowd\\intbl x\\cell y").plainText(), u"x\ty"_s);
    // This row has 100 cells, but a row keeps at most 64. The cells beyond that join the 64th, so
    // its text ends with 99.
    QByteArray many = "{\\rtf1\\trowd\\intbl ";
    for (int i = 0; i < 100; ++i)
        many += QByteArray::number(i) + "\\cell ";
    many += "\\row}";
    const RtfDocument wide = ReadRtf(many);
    QCOMPARE(wide.blocks.size(), 1);
    QCOMPARE(wide.blocks[0].cells.size(), 64);
    QVERIFY(wide.blocks[0].cells.last().text().endsWith(u"99"_s));
}

namespace {
// VARNIX_DIST_DIR is a macro the build must define; the note is read from the shipped tree, not
// from a copy.
const QString kNote = QStringLiteral(VARNIX_DIST_DIR "/Tbl/kanhanplus.rtf");
} // namespace

void TestRtfReader::shippedNote() {
    const std::optional<RtfDocument> doc = ReadRtfFile(kNote);
    QVERIFY(doc);
    // The note declares code page 932 in its header, and the reader reports it as codePage.
    QCOMPARE(doc->codePage, 932);
    const QStringList lines = doc->plainText().split(u'\n');
    QCOMPARE(lines.first(), u"日本の漢字と韓国の漢字（韓漢字）"_s);
    QVERIFY(lines.contains(u"学\t學\t학\t学生：學生 학생"_s));
    QVERIFY(lines.contains(u"国\t國\t국\t韓国：韓國 한국"_s));
    // The heading is bold at 12 points, the body at 10; the reading column is in the Korean font.
    const RtfRun &heading = doc->blocks.first().paragraph.runs.first();
    QVERIFY(heading.format.bold);
    QCOMPARE(heading.format.pointSize, 12.0);
    QCOMPARE(heading.format.fontFamily, u"MS PGothic"_s);
    // row ends up as the last block whose paragraph starts with 学 and a tab, that is, a line of
    // the character table.
    const RtfBlock *row = nullptr;
    for (const RtfBlock &block : doc->blocks)
        if (block.paragraph.text().startsWith(u"学\t"_s))
            row = &block;
    QVERIFY(row);
    QCOMPARE(row->paragraph.tabStops.size(), 3);
    // The third tab stop of a table line sits at 3900 twips.
    QCOMPARE(row->paragraph.tabStops[2].position, 3900);
    bool korean = false;
    for (const RtfRun &run : row->paragraph.runs)
        korean = korean || (run.text == u"학"_s && run.format.fontFamily == u"GulimChe"_s);
    QVERIFY(korean);
    // No character of the note is lost to a replacement or a stray question mark of a \u fallback.
    QVERIFY(!doc->plainText().contains(QChar::ReplacementCharacter));
    QVERIFY(!doc->plainText().contains(u'?'));
}

void TestRtfReader::shippedNoteAgainstUnrtf() {
    if (QStandardPaths::findExecutable(u"unrtf"_s).isEmpty())
        QSKIP("unrtf is not installed (scripts/setup.sh installs it)");
    QProcess unrtf;
    unrtf.start(u"unrtf"_s, {u"--html"_s, kNote});
    QVERIFY(unrtf.waitForFinished(20000));
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    QTextDocument reference;
    // Only the body of unrtf's HTML is loaded, so text from its head cannot reach the comparison.
    reference.setHtml(html.section(u"<body>"_s, 1).section(u"</body>"_s, 0, 0));
    // The two readers lay out blanks and tabs differently, and unrtf drops the character that follows each \u
    // escape's fallback (the "/" of "\u30069?/"): every other character must be the same.
    const auto letters = [](QString text) {
        // Removing every ASCII character leaves only non-ASCII letters. That hides the blank and
        // tab layout and the fallback followers unrtf drops.
        text.remove(QRegularExpression(u"[\\x00-\\x7F]"_s));
        return text;
    };
    const QString theirs = letters(reference.toPlainText());
    // An empty or broken unrtf output would make the two filtered strings match trivially; the
    // size check rules that out.
    QVERIFY(theirs.size() > 500);
    const QString ours = letters(ReadRtf(readBytes(kNote)).plainText());
    // at is the first index where the strings differ. It feeds the failure message, which shows 20
    // characters from each side there.
    qsizetype at = 0;
    while (at < ours.size() && at < theirs.size() && ours[at] == theirs[at])
        ++at;
    QVERIFY2(ours == theirs, qPrintable(u"differ at %1: ours \"%2\", unrtf \"%3\""_s.arg(at).arg(ours.mid(at, 20),
                                                                                                 theirs.mid(at, 20))));
}

void TestRtfReader::transferDocumentsReadBack_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("text");
    // Braces and the backslash in the text must come back literally, so the writer has to escape
    // them.
    QTest::newRow("mode 1") << 1 << u"GulimChe"_s << u"한국어 {괄호} back\\slash"_s;
    QTest::newRow("mode 1, lines") << 1 << u"GulimChe"_s << u"안녕하세요\r\n\r\n감사합니다\r\n"_s;
    // The font name is full-width Japanese, so it must survive in the code page the writer picks
    // for the font table.
    QTest::newRow("mode 1, Japanese font name") << 1 << u"ＭＳ Ｐゴシック"_s << u"가"_s;
    // A font name outside code page 932 makes the writer fall back to UTF-8 bytes.
    QTest::newRow("mode 1, Korean font name") << 1 << u"나눔고딕"_s << u"漢字 ㄱ"_s;
    QTest::newRow("mode 2") << 2 << u"GulimChe"_s << u"한국어 텍스트\r\n둘째 줄 ?"_s;
    QTest::newRow("mode 2, symbols") << 2 << u"GulimChe"_s << u"①ⅶ→∀ ̀ ￦ {}\\"_s;
    // Mode 11 carries phonetic symbols in a Western font.
    QTest::newRow("mode 11") << 11 << u"Segoe UI"_s << u"ʃəˈtʰaː"_s;
}

void TestRtfReader::transferDocumentsReadBack() {
    QFETCH(int, mode);
    QFETCH(QString, font);
    QFETCH(QString, text);
    Settings s;
    s.UsrMainFont = font;
    s.UsrSubFont = font;
    // BuildTransferContent is the program's own writer; its first offered format must be the RTF,
    // which this reader then parses.
    const ClipboardContent content = BuildTransferContent(TransferMode(mode), text, s);
    QVERIFY(!content.formats.isEmpty());
    QCOMPARE(content.formats[0].first, u"text/rtf"_s);
    const RtfDocument doc = ReadRtf(content.formats[0].second);
    QString expected = text;
    // The writer receives CRLF line ends, and the reader gives \n, so the expected text is
    // converted before the compare.
    expected.replace(u"\r\n"_s, u"\n"_s);
    QString got = doc.plainText();
    // A line break at the very end of the text is the end of the last paragraph in mode 1's document, and an
    // empty paragraph of its own in mode 2's.
    if (expected.endsWith(u'\n') && !got.endsWith(u'\n'))
        expected.chop(1);
    QCOMPARE(got, expected);
    // Every run of every block must carry the font set in Settings, non-ASCII names included.
    for (const RtfBlock &block : doc.blocks)
        for (const RtfRun &run : block.paragraph.runs)
            QCOMPARE(run.format.fontFamily, font);
}

void TestRtfReader::workFileReadBack() {
    QTemporaryDir dir;
    const QString text = u"작업 파일\r\nWork"_s;
    // SaveWorkRtf writes Work.rtf into the folder. Reading that file back must give the CRLF as
    // \n, and the 18 passed in as an 18-point first run.
    QVERIFY(SaveWorkRtf(dir.path(), 129, 18, u"GulimChe"_s, text));
    const std::optional<RtfDocument> doc = ReadRtfFile(dir.filePath(u"Work.rtf"_s));
    QVERIFY(doc);
    QCOMPARE(doc->plainText(), u"작업 파일\nWork"_s);
    QCOMPARE(doc->blocks.first().paragraph.runs.first().format.pointSize, 18.0);
}

void TestRtfReader::missingFile() {
    QTemporaryDir dir;
    // For a file that does not exist, ReadRtfFile gives no document at all rather than an empty
    // one.
    QVERIFY(!ReadRtfFile(dir.filePath(u"none.rtf"_s)));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
