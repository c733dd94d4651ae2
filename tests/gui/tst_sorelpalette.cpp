// The ソレル palette frame on screen: where its controls stand, clicks on jamo buttons, cells and set buttons,
// the colours the cells show, the guide message, the boxes and the reset when it is laid out anew.

#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "tests/support/TestFolders.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A window with a Hangul area and the palette serving it as host 0, as the main window has them.
struct Window {
    // Declared first so it is destroyed last: the engine, settings and platform that the palette
    // holds references to outlive the window and its children.
    TestHome home;
    QWidget window;
    QPlainTextEdit *memo = nullptr;
    TSorel *palette = nullptr;
    // Destroyed before window, but only after the destructor body has removed it from the engine,
    // so the engine never keeps a pointer to a freed field.
    std::unique_ptr<WidgetPaletteField> field;

    Window() {
        home.context.settings.FstColor = 0x00CCFF; // #FFCC00
        home.context.settings.SndColor = 0xC080FF; // #FF80C0
        // By the same byte order this gives red 0xFF, green 0xCC and blue 0xCC, the #FFCCCC that
        // Shape3 is expected to paint.
        home.context.settings.HanColor = 0xCCCCFF;
        auto *layout = new QVBoxLayout(&window);
        memo = new QPlainTextEdit;
        memo->setObjectName(u"Memo1"_s);
        layout->addWidget(memo);
        palette = new TSorel(home.context.sorel, home.context.settings, home.platform, MainHost);
        layout->addWidget(palette, 0, Qt::AlignLeft | Qt::AlignTop);
        field = std::make_unique<WidgetPaletteField>(memo);
        home.context.sorel.setHostField(MainHost, field.get());
        // Waiting for exposure lets grab() in cellColor render real pixels; the result is ignored,
        // and a later failure shows in the comparisons.
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    ~Window() { home.context.sorel.removeHostField(field.get()); }

    SorelEngine &engine() { return home.context.sorel; }
    // Pixel (1,1) sits in the cell's corner, away from the drawn character, so it reads the
    // background colour only.
    QColor cellColor(int n) const { return palette->Image[n]->grab().toImage().pixelColor(1, 1); }
    QString cellTexts() const {
        QString texts;
        for (SorelCellImage *image : palette->Image)
            texts += image->text().isEmpty() ? u"·"_s : image->text();
        return texts;
    }
    // (5,5) lands inside even the smallest control, so the click reaches the widget itself and not
    // its parent.
    void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5)); }
};

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kCyan(0x00, 0xFF, 0xFF);
const QColor kFst(0xFF, 0xCC, 0x00);
const QColor kSnd(0xFF, 0x80, 0xC0);

} // namespace

class TestSorelPalette : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void jamoButtonsAndCells();
    void buttonGroupReleasesPressedOne();
    void cellColours();
    void setButtons();
    void disabledCellIgnoresMouse();
    void resizeResets();
    void guideMessage();
    void boxesTellTheWindow();
    void backgroundsFromSettings();
};

void TestSorelPalette::controlsStandWhereTheyBelong_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // width or height 0: not checked
    QTest::newRow("Panel2 at the right") << u"Panel2"_s << QRect(322, 0, 60, 222);
    QTest::newRow("tabs at the bottom") << u"PageControl1"_s << QRect(0, 96, 322, 126);
    // Cells 1 and 9 are eight steps apart over 280 pixels: a 35-pixel pitch for 34-pixel cells,
    // leaving a one-pixel gap.
    QTest::newRow("cell 1") << u"Image1"_s << QRect(4, 20, 34, 34);
    QTest::newRow("cell 9") << u"Image9"_s << QRect(284, 20, 34, 34);
    QTest::newRow("cell 10") << u"Image10"_s << QRect(4, 56, 34, 34);
    QTest::newRow("cell 18") << u"Image18"_s << QRect(284, 56, 34, 34);
    QTest::newRow("label over cell 1") << u"Label1"_s << QRect(16, 1, 0, 0);
    QTest::newRow("label over cell 9") << u"Label9"_s << QRect(296, 1, 0, 0);
    // pos() is relative to the parent, so the initial and medial buttons are measured inside their
    // own tab sheets; 282 − 2 = 10 × 28, so the buttons touch.
    QTest::newRow("ㄱ") << u"SpeedButton1"_s << QRect(2, 16, 28, 28);
    QTest::newRow("ㅆ") << u"SpeedButton11"_s << QRect(282, 16, 28, 28);
    QTest::newRow("ㅇ") << u"SpeedButton12"_s << QRect(2, 58, 28, 28);
    QTest::newRow("ㅎ") << u"SpeedButton19"_s << QRect(198, 58, 28, 28);
    // Each key label stands 10 pixels right of its button, here 2 + 10 for ㄱ and 198 + 10 for ㅎ.
    QTest::newRow("key Q") << u"Label19"_s << QRect(12, 0, 0, 0);
    QTest::newRow("key K") << u"Label37"_s << QRect(208, 44, 0, 0);
    QTest::newRow("ガイド") << u"GuideSpBtn"_s << QRect(252, 58, 56, 26);
    QTest::newRow("ㅏ") << u"SpeedButton20"_s << QRect(4, 16, 28, 28);
    QTest::newRow("ㅣ") << u"SpeedButton40"_s << QRect(256, 58, 28, 28);
    QTest::newRow("key ;") << u"Label58"_s << QRect(264, 44, 0, 0);
    // Set buttons 41 to 48 step down 23 pixels each: 7 × 23 = 161 for the last.
    QTest::newRow("字母1") << u"SpeedButton41"_s << QRect(4, 0, 52, 24);
    QTest::newRow("記号") << u"SpeedButton48"_s << QRect(4, 161, 52, 24);
    QTest::newRow("全角") << u"CheckBox2"_s << QRect(6, 186, 0, 0);
    QTest::newRow("英数") << u"CheckBox1"_s << QRect(6, 204, 0, 0);
}

