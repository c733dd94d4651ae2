// The HTML table of a candidate file: the page byte for byte for a small file (keys "<", "&" and the double
// quote written as text, a title with markup characters), the pages shipped with the installation made again
// from their candidate files, what code page 932 cannot hold, the page checked by tidy, and the tool's commands.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "phonetic/CandidateHtml.h"
#include "tests/phonetic/EditorFakes.h"
#include "tests/phonetic/TableHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A file that cannot be read gives an empty list, which shows up as a wrong line count or a
// different page rather than a crash.
QStringList candidateLines(const QString &path) {
    const std::optional<TextFileLines> file = Read8BitTextFile(path);
    return file ? file->lines : QStringList();
}

// The title, candidate file name, size, colour and fonts the tool uses for its shipped pages; the
// byte-for-byte checks depend on these matching exactly.
HtmlPageInputs shippedInputs(const QString &file) {
    return {u"発音記号　候補ファイル"_s, file, u"160"_s, u"#0099DD"_s, u"ＭＳ Ｐゴシック"_s, u"Segoe UI"_s};
}

// Runs tidy on a page; the exit status is 0 (clean), 1 (warnings) or 2 (errors).
struct TidyResult {
    int status = -1;
    QString report;
};
TidyResult runTidy(const QString &tidy, const QString &page) {
    QProcess p;
    // -e reports only errors and warnings and -q drops the summary; the page is read as Shift_JIS
    // because EncodeHtmlPage writes code page 932.
    p.start(tidy, {u"-e"_s, u"-q"_s, u"--char-encoding"_s, u"shiftjis"_s, page});
    p.waitForFinished(30000);
    // Standard error and standard output are joined into one report, which is printed when a check
    // fails.
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput())};
}

struct ToolHarness : TableHome {
    FakeHtmlToolView view;
    // The tool holds the fake platform, settings, folders and view; view is declared before tool,
    // so it already exists when the tool is built.
    HtmlTool tool{platform, settings, folders, view};

    ToolHarness() {
        // The system table folder is created inside the temporary directory, and the title font is
        // set, before Start runs.
        folders.SystemTableFolder = dir.filePath(u"SysTbl"_s);
        QDir().mkpath(folders.SystemTableFolder);
        view.in.titleFont = u"ＭＳ Ｐゴシック"_s;
        tool.Start();
    }
    // Builds a path in the user table folder, where making, saving and showing read and write.
    QString user(const QString &name) const { return folders.UserTableFolder + u'/' + name; }
};

} // namespace

class TestCandidateHtml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void goldenPage();
    void shippedPagesAreMadeAgain_data();
    void shippedPagesAreMadeAgain();
    void escapes_data();
    void escapes();
    void whatCodePage932CannotHold();
    void tidyFindsNoErrors();
    void toolStartAndChoice_data();
    void toolStartAndChoice();
    void makeReadsTheUserTableFolder();
    void saveAndShow();
    void colour();
};

void TestCandidateHtml::goldenPage() {
    // A title with markup characters that must be escaped on the page.
    const HtmlPageInputs inputs{u"候補 <表> & \"試験\""_s, u"CandSmall.csv"_s, u"150"_s, u"#0099DD"_s,
                                u"ＭＳ Ｐゴシック"_s,      u"Segoe UI"_s};
    const QStringList lines = candidateLines(QStringLiteral(VARNIX_FIXTURES_DIR "/phonetic/CandSmall.csv"));
    // The fixture has seven lines; an unreadable fixture fails here first.
    QCOMPARE(lines.size(), 7);
    const QByteArray page = EncodeHtmlPage(CandidateHtmlLines(inputs, lines));
    const QByteArray expected = readBytes(QStringLiteral(VARNIX_FIXTURES_DIR "/phonetic/CandSmall.html"));
    QVERIFY(!expected.isEmpty());
    // On a mismatch the pages are compared line by line, decoded leniently, so the failure shows
    // the first differing line as text; a difference only in line count is caught after the loop.
    if (page != expected) {
        const QList<QByteArray> got = page.split('\n'), want = expected.split('\n');
        for (qsizetype i = 0; i < qMin(got.size(), want.size()); ++i)
            QCOMPARE(CodePage::decodeLenient(932, got.at(i)), CodePage::decodeLenient(932, want.at(i)));
        QCOMPARE(got.size(), want.size());
    }
}

