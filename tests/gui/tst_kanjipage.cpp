// The page "漢字ﾊﾝｸﾞﾙ" on screen: typing kanji and Enter through both conversions into the Hangul area, the
// buttons' enabling, Enter in each field, the input methods and keyboard layout, and the note read from its RTF
// into the read-only area.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "hangul/widgets/RtfTextDocument.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/UKanjiPage.h"
#include "tests/support/FakePlatform.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QVBoxLayout>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

const QString kShippedTables = QStringLiteral(VARNIX_DIST_DIR "/Tbl");

// The format of a block's first character.
QTextCharFormat firstCharFormat(const QTextBlock &block) {
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat();
}

// The page beside a plain text field standing in for the main window's Hangul area.
struct Page {
    FakePlatform platform;
    Settings settings;
    DataFolders folders;
    QWidget window;
    QPlainTextEdit *memo = nullptr;
    std::unique_ptr<WidgetPaletteField> area;
    TKanjiPage *page = nullptr;

    explicit Page(const QString &tableFolder = kShippedTables) {
        settings.StartupKeyboardLayout = u"00000411"_s;
        folders.ActiveTableFolder = tableFolder;
        auto *layout = new QVBoxLayout(&window);
        memo = new QPlainTextEdit;
        memo->setObjectName(u"Memo1"_s);
        layout->addWidget(memo);
        area = std::make_unique<WidgetPaletteField>(memo);
        page = new TKanjiPage(settings, folders, platform, *area);
        page->setMinimumSize(390, 300);
        layout->addWidget(page);
        window.show();
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowActive(&window);
    }
    void enter(QWidget *field) { QTest::keyClick(field, Qt::Key_Return); }
};

} // namespace

class TestKanjiPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kanjiThroughHanjaToHangulArea();
    void insertButtonsFollowTheirFields();
    void clearAndPageShown();
    void tablesReadOnEveryConversion();
    void inputMethodsAndFonts();
    void note();
    void noteWithTable();
};

void TestKanjiPage::kanjiThroughHanjaToHangulArea() {
    Page p;
    p.memo->setPlainText(u"[]"_s);
    QTextCursor caret = p.memo->textCursor();
    caret.setPosition(1);
    p.memo->setTextCursor(caret);
    p.page->Edit3->setFocus();
    // The desktop's Japanese input method commits the kanji it composed.
    QInputMethodEvent composed(u"がっこう"_s, {});
    QApplication::sendEvent(p.page->Edit3, &composed);
    QInputMethodEvent committed;
    committed.setCommitString(u"学校"_s);
    QApplication::sendEvent(p.page->Edit3, &committed);
    QCOMPARE(p.page->Edit3->text(), u"学校"_s);
    p.enter(p.page->Edit3);
    QCOMPARE(p.page->Edit4->text(), u"學校"_s);
    QVERIFY(p.page->Edit4->hasFocus());
    QCOMPARE(p.page->Edit4->cursorPosition(), 2);
    p.enter(p.page->Edit4);
    QCOMPARE(p.page->Edit5->text(), u"학교"_s);
    QVERIFY(p.page->Edit5->hasFocus());
    // Nothing was typed into the Hangul area by the Enters.
    QCOMPARE(p.memo->toPlainText(), u"[]"_s);
    QTest::mouseClick(p.page->SpeedButton8, Qt::LeftButton);
    QCOMPARE(p.memo->toPlainText(), u"[학교]"_s);
    QVERIFY(p.memo->hasFocus());
    // The Hanja go in the same way, replacing a selection.
    caret = p.memo->textCursor();
    caret.setPosition(1);
    caret.setPosition(3, QTextCursor::KeepAnchor);
    p.memo->setTextCursor(caret);
    QTest::mouseClick(p.page->SpeedButton7, Qt::LeftButton);
    QCOMPARE(p.memo->toPlainText(), u"[學校]"_s);
}