void TestSorelPalette::controlsStandWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    Window w;
    QCOMPARE(w.palette->size(), QSize(382, 222));
    auto *control = w.palette->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (geometry.width() > 0)
        QCOMPARE(control->size(), geometry.size());
}

void TestSorelPalette::jamoButtonsAndCells() {
    Window w;
    TSorel &p = *w.palette;
    QCOMPARE(p.InitialButton[3]->text(), u"ㄷ"_s);
    QCOMPARE(p.MedialButton[0]->text(), u"ㅏ"_s);
    QCOMPARE(p.PageControl1->tabText(0), u"初声"_s);
    QCOMPARE(p.PageControl1->tabText(1), u"中声"_s);
    // Picking an initial moves to the 中声 tab at once, and the first cell shows the jamo alone
    // until a medial is picked.
    w.click(p.InitialButton[3]);
    QVERIFY(p.InitialButton[3]->isChecked());
    QCOMPARE(p.PageControl1->currentIndex(), 1);
    QCOMPARE(w.cellTexts(), u"ㄷ·················"_s);
    w.click(p.MedialButton[0]);
    // Eighteen syllables fill all eighteen cells for ㄷ + ㅏ.
    QCOMPARE(w.cellTexts(), u"다닥닦단닫달닭닮닯닳담답닷닸당닺닻닿"_s);
    QCOMPARE(p.Image[4]->toolTip(), u"닫"_s);
    // A click on a cell inserts into the Hangul area at its caret, replacing its selection.
    w.memo->setPlainText(u"XYZ"_s);
    // Selecting "Y" (positions 1 to 2) shows that the insert replaces the selection instead of
    // going before it.
    QTextCursor cursor = w.memo->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    w.memo->setTextCursor(cursor);
    w.click(p.Image[0]);
    QCOMPARE(w.memo->toPlainText(), u"X다Z"_s);
    QVERIFY(w.memo->hasFocus() || QApplication::focusWidget() == w.memo);
    // After an insert the palette returns to the 初声 tab and the keyboard focus to the Hangul area.
    QCOMPARE(p.PageControl1->currentIndex(), 0);
    // The main selection stays: another initial and a cell give the next syllable.
    w.click(p.InitialButton[9]);
    w.click(p.Image[2]);
    // The caret now stands after 다, so the new syllable goes between 다 and Z.
    QCOMPARE(w.memo->toPlainText(), u"X다삯Z"_s);
}