void TestCandidateHtml::shippedPagesAreMadeAgain_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("CandPhonetKo") << u"CandPhonetKo"_s;
    QTest::newRow("CandAll") << u"CandAll"_s;
}

void TestCandidateHtml::shippedPagesAreMadeAgain() {
    // The pages the "一覧" button opens come with the installation; the tool makes the same bytes from the same
    // inputs, so the shipped pages are what a user would get.
    QFETCH(QString, name);
    const QString dist = QStringLiteral(VARNIX_DIST_DIR "/Tbl/");
    const QByteArray page =
        EncodeHtmlPage(CandidateHtmlLines(shippedInputs(name + u".csv"_s), candidateLines(dist + name + u".csv"_s)));
    // Byte equality means any change to how pages are made also requires the shipped pages to be
    // made again.
    QCOMPARE(page, readBytes(dist + name + u".html"_s));
}

void TestCandidateHtml::escapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("css");
    // HtmlEscape replaces only <, >, & and the double quote. CssEscape writes markup characters,
    // the backslash, and characters code page 932 cannot hold (Hangul, the yen sign) as a
    // backslash, a hex code and a space; the space ends the escape, so a following letter such as
    // c is not read as a hex digit. Japanese text passes through both unchanged.
    QTest::newRow("plain") << u"Segoe UI"_s << u"Segoe UI"_s << u"Segoe UI"_s;
    QTest::newRow("markup") << u"a<b>&\"c\""_s << u"a&lt;b&gt;&amp;&quot;c&quot;"_s
                            << u"a\\3C b\\3E \\26 \\22 c\\22 "_s;
    QTest::newRow("backslash") << u"a\\b"_s << u"a\\b"_s << u"a\\5C b"_s;
    QTest::newRow("Japanese font") << u"ＭＳ Ｐゴシック"_s << u"ＭＳ Ｐゴシック"_s << u"ＭＳ Ｐゴシック"_s;
    QTest::newRow("Hangul font") << u"나눔고딕"_s << u"나눔고딕"_s << u"\\B098 \\B214 \\ACE0 \\B515 "_s;
    QTest::newRow("yen sign") << u"¥"_s << u"¥"_s << u"\\A5 "_s;
}

void TestCandidateHtml::escapes() {
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, css);
    QCOMPARE(HtmlEscape(text), html);
    QCOMPARE(CssEscape(text), css);
}

void TestCandidateHtml::whatCodePage932CannotHold() {
    // Characters outside the code page become references: nothing is lost, and the rest stays Shift_JIS.
    const QByteArray bytes = EncodeHtmlPage({u"<h1>한글 ¥ ～ 日本 😀 \xD800x</h1>"_s, u"<p>ɐ</p>"_s});
    QCOMPARE(bytes, CodePage::encode(932, u"<h1>&#xD55C;&#xAE00; &#x00A5; ～ 日本 &#x1F600; &#xD800;x</h1>\r\n"
                                          u"<p>&#x0250;</p>\r\n"_s)
                        .value());
    // A page made with a Hangul title and font keeps both.
    HtmlPageInputs in = shippedInputs(u"CandX.csv"_s);
    in.title = u"한국어"_s;
    in.candidateFont = u"나눔고딕"_s;
    // Even with no candidate lines the page carries the title and the font, escaped for HTML and
    // CSS.
    const QString text = CodePage::decode(932, EncodeHtmlPage(CandidateHtmlLines(in, {}))).value();
    QVERIFY(text.contains(u"<title>&#xD55C;&#xAD6D;&#xC5B4;</title>"_s));
    QVERIFY(text.contains(u"font-family: \"\\B098 \\B214 \\ACE0 \\B515 \";"_s));
}