void TestKanjiPage::insertButtonsFollowTheirFields() {
    Page p;
    QVERIFY(!p.page->SpeedButton7->isEnabled());
    QVERIFY(!p.page->SpeedButton8->isEnabled());
    p.page->Edit4->setText(u"  "_s);
    QVERIFY(!p.page->SpeedButton7->isEnabled());
    p.page->Edit4->setText(u" 國 "_s);
    QVERIFY(p.page->SpeedButton7->isEnabled());
    p.page->Edit5->setText(u"국"_s);
    QVERIFY(p.page->SpeedButton8->isEnabled());
    p.page->Edit5->clear();
    QVERIFY(!p.page->SpeedButton8->isEnabled());
    // The field's text goes in unchanged, blanks and all; its conversion ignores the blanks.
    QTest::mouseClick(p.page->SpeedButton7, Qt::LeftButton);
    QCOMPARE(p.memo->toPlainText(), u" 國 "_s);
    p.enter(p.page->Edit4);
    QCOMPARE(p.page->Edit5->text(), u"국"_s);
}

void TestKanjiPage::clearAndPageShown() {
    Page p;
    p.page->Edit3->setText(u"学"_s);
    p.page->Edit4->setText(u"學"_s);
    p.page->Edit5->setText(u"학"_s);
    p.page->Edit5->setFocus();
    p.enter(p.page->Edit5); // Enter in the Hangul field clears
    QVERIFY(p.page->Edit3->text().isEmpty() && p.page->Edit4->text().isEmpty() && p.page->Edit5->text().isEmpty());
    QVERIFY(p.page->Edit3->hasFocus());
    QVERIFY(p.memo->toPlainText().isEmpty());
    p.page->Edit4->setText(u"學"_s);
    QTest::mouseClick(p.page->SpeedButton6, Qt::LeftButton);
    QVERIFY(p.page->Edit4->text().isEmpty());

    // Choosing the page brings back the start-up layout for the Japanese input method and focuses the kanji field.
    p.memo->setFocus();
    p.platform.layout = u"00000412"_s;
    p.platform.layoutActivations.clear();
    p.page->PageShown();
    QVERIFY(p.page->Edit3->hasFocus());
    QCOMPARE(p.platform.layout, u"00000411"_s);
    QVERIFY(p.platform.layoutActivations.contains(u"00000411"_s));
    // So does entering the kanji field by itself.
    p.memo->setFocus();
    p.platform.layout = u"00000412"_s;
    p.page->Edit3->setFocus();
    QCOMPARE(p.platform.layout, u"00000411"_s);
}

void TestKanjiPage::tablesReadOnEveryConversion() {
    QTemporaryDir dir;
    Page p(dir.path());
    // Without the tables nothing changes and nothing is said.
    p.page->Edit3->setText(u"学"_s);
    p.enter(p.page->Edit3);
    QVERIFY(p.page->Edit4->text().isEmpty());
    p.page->Edit4->setText(u"學"_s);
    p.enter(p.page->Edit4);
    QVERIFY(p.page->Edit5->text().isEmpty());
    QVERIFY(p.platform.messages.isEmpty());
    // Written after the page was built, they are used at once.
    QVERIFY(WriteUtf16File(dir.filePath(u"1234kankan.txt"_s), u"学學\r\n芸藝\r\n芸芸\r\n"_s));
    QVERIFY(WriteUtf16File(dir.filePath(u"hankan.txt"_s), u"학學\r\n예藝\r\n운芸\r\n"_s));
    p.page->Edit3->setText(u"  学芸猫 "_s);
    p.enter(p.page->Edit3);
    QCOMPARE(p.page->Edit4->text(), u"學(藝芸)猫"_s);
    p.enter(p.page->Edit4);
    QCOMPARE(p.page->Edit5->text(), u"학(예운)猫"_s);
    // An empty field converts nothing.
    p.page->Edit3->setText(u"   "_s);
    p.enter(p.page->Edit3);
    QCOMPARE(p.page->Edit4->text(), u"學(藝芸)猫"_s);
}