void TestSorelPalette::buttonGroupReleasesPressedOne() {
    Window w;
    TSorel &p = *w.palette;
    w.click(p.InitialButton[0]);
    w.click(p.InitialButton[5]);
    QVERIFY(!p.InitialButton[0]->isChecked());
    QVERIFY(p.InitialButton[5]->isChecked());
    // Indices are zero-based: 5 is ㄹ in the order ㄱㄲㄴㄷㄸㄹ, and medial 20 is ㅣ, the last of 21.
    QCOMPARE(w.engine().selection().initial, 5);
    w.click(p.MedialButton[20]);
    QCOMPARE(w.cellTexts().left(1), u"리"_s);
    // Clicking the pressed button releases it: only the medial stays, on SndColor.
    w.click(p.InitialButton[5]);
    QVERIFY(!p.InitialButton[5]->isChecked());
    QCOMPARE(w.engine().selection().initial, -1);
    QCOMPARE(w.cellTexts(), u"ㅣ·················"_s);
    // A medial alone is coloured with SndColor, as an initial alone is with FstColor in
    // cellColours.
    QCOMPARE(w.cellColor(0), kSnd);
    w.click(p.MedialButton[20]);
    QCOMPARE(w.engine().selection().medial, -1);
    QCOMPARE(w.cellTexts(), QString(18, u'·'));
    for (int n = 0; n < SorelCellCount; ++n)
        QCOMPARE(w.cellColor(n), kGrey);
}

void TestSorelPalette::cellColours() {
    Window w;
    TSorel &p = *w.palette;
    for (int n = 0; n < SorelCellCount; ++n)
        QCOMPARE(w.cellColor(n), kGrey);
    // Index 18 is ㅎ, the last initial.
    w.click(p.InitialButton[18]);
    QCOMPARE(w.cellColor(0), kFst);
    QCOMPARE(w.cellColor(1), kGrey);
    w.click(p.MedialButton[0]);
    QCOMPARE(w.cellColor(0), kWhite);
    QCOMPARE(w.cellColor(8), kWhite);
    QCOMPARE(w.cellColor(9), kGrey); // 하 … 항: nine syllables
    w.click(p.Image[2]);
    QCOMPARE(w.cellColor(2), kCyan);
    w.click(p.Image[5]);
    QCOMPARE(w.cellColor(2), kWhite);
    QCOMPARE(w.cellColor(5), kCyan);
    w.click(p.Image[5]);
    // Clicking the highlighted cell again keeps it cyan; the highlight does not toggle off, yet
    // the syllable is inserted a second time, hence 함 twice.
    QCOMPARE(w.cellColor(5), kCyan);
    QCOMPARE(w.memo->toPlainText(), u"한함함"_s);
    // The character is drawn black in the middle of the cell.
    const QImage image = p.Image[0]->grab().toImage();
    bool ink = false;
    // The 18 × 18 square from 8 to 25 covers the middle of a 34-pixel cell; lightness under 60
    // counts as black ink.
    for (int y = 8; y < 26 && !ink; ++y)
        for (int x = 8; x < 26 && !ink; ++x)
            ink = image.pixelColor(x, y).lightness() < 60;
    QVERIFY(ink);
}

void TestSorelPalette::setButtons() {
    Window w;
    TSorel &p = *w.palette;
    QCOMPARE(p.SetButton[1]->text(), u"字母2"_s);
    w.click(p.SetButton[1]);
    QCOMPARE(w.cellTexts(), u"ㅉ ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞ"_s);
    QCOMPARE(w.cellColor(0), kWhite);
    QCOMPARE(w.cellColor(1), kGrey);
    // Cell 1 holds a space: it has a grey background yet stays enabled and inserts the space.
    QVERIFY(p.Image[1]->isEnabled());
    w.click(p.Image[1]);
    QCOMPARE(w.memo->toPlainText(), u" "_s);
    w.click(p.SetButton[4]); // 丸囲2
    QCOMPARE(w.cellTexts(), u"㉮㉯㉰㉱㉲㉳㉴㉵㉶㉷㉸㉹㉺㉻····"_s);
    // 丸囲2 has 14 characters, so cells 14 to 17 are disabled and grey.
    for (int n = 14; n < SorelCellCount; ++n) {
        QVERIFY(!p.Image[n]->isEnabled());
        QCOMPARE(w.cellColor(n), kGrey);
    }
    QCOMPARE(w.cellColor(13), kWhite);
    // A set button refreshes the Hanja corner from the selection, here none.
    QSignalSpy spy(&w.engine(), &SorelEngine::hanjaKeyShown);
    w.click(p.SetButton[7]);
    // Exactly one signal per set button click, even though no pair is selected.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(w.cellTexts().left(3), u"₩￦～"_s);
}