void TestCandidateHtml::tidyFindsNoErrors() {
    const QString tidy = QStandardPaths::findExecutable(u"tidy"_s);
    // Without tidy the test is skipped, not failed.
    if (tidy.isEmpty())
        QSKIP("tidy is not installed (Debian package tidy): the page is not checked");
    QTemporaryDir dir;
    const QString dist = QStringLiteral(VARNIX_DIST_DIR "/Tbl/CandPhonetKo.csv");
    const QString shipped = dir.filePath(u"CandPhonetKo.html"_s);
    QVERIFY(writeBytes(shipped,
                       EncodeHtmlPage(CandidateHtmlLines(shippedInputs(u"CandPhonetKo.csv"_s), candidateLines(dist)))));
    TidyResult result = runTidy(tidy, shipped);
    // Warnings (status 1) are accepted; only errors fail.
    QVERIFY2(result.status == 0 || result.status == 1, qPrintable(result.report));
    QVERIFY2(!result.report.contains(u"Error:"_s), qPrintable(result.report));

    // The keys and the title that broke the page when written unescaped.
    const QString small = dir.filePath(u"CandSmall.html"_s);
    // Markup in the title and file name, and a font that would close the style block, must all be
    // escaped for the page to stay valid.
    const HtmlPageInputs in{u"<b>&見出し</b>"_s, u"Cand<&>.csv"_s,     u"160"_s,
                            u"#0099DD"_s,        u"ＭＳ Ｐゴシック"_s, u"Font\"</style>"_s};
    QVERIFY(writeBytes(small, EncodeHtmlPage(CandidateHtmlLines(
                                  in, candidateLines(QStringLiteral(VARNIX_FIXTURES_DIR "/phonetic/CandSmall.csv"))))));
    result = runTidy(tidy, small);
    QVERIFY2(result.status == 0 || result.status == 1, qPrintable(result.report));
    QVERIFY2(!result.report.contains(u"Error:"_s), qPrintable(result.report));
}

void TestCandidateHtml::toolStartAndChoice_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("font");
    // CandAll, CandPhonetKo and the file named in PhCandFile get the long title and Segoe UI; any
    // other name, with or without an extension, gets the short title and GulimChe.
    QTest::newRow("CandAll") << u"CandAll.csv"_s << u"発音記号　候補ファイル"_s << u"Segoe UI"_s;
    QTest::newRow("CandPhonetKo") << u"CandPhonetKo.csv"_s << u"発音記号　候補ファイル"_s << u"Segoe UI"_s;
    QTest::newRow("the setting's file") << u"CandMine.csv"_s << u"発音記号　候補ファイル"_s << u"Segoe UI"_s;
    QTest::newRow("any other") << u"CandThai.csv"_s << u"候補ファイル"_s << u"GulimChe"_s;
    QTest::newRow("no extension") << u"Cand"_s << u"候補ファイル"_s << u"GulimChe"_s;
}

void TestCandidateHtml::toolStartAndChoice() {
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, font);
    ToolHarness h;
    // PhCandFile is set after Start, so the setting is read when the choice is made.
    h.settings.PhCandFile = u"CandMine.csv"_s;
    // After Start only the first button is enabled.
    QCOMPARE(h.view.buttons, (HtmlToolButtons{true, false, false, false}));
    QCOMPARE(h.view.in.size, u"160"_s);
    QCOMPARE(h.view.in.color, u"#0099DD"_s);
    // The swatch value keeps blue in the high byte: #0099DD gives 0xDD9900.
    QCOMPARE(h.view.swatchColor, ColorValue(0xDD9900));
    // A stale page and an edited size show that choosing a file clears the page and resets the
    // size to 160.
    h.view.page = {u"old"_s};
    h.view.in.size = u"200"_s;
    h.tool.CandidateChosen(file);
    // The page name is the complete base name plus .html, so "Cand" gives "Cand.html".
    QCOMPARE(h.view.htmlName, QFileInfo(file).completeBaseName() + u".html"_s);
    QCOMPARE(h.view.in.title, title);
    QCOMPARE(h.view.in.candidateFont, font);
    QCOMPARE(h.view.in.size, u"160"_s);
    QVERIFY(h.view.page.isEmpty());
    QCOMPARE(h.view.buttons, (HtmlToolButtons{true, true, false, true}));
}