void TestKanjiPage::inputMethodsAndFonts() {
    Page p;
    QCOMPARE(p.platform.imeModes.value(p.page->Edit3), ImeMode::Hiragana);
    QCOMPARE(p.platform.imeModes.value(p.page->Edit4), ImeMode::Disabled);
    QCOMPARE(p.platform.imeModes.value(p.page->Edit5), ImeMode::Disabled);
    QCOMPARE(p.page->Edit3->placeholderText(), u"漢字を入れEnter"_s);
    QCOMPARE(p.page->Edit3->font().family(), u"ＭＳ Ｐゴシック"_s);
    QCOMPARE(p.page->Edit3->font().pointSize(), 15);
    QCOMPARE(p.page->Edit4->font().family(), p.settings.UsrMainFont);
    QCOMPARE(p.page->Edit5->font().pointSize(), 15);
    QCOMPARE(p.page->Edit3->geometry().topLeft(), QPoint(110, 12));
    QCOMPARE(p.page->Edit3->width(), 214);
    QCOMPARE(p.page->SpeedButton8->geometry(), QRect(216, 124, 100, 30));
    QCOMPARE(p.page->SpeedButton8->text(), u"ハングル入力"_s);
    QCOMPARE(p.page->Edit4->accessibleName(), u"韓漢字"_s);
}

void TestKanjiPage::note() {
    Page p;
    QTextEdit *note = p.page->RichEdit1;
    QVERIFY(note->isReadOnly());
    QCOMPARE(note->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(note->geometry().top() >= p.page->SpeedButton8->geometry().bottom());
    QCOMPARE(note->geometry().bottom(), p.page->height() - 1);
    // It opens at its beginning.
    QVERIFY(note->verticalScrollBar()->maximum() > 0);
    QTRY_COMPARE(note->verticalScrollBar()->value(), 0);
    const QTextDocument *doc = note->document();
    const QTextBlock first = doc->firstBlock();
    QCOMPARE(first.text(), u"日本の漢字と韓国の漢字（韓漢字）"_s);
    QCOMPARE(firstCharFormat(first).fontWeight(), int(QFont::Bold));
    QVERIFY(doc->toPlainText().contains(u"学\t學\t학\t学生：學生 학생"_s));
    // The table's rows keep their tab stops, so the columns line up.
    for (QTextBlock block = first; block.isValid(); block = block.next())
        if (block.text().startsWith(u"学\t"_s))
            QCOMPARE(block.blockFormat().tabPositions().size(), 3);
    // Typing into the note changes nothing.
    note->setFocus();
    const QString before = doc->toPlainText();
    QTest::keyClicks(note, u"x"_s);
    QCOMPARE(doc->toPlainText(), before);

    // Without the file the area stays empty.
    QTemporaryDir dir;
    Page empty(dir.path());
    QVERIFY(empty.page->RichEdit1->document()->isEmpty());
}

void TestKanjiPage::noteWithTable() {
    QTextDocument doc;
    FillTextDocument(doc, ReadRtf("{\\rtf1{\\fonttbl{\\f0 Serif;}}\\f0 before\\par"
                                  "\\trowd\\cellx1500\\cellx3000\\intbl {\\b a}\\cell b\\cell\\row"
                                  "\\trowd\\cellx1500\\cellx3000\\intbl c\\cell d\\cell\\row"
                                  "\\pard\\qr after\\par}"));
    QCOMPARE(doc.toPlainText(), u"before\na\nb\nc\nd\nafter"_s);
    QTextTable *table = nullptr;
    for (QTextFrame *frame : doc.rootFrame()->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(frame);
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    QCOMPARE(table->cellAt(1, 1).firstCursorPosition().block().text(), u"d"_s);
    QCOMPARE(firstCharFormat(table->cellAt(0, 0).firstCursorPosition().block()).fontWeight(), int(QFont::Bold));
    // 1500 twips are 100 pixels.
    QCOMPARE(table->format().columnWidthConstraints().first().rawValue(), 100.0);
    QCOMPARE(doc.lastBlock().text(), u"after"_s);
    QCOMPARE(doc.lastBlock().blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(firstCharFormat(doc.firstBlock()).fontFamilies().toStringList(), QStringList{u"Serif"_s});
}

QTEST_MAIN(TestKanjiPage)
#include "tst_kanjipage.moc"