void TestSorelPalette::disabledCellIgnoresMouse() {
    Window w;
    TSorel &p = *w.palette;
    w.click(p.SetButton[3]); // 丸囲1: 15 cells
    const QPoint home = p.Image[16]->pos();
    QTest::mousePress(p.Image[16], Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p.Image[16]->pos(), home);
    QTest::mouseRelease(p.Image[16], Qt::LeftButton, {}, QPoint(5, 5));
    // A disabled cell neither sinks nor inserts.
    QCOMPARE(w.memo->toPlainText(), QString());
    // An enabled cell moves 2 pixels right and down while pressed.
    const QPoint first = p.Image[0]->pos();
    QTest::mousePress(p.Image[0], Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p.Image[0]->pos(), first + QPoint(2, 2));
    // The character is inserted on press, before the release.
    QCOMPARE(w.memo->toPlainText(), u"㉠"_s);
    QTest::mouseRelease(p.Image[0], Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p.Image[0]->pos(), first);
}

void TestSorelPalette::resizeResets() {
    Window w;
    TSorel &p = *w.palette;
    w.click(p.InitialButton[3]);
    w.click(p.MedialButton[0]);
    QCOMPARE(p.PageControl1->currentIndex(), 1);
    // Any size change of the palette is taken as a new layout and clears the selection, the tab
    // and the cells.
    p.resize(p.width() + 30, p.height() + 40);
    QCOMPARE(w.engine().selection().initial, -1);
    QCOMPARE(w.engine().selection().medial, -1);
    QCOMPARE(p.PageControl1->currentIndex(), 0);
    QVERIFY(!p.InitialButton[3]->isChecked());
    QVERIFY(!p.MedialButton[0]->isChecked());
    QCOMPARE(w.cellTexts(), QString(18, u'·'));
    QCOMPARE(w.cellColor(0), kGrey);
    // The layout keeps the set panel at the right edge.
    QCOMPARE(p.Panel2->geometry().right(), p.width() - 1);
}

void TestSorelPalette::guideMessage() {
    Window w;
    w.click(w.palette->GuideSpBtn);
    QCOMPARE(w.home.platform.messages.size(), 1);
    const FakePlatform::Message &message = w.home.platform.messages.first();
    QCOMPARE(message.kind, MessageKind::Information);
    // The message joins its lines with CR LF; 12 parts means 11 separators.
    const QStringList lines = message.text.split(u"\r\n"_s);
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.first(), u"【キーボードによる操作のガイド】"_s);
    QCOMPARE(lines.at(2), u"１．初声と中声の切替え・・・数字の1のキー"_s);
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(10), u"【補足】"_s);
    QVERIFY(lines.last().startsWith(u"　　ハングルエリア"_s));
}

void TestSorelPalette::boxesTellTheWindow() {
    Window w;
    TSorel &p = *w.palette;
    QSignalSpy alnum(&p, &TSorel::checkBox1Clicked);
    QSignalSpy fullWidth(&p, &TSorel::checkBox2Clicked);
    QCOMPARE(p.CheckBox1->text(), u"英数"_s);
    QCOMPARE(p.CheckBox2->text(), u"全角"_s);
    // With no position given, the click lands in the box's centre, on the check mark or its text.
    QTest::mouseClick(p.CheckBox1, Qt::LeftButton);
    QCOMPARE(alnum.count(), 1);
    QVERIFY(p.alnumChecked());
    QTest::mouseClick(p.CheckBox2, Qt::LeftButton);
    QCOMPARE(fullWidth.count(), 1);
    QVERIFY(p.fullWidthChecked());
}

void TestSorelPalette::backgroundsFromSettings() {
    Window w;
    QCOMPARE(w.palette->Shape3->brushColor(), QColor(0xFF, 0xCC, 0xCC));
    QCOMPARE(w.palette->Shape1->brushColor(), kFst);
    QCOMPARE(w.palette->Shape2->brushColor(), kSnd);
    // Shape1 covers the whole 初声 sheet, so its colour shows between the buttons.
    QCOMPARE(w.palette->Shape1->size(), w.palette->TabSheet1->size());
    w.home.context.settings.FstColor = 0x0000FF; // red
    // Colours are read from the settings only when applyColors runs; changing FstColor alone
    // repaints nothing.
    w.palette->applyColors();
    QCOMPARE(w.palette->Shape1->brushColor(), QColor(0xFF, 0, 0));
    // What the user sees of the 初声 tab between the buttons is that colour.
    const QImage sheet = w.palette->TabSheet1->grab().toImage();
    QCOMPARE(sheet.pixelColor(1, 1), QColor(0xFF, 0, 0));
}

// Each slot builds its own Window, so no selection or colour change carries from one test to the
// next.
QTEST_MAIN(TestSorelPalette)
#include "tst_sorelpalette.moc"
