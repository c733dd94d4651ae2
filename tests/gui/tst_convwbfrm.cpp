// The conversion tool's window on the offscreen platform: its modes, folders, lists and the conversion of a
// fixture folder.

#include "core/TextCodec.h"
#include "tests/support/TestFolders.h"
#include "tests/wordbook/LegacyFixtures.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "wordbook/widgets/UConvWBFrm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

struct Tool {
    TestHome home;
    QString start;

    Tool() {
        // The folders must exist before start is derived from platform.documentsFolderPath.
        home.initFolders();
        start = home.platform.documentsFolderPath + u"/Quillmoor"_s;
        QDir().mkpath(start);
        const char *sjis = "CP932";
        // Each pair is a code page and a line, so one file mixes CP932 and CP949 lines. The layout
        // is a title, a word count of 2, then four lines per word. convertsTheFolder expects two
        // words, and expects the third line of the second word to become its note with the quotes
        // kept.
        QVERIFY(writeBytes(start + u"/単語(上).kwd"_s, sourceFile({{sjis, u"基本"_s},
                                                                   {sjis, u"2"_s},
                                                                   {sjis, u"こんにちは"_s},
                                                                   {sjis, u"アンニョンハセヨ"_s},
                                                                   {sjis, QString()},
                                                                   {"CP949", u"안녕하세요"_s},
                                                                   {sjis, u"ありがとう"_s},
                                                                   {sjis, u"カムサハムニダ"_s},
                                                                   {sjis, u"\"丁寧\""_s},
                                                                   {"CP949", u"감사합니다"_s}})));
        // A single word, so its count line is 1.
        QVERIFY(writeBytes(start + u"/旅行.kwd"_s, sourceFile({{sjis, u"旅行"_s},
                                                               {sjis, u"1"_s},
                                                               {sjis, u"駅"_s},
                                                               {sjis, u"ヨク"_s},
                                                               {sjis, QString()},
                                                               {"CP949", u"역"_s}})));
        // The only file that mode 4 lists.
        QVERIFY(writeBytes(start + u"/c.tud"_s, utf16le(JoinLines({u"t"_s, u"0"_s, QString()}))));
        // Listed only in the typed "open" mode, which shows every file.
        QVERIFY(writeBytes(start + u"/note.txt"_s, "x"));
        // A directory with a .kwd name: opening expects exactly two entries, so directories are
        // not listed even when their names match.
        QDir().mkpath(start + u"/sub.kwd"_s);
    }
    FakePlatform &platform() { return home.platform; }
    const DataFolders &folders() { return home.context.folders; }
};

// Takes the list by value and sorts the copy, so listings can be compared without depending on the
// order of the folder.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

class TestConvWBFrm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opening();
    void modes();
    void browsing();
    void convertsTheFolder();
    void closing();
};

// Each test builds its own Tool, so no files, settings or window state carry over between tests.
// On a fresh folder the tool starts in mode 0 with the fixture folder as its source. The output
// folder is CurrentBookFolder, with the caret left at its end.
void TestConvWBFrm::opening() {
    Tool t;
    TConvWBFrm tool(t.platform(), t.home.context.settings, t.folders(), nullptr);
    QCOMPARE(tool.windowTitle(), u"単語帳変換ツール"_s);
    QCOMPARE(tool.size(), QSize(580, 520));
    QCOMPARE(tool.ComboBox1->count(), 5);
    QCOMPARE(tool.ComboBox1->currentIndex(), 0);
    QCOMPARE(tool.ComboBox1->maxVisibleItems(), 10);
    QCOMPARE(tool.mode(), 0);
    QCOMPARE(tool.Edit1->text(), t.start);
    QVERIFY(tool.Edit1->isReadOnly());
    QCOMPARE(tool.Edit1->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(tool.Edit2->text(), t.folders().CurrentBookFolder);
    QCOMPARE(tool.Edit2->cursorPosition(), int(t.folders().CurrentBookFolder.size()));
    QCOMPARE(sorted(tool.sourceFiles()), (QStringList{u"単語(上).kwd"_s, u"旅行.kwd"_s}));
    QVERIFY(tool.generatedFiles().isEmpty());
}

void TestConvWBFrm::modes() {
    Tool t;
    TConvWBFrm tool(t.platform(), t.home.context.settings, t.folders(), nullptr);
    tool.ComboBox1->setCurrentIndex(4);
    QCOMPARE(tool.mode(), 4);
    QCOMPARE(tool.sourceFiles(), QStringList{u"c.tud"_s});

    // Typing over the entry is the open mode: every file of the folder.
    tool.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tool));
    // Selecting first makes the typed text replace the current entry instead of being appended to
    // it.
    tool.ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(tool.ComboBox1->lineEdit(), u"all"_s);
    // -1 marks text typed over the entries rather than a chosen one.
    QCOMPARE(tool.mode(), -1);
    QCOMPARE(sorted(tool.sourceFiles()), (QStringList{u"c.tud"_s, u"note.txt"_s, u"単語(上).kwd"_s, u"旅行.kwd"_s}));
    QCOMPARE(tool.Edit1->text(), t.start);
    tool.ComboBox1->setCurrentIndex(0);
    QCOMPARE(tool.mode(), 0);
    // Going back to mode 0 brings back the two .kwd files.
    QCOMPARE(tool.sourceFiles().size(), 2);
}

