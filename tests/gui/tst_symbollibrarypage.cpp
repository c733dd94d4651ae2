// The page "記号奥の手" on screen: the set it opens on, clicks that insert and highlight, the group buttons and
// the block list, 全 and the Hanja pages following the palette, the colours and frames the cells show, the code
// field and button, the size correction and the redraw after a font change. The grid is read as a screen reader
// reads it: through each cell's accessible name and description.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "hangul/SorelEngine.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/USymbolLibrary.h"
#include "tests/hangul/SorelFakes.h"
#include "tests/support/FakePlatform.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kCyan(0x00, 0xFF, 0xFF);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kMagenta(0xFF, 0x00, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);

struct Page {
    QTemporaryDir dir;
    FakePlatform platform;
    Settings settings;
    DataFolders folders;
    SorelEngine engine{platform};
    FakeSorelView palette;
    QWidget window;
    QPlainTextEdit *memo = nullptr;
    std::unique_ptr<WidgetPaletteField> area;
    TSymbolLibrary *library = nullptr;

    Page() {
        folders.ActiveTableFolder = dir.path();
        settings.StartupKeyboardLayout = u"00000411"_s;
        engine.registerPalette(&palette, MainHost);
        auto *layout = new QVBoxLayout(&window);
        memo = new QPlainTextEdit;
        layout->addWidget(memo);
        area = std::make_unique<WidgetPaletteField>(memo);
        library = new TSymbolLibrary(settings, folders, platform, engine, *area);
        layout->addWidget(library);
        window.resize(860, 520);
        window.show();
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowActive(&window);
    }
    LibraryCellImage *cell(int n) const { return library->cellImages[n]; }
    // The grid as a screen reader sees it: each cell's accessible name, an empty cell as "·".
    QString names(int first = 0, int count = LibraryCellCount) const {
        QString text;
        for (int n = first; n < first + count; ++n) {
            QAccessibleInterface *cellInterface = QAccessible::queryAccessibleInterface(cell(n));
            const QString name = cellInterface->text(QAccessible::Name);
            text += cell(n)->isEnabled() ? name : u"·"_s;
        }
        return text;
    }
    QColor pixel(int n, const QPoint &at) const { return cell(n)->grab().toImage().pixelColor(at); }
    QColor background(int n) const { return pixel(n, QPoint(4, 4)); }
    QColor frame(int n) const { return pixel(n, QPoint(0, cell(n)->height() / 2)); }
    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, 6)); }
    void writeTable(const QString &name, const QString &text) { QVERIFY(WriteUtf16File(dir.filePath(name), text)); }
};

} // namespace

class TestSymbolLibraryPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOnCompatibilityJamo();
    void cellClickInsertsAndHighlights();
    void cellSinksWhileHeld();
    void groupButtons();
    void blockList();
    void jamoNames();
    void wholeSyllablesFollowThePalette();
    void hanjaPages();
    void codeFieldAndButton();
    void sizeCorrectionAndFontChange();
    void layoutFollowsTheWidth();
};