void TestCandidateHtml::makeReadsTheUserTableFolder() {
    ToolHarness h;
    // With the system tables the list comes from the system folder, but "作る" reads the user's folder.
    h.folders.ActiveTableFolder = h.folders.SystemTableFolder;
    QVERIFY(writeBytes(h.folders.SystemTableFolder + u"/CandOnly.csv"_s,
                       "\"DB.csv\",Alphabet_Lower\r\n\"a\",0250,,,,,,,,\r\n"));
    // The list of files comes from the active folder, here the system folder.
    QCOMPARE(h.tool.candidateFiles(), QStringList{u"CandOnly.csv"_s});
    h.tool.CandidateChosen(u"CandOnly.csv"_s);
    h.view.in.candidateFile = u"CandOnly.csv"_s;
    h.view.page = {u"kept"_s};
    // With no copy in the user folder, making keeps the old page, yet the save button stays
    // enabled.
    h.tool.HMMake();
    QCOMPARE(h.view.page, QStringList{u"kept"_s});
    QVERIFY(h.view.buttons.HMSave);

    QVERIFY(writeBytes(h.user(u"CandOnly.csv"_s), "\"DB.csv\",Alphabet_Lower\r\n\"a\",0250,,,,,,,,\r\n"));
    h.tool.HMMake();
    QCOMPARE(h.view.page.size(), 64); // 60 lines before the table lines, one table line, three after
    // The row puts the key in the trigger cell and its one candidate as a reference, followed by
    // an empty cell for each of the other eight candidate fields.
    QCOMPARE(h.view.page.at(60),
             u"    <tr><td class=\"trigger\">a</td><td>&#x0250;</td>"_s + u"<td></td>"_s.repeated(8) + u"</tr>"_s);
}

void TestCandidateHtml::saveAndShow() {
    ToolHarness h;
    // A name made only of blanks counts as no name.
    h.view.htmlName = u"  "_s;
    h.tool.HMSave();
    QCOMPARE(h.platform.messages.last().text, u"保存するファイル名(*.html)を入力して下さい。"_s);

    h.view.htmlName = u"CandX.html"_s;
    // Showing a page that was never saved gives a message and opens nothing.
    h.tool.HMShow();
    QCOMPARE(
        h.platform.messages.last().text,
        u"ファイル \"CandX.html\" が存在しません。\r\n一度、「作る」ボタンと「保存」ボタンを押し、ファイルを作成してから「見る」ボタンを押して下さい。"_s);
    QVERIFY(h.platform.openedPaths.isEmpty());

    h.view.page = {u"<p>ɐ 한</p>"_s, u"<p>日本</p>"_s};
    h.tool.HMSave();
    QCOMPARE(h.platform.messages.last().kind, MessageKind::Information);
    QCOMPARE(h.platform.messages.last().text, u"ファイル \"CandX.html\" を保存しました。"_s);
    // Saving writes code page 932 into the user table folder, with references for what the code
    // page cannot hold.
    QCOMPARE(readBytes(h.user(u"CandX.html"_s)),
             CodePage::encode(932, u"<p>&#x0250; &#xD55C;</p>\r\n<p>日本</p>\r\n"_s).value());
    h.tool.HMShow();
    QCOMPARE(h.platform.openedPaths, QStringList{h.user(u"CandX.html"_s)});

    // The page never goes outside the table folder.
    h.view.htmlName = u"../out.html"_s;
    h.tool.HMSave();
    // A name that leads out of the table folder writes nothing and gives a warning.
    QVERIFY(!QFile::exists(h.dir.filePath(u"out.html"_s)));
    QCOMPARE(h.platform.messages.last().kind, MessageKind::Warning);
}

void TestCandidateHtml::colour() {
    ToolHarness h;
    h.platform.colorAnswers = {ColorValue(0x563412)}; // R 12, G 34, B 56
    h.tool.ColorButtonClick();
    QCOMPARE(h.view.in.color, u"#123456"_s);
    QCOMPARE(h.view.swatchColor, ColorValue(0x563412));
    h.tool.ColorButtonClick(); // cancelled
    // The colour text keeps its last value when the dialog returns no colour.
    QCOMPARE(h.view.in.color, u"#123456"_s);
    h.tool.ColorTextChanged(u"#abcdef"_s); // not upper case: the swatch stays
    QCOMPARE(h.view.swatchColor, ColorValue(0x563412));
    h.tool.ColorTextChanged(u"#FF0080"_s);
    // Upper-case text updates the swatch, again with blue in the high byte: #FF0080 gives
    // 0x8000FF.
    QCOMPARE(h.view.swatchColor, ColorValue(0x8000FF));
}

QTEST_GUILESS_MAIN(TestCandidateHtml)
#include "tst_candidatehtml.moc"