void TestConvWBFrm::browsing() {
    Tool t;
    TConvWBFrm tool(t.platform(), t.home.context.settings, t.folders(), nullptr);
    const QString other = t.home.path(u"other"_s);
    QDir().mkpath(other);
    QVERIFY(writeBytes(other + u"/z.kwd"_s, "z\r\n0\r\n"));
    // The answers are used in order: the first RefBtn1 click gets other, the second gets an empty
    // string (a cancelled dialog), and RefBtn2 gets /tmp/out.
    t.platform().folderAnswers = {other, QString(), u"/tmp/out"_s};
    tool.RefBtn1->click();
    QCOMPARE(tool.Edit1->text(), other);
    QCOMPARE(tool.sourceFiles(), QStringList{u"z.kwd"_s});
    tool.RefBtn1->click(); // cancelled: nothing changes
    QCOMPARE(tool.Edit1->text(), other);
    tool.RefBtn2->click();
    QCOMPARE(tool.Edit2->text(), u"/tmp/out"_s);
    // 8 is the length of "/tmp/out", so the caret sits at the end.
    QCOMPARE(tool.Edit2->cursorPosition(), 8);
}

void TestConvWBFrm::convertsTheFolder() {
    Tool t;
    TConvWBFrm tool(t.platform(), t.home.context.settings, t.folders(), nullptr);
    const QByteArray source = readBytes(t.start + u"/単語(上).kwd"_s);
    // In the default mode 0, both .kwd files are converted.
    tool.ConvBtn->click();
    // No message boxes means no errors and no prompts.
    QVERIFY(t.platform().messages.isEmpty());
    // The .kwd extension becomes .utx, and the half-width parentheses of the source name come out
    // as full-width ones.
    QCOMPARE(sorted(tool.generatedFiles()), (QStringList{u"単語（上）.utx"_s, u"旅行.utx"_s}));
    QCOMPARE(tool.ListBox1->selectionModel()->selectedRows().size(), 2);
    const QString books = t.folders().CurrentBookFolder;
    const std::optional<WordBook> book = ReadWordBook(books, u"単語（上）.utx"_s);
    QVERIFY(book);
    QCOMPARE(book->words.size(), 2);
    QCOMPARE(book->words[1].note, u"\"丁寧\""_s);
    // The source file is left byte-for-byte unchanged.
    QCOMPARE(readBytes(t.start + u"/単語(上).kwd"_s), source);
    // The progress box holds the lines of the last file converted.
    const QString last = tool.generatedFiles().last();
    // The last generated file is decoded, split into lines and joined with '\n', so line endings
    // do not enter the comparison.
    QCOMPARE(tool.Memo1->toPlainText(), SplitLines(DecodeWordBookText(readBytes(books + u'/' + last))).join(u'\n'));

    // Again: new names, nothing replaced.
    tool.ConvBtn->click();
    // A second run adds "(1)" before the extension instead of overwriting.
    QCOMPARE(sorted(tool.generatedFiles()), (QStringList{u"単語（上）(1).utx"_s, u"旅行(1).utx"_s}));
    // The first output still holds its two words, so it was not replaced.
    QCOMPARE(ReadWordBook(books, u"単語（上）.utx"_s)->words.size(), 2);
}

void TestConvWBFrm::closing() {
    Tool t;
    {
        TConvWBFrm tool(t.platform(), t.home.context.settings, t.folders(), nullptr);
        tool.show();
        tool.ApplyBtn->click();
        QCOMPARE(tool.result(), int(QDialog::Accepted));
    }
    TConvWBFrm tool(t.platform(), t.home.context.settings, t.folders(), nullptr);
    tool.show();
    tool.CloseBtn->click();
    QCOMPARE(tool.result(), int(QDialog::Rejected));
    QVERIFY(!tool.isVisible());
}

QTEST_MAIN(TestConvWBFrm)
#include "tst_convwbfrm.moc"