void TestSymbolLibraryPage::opensOnCompatibilityJamo() {
    Page p;
    QVERIFY(p.library->groupButtons[CompatibilityJamoGroup]->isChecked());
    QCOMPARE(p.names(0, 20), u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ·"_s);
    QVERIFY(!p.cell(19)->isEnabled());
    QCOMPARE(QAccessible::queryAccessibleInterface(p.cell(0))->text(QAccessible::Description), u"    [3131]"_s);
    QCOMPARE(p.background(0), kWhite);
    QCOMPARE(p.frame(0), kBlack);
    // An empty cell is a plain frame on the button face.
    QCOMPARE(p.background(19), p.library->palette().color(QPalette::Button));
    QCOMPARE(p.frame(19), kBlack);
    QCOMPARE(p.library->blockList->count(), LibraryBlockCount);
    QCOMPARE(p.library->blockList->currentText(), u"記号ライブラリ"_s);
    QCOMPARE(p.library->groupButtons[0]->toolTip(), u"句読点"_s);
    QCOMPARE(p.library->groupButtons[8]->geometry(), QRect(552, 22, 30, 24));
}

void TestSymbolLibraryPage::cellClickInsertsAndHighlights() {
    Page p;
    p.memo->setPlainText(u"ab"_s);
    QTextCursor caret = p.memo->textCursor();
    caret.setPosition(1);
    p.memo->setTextCursor(caret);
    p.click(p.cell(20)); // ㅏ
    QCOMPARE(p.memo->toPlainText(), u"aㅏb"_s);
    QVERIFY(p.memo->hasFocus());
    QCOMPARE(p.background(20), kCyan);
    p.click(p.cell(21));
    QCOMPARE(p.memo->toPlainText(), u"aㅏㅐb"_s);
    QCOMPARE(p.background(20), kWhite);
    QCOMPARE(p.background(21), kCyan);
    // An empty cell takes no clicks.
    p.click(p.cell(19));
    QCOMPARE(p.memo->toPlainText(), u"aㅏㅐb"_s);
    QCOMPARE(p.library->library().selectedCell(), 21);
}

void TestSymbolLibraryPage::cellSinksWhileHeld() {
    Page p;
    const QPoint home = p.cell(0)->pos();
    QTest::mousePress(p.cell(0), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p.cell(0)->pos(), home + QPoint(2, 2));
    QTest::mouseRelease(p.cell(0), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p.cell(0)->pos(), home);
    QCOMPARE(p.memo->toPlainText(), u"ㄱ"_s);
    // Released outside the cell: it comes back up and inserts nothing.
    QTest::mousePress(p.cell(1), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(p.cell(1), Qt::LeftButton, {}, QPoint(-20, 5));
    QCOMPARE(p.cell(1)->pos(), home + QPoint(p.library->pitch(), 0));
    QCOMPARE(p.memo->toPlainText(), u"ㄱ"_s);
}

void TestSymbolLibraryPage::groupButtons() {
    Page p;
    p.click(p.library->groupButtons[CircledNumberGroup]);
    QVERIFY(p.library->groupButtons[CircledNumberGroup]->isChecked());
    QVERIFY(!p.library->groupButtons[CompatibilityJamoGroup]->isChecked());
    QCOMPARE(p.names(0, 3), u"①②③"_s);
    p.click(p.cell(1));
    QCOMPARE(p.background(1), kCyan);
    // Releasing the pressed button empties the grid.
    p.click(p.library->groupButtons[CircledNumberGroup]);
    QVERIFY(!p.library->groupButtons[CircledNumberGroup]->isChecked());
    QCOMPARE(p.names(), QString(LibraryCellCount, u'·'));
    for (LibraryCellImage *cell : p.library->cellImages)
        QCOMPARE(cell->accessibleName(), u"空き"_s);
}

void TestSymbolLibraryPage::blockList() {
    Page p;
    QComboBox *list = p.library->blockList;
    list->setCurrentIndex(7);
    Q_EMIT list->activated(7); // 矢 印
    QCOMPARE(p.names(0, 4), u"←↑→↓"_s);
    for (QAbstractButton *button : p.library->groupButtons)
        QVERIFY(!button->isChecked());
    list->setCurrentIndex(1);
    Q_EMIT list->activated(1); // 初声字母: blue frames
    QCOMPARE(p.names(0, 1), QString(QChar(0x1113)));
    QCOMPARE(p.frame(0), kBlue);
    list->setCurrentIndex(0);
    Q_EMIT list->activated(0);
    QCOMPARE(p.names(), QString(LibraryCellCount, u'·'));
    // A group button brings the list back to its title.
    list->setCurrentIndex(5);
    Q_EMIT list->activated(5);
    p.click(p.library->groupButtons[PunctuationGroup]);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(p.names(0, 1), u"·"_s);
}

void TestSymbolLibraryPage::jamoNames() {
    Page p;
    QVERIFY(QFile::copy(QStringLiteral(VARNIX_DIST_DIR "/Tbl/DBKorean.csv"), p.dir.filePath(u"DBKorean.csv"_s)));
    p.click(p.library->groupButtons[JamoNameGroup]);
    QCOMPARE(p.names(0, 3), u"\u1100\u1101\u1102"_s);
    const QString hint = QAccessible::queryAccessibleInterface(p.cell(1))->text(QAccessible::Description);
    QVERIFY2(hint.startsWith(u"初声 ㄲ（サンギヨク）  初声（子音）"_s), qPrintable(hint));
    QVERIFY(hint.endsWith(u"  [1101]"_s));
    QCOMPARE(p.cell(1)->toolTip(), hint);
    QCOMPARE(p.frame(1), kBlue);    // 初声
    QCOMPARE(p.frame(0), kMagenta); // 鍵となる
}

void TestSymbolLibraryPage::wholeSyllablesFollowThePalette() {
    Page p;
    // Without a complete pair 全 shows nothing.
    p.click(p.library->groupButtons[WholeSyllableGroup]);
    QCOMPARE(p.names(), QString(LibraryCellCount, u'·'));
    p.engine.SelectInitial(0);
    p.engine.SelectMedial(0); // ㄱ + ㅏ
    QCOMPARE(p.library->hanjaImage->key(), u"가"_s);
    QCOMPARE(p.library->hanjaImage->toolTip(), u"Hkan0000.txt"_s);
    p.click(p.library->groupButtons[WholeSyllableGroup]); // released
    p.click(p.library->groupButtons[WholeSyllableGroup]); // pressed again
    QCOMPARE(p.names(0, 1), u"가"_s);
    QCOMPARE(p.names(20, 10), u"·각갂갃간갅갆갇갈갉"_s);
    QCOMPARE(p.names(60, 10), u"·갓갔강갖갗갘같갚갛"_s);
    // Syllables are white here.
    QCOMPARE(p.background(0), kWhite);
    QCOMPARE(p.background(69), kWhite);
}

void TestSymbolLibraryPage::hanjaPages() {
    Page p;
    QString list = u"가"_s + QString(98, QChar(0x4F73)) + u"각各角"_s; // the 100th character is the reading 각
    p.writeTable(u"Hkan0000.txt"_s, list.left(50) + u"\r\n"_s + list.mid(50) + u"\r\n"_s);
    p.engine.SelectInitial(0);
    p.engine.SelectMedial(0);
    p.click(p.library->groupButtons[HanjaPage1Group]);
    QCOMPARE(p.names(0, 2), u"가佳"_s);
    QCOMPARE(p.names(99, 1), u"각"_s);
    // Reading syllables on red with white text.
    QCOMPARE(p.background(0), kRed);
    QCOMPARE(p.background(1), kWhite);
    const QImage image = p.cell(0)->grab().toImage();
    bool whiteText = false;
    for (int y = 4; y < image.height() - 4 && !whiteText; ++y)
        for (int x = 4; x < image.width() - 4 && !whiteText; ++x)
            whiteText = image.pixelColor(x, y) == kWhite;
    QVERIFY(whiteText);
    p.click(p.library->groupButtons[HanjaPage2Group]);
    QVERIFY(!p.library->groupButtons[HanjaPage1Group]->isChecked());
    QCOMPARE(p.names(0, 3), u"각各角"_s);
    QCOMPARE(p.names(3, 1), u"·"_s);
}

void TestSymbolLibraryPage::codeFieldAndButton() {
    Page p;
    QLineEdit *field = p.library->codeEdit;
    QCOMPARE(field->maxLength(), 4);
    QCOMPARE(p.platform.imeModes.value(field), ImeMode::Disabled);
    field->setFocus();
    QTest::keyClicks(field, u"ac00"_s);
    QCOMPARE(p.library->codeButton->text(), QString()); // lower case changes nothing
    field->clear();
    QTest::keyClicks(field, u"AC00"_s);
    QCOMPARE(p.library->codeButton->text(), u"가"_s);
    QCOMPARE(p.library->codeButton->accessibleName(), u"가"_s);
    // Enter in the field clicks the button; the field keeps its text.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(p.memo->toPlainText(), u"가"_s);
    QVERIFY(p.memo->hasFocus());
    QCOMPARE(field->text(), u"AC00"_s);
    p.click(p.library->codeButton);
    QCOMPARE(p.memo->toPlainText(), u"가가"_s);
    // In two-set mode entering the field brings back the start-up layout for the hex digits.
    p.settings.InputMode = InputMode::TwoSet;
    p.platform.layout = u"00000412"_s;
    field->setFocus();
    QCOMPARE(p.platform.layout, u"00000411"_s);
}

void TestSymbolLibraryPage::sizeCorrectionAndFontChange() {
    Page p;
    const int fitted = p.library->fittedSize();
    QCOMPARE(p.cell(0)->look().font.pointSize(), fitted);
    p.library->sizeSpinner->setValue(5);
    QCOMPARE(p.library->findChild<QLabel *>(u"SizeLabel"_s)->text(), u"5"_s);
    for (int n : {0, 20, 90})
        QCOMPARE(p.cell(n)->look().font.pointSize(), fitted + 5);
    // The correction survives a change of set.
    p.click(p.library->groupButtons[RomanNumeralGroup]);
    QCOMPARE(p.cell(0)->look().font.pointSize(), fitted + 5);
    p.library->sizeSpinner->setValue(-5);
    QCOMPARE(p.cell(0)->look().font.pointSize(), fitted - 5);

    // A new Hangul font: the cells, the code button and the Hanja corner take it.
    p.settings.UsrMainFont = u"NanumMyeongjo"_s;
    p.library->HangulFontChanged();
    QCOMPARE(p.cell(0)->look().font.family(), u"NanumMyeongjo"_s);
    QCOMPARE(p.library->codeButton->font().family(), u"NanumMyeongjo"_s);
    QCOMPARE(p.library->cellFont().family(), u"NanumMyeongjo"_s);
}

void TestSymbolLibraryPage::layoutFollowsTheWidth() {
    Page p;
    QScrollArea *box = p.library->ScrollBox1;
    p.window.resize(box->width() + 200 + 40, 520); // a wider page: a larger pitch
    QTRY_COMPARE(p.library->pitch(), LibraryPitch(box->width()));
    const int a = p.library->pitch();
    QCOMPARE(p.cell(21)->geometry(), QRect(8 + a, 60 + a + 1, a - 1, a - 1));
    // The fake platform's "M" is 1 × 2 points: the fitted size keeps it under 0.7 of the cell.
    QCOMPARE(p.library->fittedSize(), FitLibraryFontSize(a - 1, p.platform, p.settings.UsrMainFont, 129));
    QVERIFY(2 * p.library->fittedSize() >= int(0.7 * (a - 1)));
}

QTEST_MAIN(TestSymbolLibraryPage)
#include "tst_symbollibrarypage.moc"
