// The candidate popup over a phonetic area wired like the main window's Edit1: a trigger opens it, digits,
// arrows, Enter and clicks insert, Esc and Backspace insert nothing, it sits above the caret and keeps off the
// right screen edge, and it paints its cells as the user sees them.

#include "phonetic/widgets/PhoneticFields.h"
#include "phonetic/widgets/UCandFrm.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestFolders.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A window with a phonetic area wired to the engine as target 1, and the popup view installed.
struct Harness {
    // Supplies the folders, the AppContext with its settings and phonetic engine, and the platform
    // whose caret the popup is placed against.
    TestHome home;
    QWidget window;
    QLineEdit *edit = nullptr;
    // Declared after window, so it is built after the window it takes as parent and destroyed
    // before it.
    CandFrmView view{&window};

    Harness() {
        home.initFolders();
        AppContext &ctx = home.context;
        // Pointing the active folder at the user table folder makes the files written below the
        // ones the engine loads.
        ctx.folders.ActiveTableFolder = ctx.folders.UserTableFolder;
        const QString folder = ctx.folders.ActiveTableFolder;
        // The candidate table: after its heading row, each row is a trigger key and its codes in
        // slot order. For o that gives slot 1 ɔ (0254), slot 2 o (006F) and slot 3 ɵ (0275), with
        // the later slots empty; c has a single code, and the key written as 0022 has two.
        QVERIFY(writeBytes(folder + u"/CandTest.csv"_s, "\"DBTest.csv\",Alphabet_Lower\r\n"
                                                        "\"o\",0254,006F,0275,,,,,,\r\n"
                                                        "\"c\",0254,,,,,,,,\r\n"
                                                        "\"0022\",02C8,02CC,,,,,,,\r\n"));
        // The symbol database has rows only for 0254 and 006F, each holding code, English name,
        // Japanese name and note among its fields; these fill JpLabel, NoteLabel and the cell
        // hints.
        QVERIFY(writeBytes(folder + u"/DBTest.csv"_s,
                           u"\"発音記号\",\"Segoe UI\"\r\n"
                           "0,\"0254\",\"open o\",\"円唇後舌半広母音\",\"0\",\"注：口を開く\"\r\n"
                           "0,\"006F\",\"o\",\"円唇後舌半狭母音\",\"0\",\"\"\r\n"_s.toUtf8()));
        // The engine looks both files up by these names in the folder given to LoadPhoneticTables,
        // so they are set before it runs.
        ctx.settings.PhCandFile = u"CandTest.csv"_s;
        ctx.settings.PhUDBFile = u"DBTest.csv"_s;
        ctx.phonetic.LoadPhoneticTables(folder);
        // From here on the engine opens its popups through view, which is where popup() looks for
        // them.
        ctx.phonetic.setPopupView(&view);

        auto *layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        edit->setObjectName(u"Edit1"_s);
        layout->addWidget(edit);
        // Registers edit as MainWindowTarget, so trigger keys typed into it go to the engine
        // instead of into the field.
        new PhoneticFieldBinding(ctx.phonetic, MainWindowTarget, edit);
        window.resize(400, 80);
        window.show();
        edit->setFocus();
        // The caret the popup is placed against: with its top at 300 the popup's top lands at 200,
        // as placement also checks.
        home.platform.caret = QRect(100, 300, 1, 20);
    }
    // A popup still alive at the end, hidden or open, is deleted here before the view and the
    // window go.
    ~Harness() {
        if (view.currentPopup())
            delete view.currentPopup();
    }

    TCandFrm *popup() const { return view.currentPopup(); }
    // A hidden popup counts as gone as well as a destroyed one, so tests that only need it closed
    // need not wait for its deletion.
    bool popupGone() const { return !view.currentPopup() || !view.currentPopup()->isVisible(); }
};

} // namespace

class TestPhoneticPopup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void triggerOpensPopup();
    void keysInsert_data();
    void keysInsert();
    void clickInsertsAfterTimer();
    void singleCandidateWithoutPopup();
    void placement_data();
    void placement();
    void paintsCells();
    void closeButtonAndDrag();
    void fieldsOfOtherKinds();
    void phoneticFontApplied();
    void twoSetModeRestoresLayout_data();
    void twoSetModeRestoresLayout();
    void longNameKeepsTheCode();
};

// Walks one full round: plain keys type, the trigger opens the popup without typing itself, a
// digit inserts that slot's character at the caret, and the popup is then destroyed.
void TestPhoneticPopup::triggerOpensPopup() {
    Harness h;
    QTest::keyClicks(h.edit, u"ab"_s); // no triggers: typed as usual
    QCOMPARE(h.edit->text(), u"ab"_s);
    QVERIFY(!h.popup());

    QTest::keyClick(h.edit, 'o');
    QVERIFY(h.popup());
    QVERIFY(h.popup()->isVisible());
    QVERIFY(h.popup()->isModal());
    // 420 is also the width that placement relies on when it keeps the popup off the right screen
    // edge.
    QCOMPARE(h.popup()->size(), QSize(420, 92));
    QVERIFY(h.popup()->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(h.popup()->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(h.edit->text(), u"ab"_s); // the trigger itself was not typed
    // Both labels describe slot 1, the cell highlighted on opening: the Japanese name column of
    // the 0254 row, then its English name and its code after a dollar sign.
    QCOMPARE(h.popup()->JpLabel->text(), u"日本語名：円唇後舌半広母音"_s);
    QCOMPARE(h.popup()->NoteLabel->text(), u"Note: open o  $0254"_s);
    QCOMPARE(h.popup()->NumLabels[9]->text(), u"0"_s);
    QCOMPARE(h.popup()->CloseBtn->toolTip(), u"[Esc]または[Backspace]キーで閉じられます"_s);

    // Keys go to KeyEdit, the popup's own field, not to the line edit; Key_2 picks slot 2, which
    // is o.
    QTest::keyClick(h.popup()->KeyEdit, Qt::Key_2);
    QCOMPARE(h.edit->text(), u"abo"_s);
    // QTRY_VERIFY waits, because the popup is not destroyed at the moment of the pick.
    QTRY_VERIFY(!h.popup()); // closed and destroyed
    // The caret ends after the inserted character: two typed letters plus one gives 3.
    QCOMPARE(h.edit->cursorPosition(), 3);

    // The double-quote key, written "0022" in the file.
    QTest::keyClick(h.edit, '"');
    QVERIFY(h.popup());
    // Slot 1 of that row is 02C8, so ˈ is appended.
    QTest::keyClick(h.popup()->KeyEdit, Qt::Key_1);
    QCOMPARE(h.edit->text(), u"aboˈ"_s);
}

// Each row opens the popup with the trigger o in a field holding text, whole-selected when
// selectAll is true, then sends keys to the popup. Right, Right, Left ends on slot 2, and Space,
// Enter gives the same, so Space moves the highlight as Right does. Left from slot 1 lands on an
// empty slot, where Enter inserts empty text over the selection; a digit on an empty slot inserts
// nothing and keeps it.
void TestPhoneticPopup::keysInsert_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digit 3") << QList<int>{Qt::Key_3} << u"x"_s << false << u"xɵ"_s;
    QTest::newRow("right, right, left, enter")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return} << u"x"_s << false << u"xo"_s;
    QTest::newRow("space, enter") << QList<int>{Qt::Key_Space, Qt::Key_Enter} << u"x"_s << false << u"xo"_s;
    QTest::newRow("escape") << QList<int>{Qt::Key_Escape} << u"x"_s << false << u"x"_s;
    QTest::newRow("backspace") << QList<int>{Qt::Key_Backspace} << u"x"_s << false << u"x"_s;
    QTest::newRow("digit on empty slot") << QList<int>{Qt::Key_7} << u"x"_s << true << u"x"_s;
    QTest::newRow("enter on empty slot clears the selection")
        << QList<int>{Qt::Key_Left, Qt::Key_Return} << u"xyz"_s << true << QString();
    QTest::newRow("digit replaces the selection") << QList<int>{Qt::Key_1} << u"xyz"_s << true << u"ɔ"_s;
    QTest::newRow("into an empty field") << QList<int>{Qt::Key_1} << QString() << false << u"ɔ"_s;
    QTest::newRow("other keys do nothing")
        << QList<int>{Qt::Key_A, Qt::Key_Up, Qt::Key_1} << u"x"_s << false << u"xɔ"_s;
}

// With the selection made before the trigger, a pick replaces it instead of appending.
void TestPhoneticPopup::keysInsert() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    QFETCH(bool, selectAll);
    QFETCH(QString, expected);
    Harness h;
    h.edit->setText(text);
    if (selectAll)
        h.edit->selectAll();
    QTest::keyClick(h.edit, 'o');
    QVERIFY(h.popup());
    for (int key : keys) {
        // Every key must still find the popup open, so only the last key of a row may close it.
        QVERIFY(h.popup());
        QTest::keyClick(h.popup()->KeyEdit, Qt::Key(key));
    }
    // Whatever the row, the popup must end closed, destroyed or hidden.
    QTRY_VERIFY(h.popupGone());
    QCOMPARE(h.edit->text(), expected);
}

// A click highlights its cell at once but inserts only when Timer1 fires 100 ms later;
// TCandCells::cellRect gives the cell geometry that both this test and paintsCells click and read
// at.
void TestPhoneticPopup::clickInsertsAfterTimer() {
    Harness h;
    QTest::keyClick(h.edit, 'o');
    TCandFrm *popup = h.popup();
    QVERIFY(popup);
    QTest::mouseClick(popup->Panel1, Qt::LeftButton, {}, TCandCells::cellRect(3).center());
    QCOMPARE(popup->model().highlighted(), 3);
    QVERIFY(popup->Timer1->isActive());
    QCOMPARE(popup->Timer1->interval(), 100);
    QCOMPARE(h.edit->text(), QString()); // not before the timer
    QTRY_COMPARE(h.edit->text(), u"ɵ"_s);
    QTRY_VERIFY(!h.popup());

    // A click on an empty cell inserts the empty text: the selection goes.
    h.edit->setText(u"abc"_s);
    h.edit->selectAll();
    QTest::keyClick(h.edit, 'o');
    QVERIFY(h.popup());
    // Cell 8 is empty for o, so its text is empty and the whole selection abc is removed.
    QTest::mouseClick(h.popup()->Panel1, Qt::LeftButton, {}, TCandCells::cellRect(8).center());
    QTRY_VERIFY(h.popupGone());
    QCOMPARE(h.edit->text(), QString());
}

// With PhOneInpFlg set, c, a trigger with a single code, inserts ɔ at once and opens no popup.
void TestPhoneticPopup::singleCandidateWithoutPopup() {
    Harness h;
    h.home.context.settings.PhOneInpFlg = true;
    QTest::keyClick(h.edit, 'c');
    QVERIFY(!h.popup());
    QCOMPARE(h.edit->text(), u"ɔ"_s);

    // With 復 the trigger is offered as "0", so the popup opens.
    h.home.context.settings.PhTriRevFlg = true;
    QTest::keyClick(h.edit, 'c');
    QVERIFY(h.popup());
    // Slot 0 holds the trigger itself, so Key_0 appends a literal c after the ɔ from before.
    QTest::keyClick(h.popup()->KeyEdit, Qt::Key_0);
    QCOMPARE(h.edit->text(), u"ɔc"_s);
}

void TestPhoneticPopup::placement_data() {
    QTest::addColumn<int>("fromRight"); // caret distance from the screen's right edge; -1 for the middle
    // Two carets: 40 pixels in from the screen's left edge, and 50 pixels in from its right.
    QTest::newRow("middle") << -1;
    QTest::newRow("near the right edge") << 50;
}

// The popup's top-left is the caret's x and the caret's top minus 100; with the caret 50 pixels
// from the right edge it is moved left to 8 pixels short of that edge. On a screen from x 0 and
// 1920 wide, the caret sits at 1869 and the popup's left is 1920 - 420 - 8 = 1492.
void TestPhoneticPopup::placement() {
    QFETCH(int, fromRight);
    Harness h;
    const QRect screen = h.edit->screen()->geometry();
    const int x = fromRight < 0 ? screen.left() + 40 : screen.right() - fromRight;
    h.home.platform.caret = QRect(x, screen.top() + 300, 1, 20);
    QTest::keyClick(h.edit, 'o');
    QVERIFY(h.popup());
    const int left = fromRight < 0 ? x : screen.left() + screen.width() - 420 - 8;
    QCOMPARE(h.popup()->pos(), QPoint(left, screen.top() + 200));
    QVERIFY(h.popup()->frameGeometry().right() <= screen.right());
}

// Grabs the cell panel after moving the highlight to slot 2 and reads pixels at logical points
// scaled by the device pixel ratio, so the checks hold on high-density screens as well.
void TestPhoneticPopup::paintsCells() {
    Harness h;
    // Set before the trigger so the new popup paints with it; the grab of the whole popup below
    // finds it outside the cells.
    h.home.context.settings.CandBg = 0xC0FFF8; // #F8FFC0
    QTest::keyClick(h.edit, 'o');
    TCandFrm *popup = h.popup();
    QVERIFY(popup);
    QTest::keyClick(popup->KeyEdit, Qt::Key_Right); // highlight slot 2
    const QImage cells = popup->Panel1->grab().toImage();
    const qreal ratio = cells.devicePixelRatio();
    auto colourAt = [&](int slot, int dx, int dy) {
        const QPoint p = TCandCells::cellRect(slot).topLeft() + QPoint(dx, dy);
        return cells.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
    };
    QCOMPARE(colourAt(2, 4, 4), QColor(0x00, 0xFF, 0xFF));                 // highlighted: aqua
    QCOMPARE(colourAt(1, 4, 4), QColor(Qt::white));                        // a candidate: white
    QCOMPARE(colourAt(5, 4, 4), popup->palette().color(QPalette::Button)); // empty: button face
    QCOMPARE(colourAt(1, 0, 20), QColor(Qt::black));                       // the 2-pixel frame
    QCOMPARE(colourAt(1, 1, 20), QColor(Qt::black));
    // The glyph is drawn: some pixel in the middle of cell 1 is dark.
    bool inked = false;
    // Trimming 6 pixels off every side drops the black frame, so only the glyph can be darker than
    // lightness 128 inside the white fill.
    const QRect inner = TCandCells::cellRect(1).adjusted(6, 6, -6, -6);
    for (int y = inner.top(); y <= inner.bottom() && !inked; ++y)
        for (int x = inner.left(); x <= inner.right() && !inked; ++x)
            inked = cells.pixelColor(int(x * ratio), int(y * ratio)).lightness() < 128;
    QVERIFY(inked);

    const QImage whole = popup->grab().toImage();
    const qreal r = whole.devicePixelRatio();
    QCOMPARE(whole.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));                      // grey outline
    // Point (200, 18) lies outside every cell, where the background colour shows.
    QCOMPARE(whole.pixelColor(int(200 * r), int(18 * r)), QColor(0xF8, 0xFF, 0xC0)); // CandBg
    // The hint joins the note column of the 0254 row with its code.
    QCOMPARE(popup->model().cellHint(1), u"注：口を開く $0254"_s);
}

// The press lands at (300, 80), away from the cells and the close button; the move is built by
// hand so that it carries the held left button, and the popup follows by the same (30, 15) the
// pointer moved.
void TestPhoneticPopup::closeButtonAndDrag() {
    Harness h;
    QTest::keyClick(h.edit, 'o');
    TCandFrm *popup = h.popup();
    QVERIFY(popup);
    // Dragging anywhere but the cells and the close button moves the popup.
    const QPoint start = popup->pos();
    QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(300, 80));
    QMouseEvent move(QEvent::MouseMove, QPointF(330, 95), popup->mapToGlobal(QPointF(330, 95)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(popup, &move);
    QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(330, 95));
    QCOMPARE(popup->pos(), start + QPoint(30, 15));
    QVERIFY(popup->isVisible());

    // The close button closes without inserting, so the empty field stays empty.
    QTest::mouseClick(popup->CloseBtn, Qt::LeftButton);
    QTRY_VERIFY(h.popupGone());
    QCOMPARE(h.edit->text(), QString());
}

void TestPhoneticPopup::fieldsOfOtherKinds() {
    // A dialog's multi-line phonetic field as target 2: the pick replaces its selection and takes the focus.
    Harness h;
    QTextEdit memo;
    memo.setPlainText(u"abc"_s);
    new PhoneticFieldBinding(h.home.context.phonetic, RegistrationTarget, &memo);
    memo.show();
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    // While the popup is open the engine records the registration target as the one a pick goes
    // to.
    QTest::keyClick(&memo, 'o');
    QVERIFY(h.popup());
    QCOMPARE(h.home.context.phonetic.phoneticTarget(), int(RegistrationTarget));
    QTest::keyClick(h.popup()->KeyEdit, Qt::Key_1);
    // Only the selected b is replaced, leaving a, ɔ, c, and Edit1 gets nothing.
    QCOMPARE(memo.toPlainText(), u"aɔc"_s);
    QCOMPARE(h.edit->text(), QString());
    QTRY_VERIFY(!h.popup());

    // Once the field is gone its binding unregisters it: the engine never touches a dead field.
    {
        QLineEdit gone;
        new PhoneticFieldBinding(h.home.context.phonetic, SearchBoxTarget, &gone);
        QVERIFY(h.home.context.phonetic.field(SearchBoxTarget));
    }
    QVERIFY(!h.home.context.phonetic.field(SearchBoxTarget));
    // Ctrl with a trigger letter is no trigger.
    QTest::keyClick(h.edit, 'o', Qt::ControlModifier);
    QVERIFY(!h.popup());

    // A search box outside its phonetic column: an inactive binding lets every key type.
    QLineEdit search;
    auto *binding = new PhoneticFieldBinding(h.home.context.phonetic, SearchBoxTarget, &search);
    // Inactive, the binding lets o reach the field as text; after setActive(true) o is a trigger
    // again, and the pick is appended after the o typed before.
    binding->setActive(false);
    QTest::keyClick(&search, 'o');
    QCOMPARE(search.text(), u"o"_s);
    QVERIFY(!h.popup());
    binding->setActive(true);
    QTest::keyClick(&search, 'o');
    QVERIFY(h.popup());
    QTest::keyClick(h.popup()->KeyEdit, Qt::Key_1);
    QCOMPARE(search.text(), u"oɔ"_s);
}

// ApplyPhoneticFont gives the line edit the family and size from the settings, and empties the
// buffer while giving it the same point size.
void TestPhoneticPopup::phoneticFontApplied() {
    Harness h;
    Settings &s = h.home.context.settings;
    s.UsrSubFont = u"DejaVu Serif"_s;
    s.UsrSubFontSize = 22;
    s.DispFSizeLockFlg = true;
    QTextEdit buffer;
    buffer.setPlainText(u"old"_s);
    ApplyPhoneticFont(h.edit, &buffer, s);
    QCOMPARE(h.edit->font().family(), u"DejaVu Serif"_s);
    QCOMPARE(h.edit->font().pointSize(), 22);
    QVERIFY(buffer.toPlainText().isEmpty());
    QCOMPARE(buffer.font().pointSize(), 22);
}

void TestPhoneticPopup::twoSetModeRestoresLayout_data() {
    // Mode 2 expects one activation of the start-up layout when the popup's key field gains focus;
    // mode 1 expects none.
    QTest::addColumn<int>("inputMode");
    QTest::addColumn<QStringList>("activations");
    QTest::newRow("two-set mode") << 2 << QStringList{u"00000411"_s};
    QTest::newRow("ソレル mode") << 1 << QStringList{};
}

void TestPhoneticPopup::twoSetModeRestoresLayout() {
    QFETCH(int, inputMode);
    QFETCH(QStringList, activations);
    Harness h;
    h.home.context.settings.InputMode = InputMode(inputMode);
    h.home.context.settings.StartupKeyboardLayout = u"00000411"_s;
    // The current layout differs from the start-up one, so an activation is a change the platform
    // records.
    h.home.platform.layout = u"00000412"_s;
    QTest::keyClick(h.edit, 'o');
    QVERIFY(h.popup());
    // The hidden field takes the focus (the event is sent by hand where the platform activates no window).
    QFocusEvent focusIn(QEvent::FocusIn, Qt::PopupFocusReason);
    // Cleared just before the focus event, so only the activations it causes are counted.
    h.home.platform.layoutActivations.clear();
    QApplication::sendEvent(h.popup()->KeyEdit, &focusIn);
    QCOMPARE(h.home.platform.layoutActivations, activations);
    // In both modes the popup's key field has the input method turned off.
    QCOMPARE(h.home.platform.imeModes.value(h.popup()->KeyEdit), ImeMode::Disabled);
}

void TestPhoneticPopup::longNameKeepsTheCode() {
    // A long English name is shortened so that the code at the end of the line stays inside the popup.
    Harness h;
    AppContext &ctx = h.home.context;
    // The database is rewritten with a long English name for 0254 and loaded again before the
    // trigger, so the popup reads the new name.
    QVERIFY(writeBytes(ctx.folders.ActiveTableFolder + u"/DBTest.csv"_s,
                       u"\"発音記号\",\"Segoe UI\"\r\n"
                       "0,\"0254\",\"latin small letter open o with a very long description that never ends\","
                       "\"円唇後舌半広母音\",\"0\",\"\"\r\n"_s.toUtf8()));
    ctx.phonetic.LoadPhoneticTables(ctx.folders.ActiveTableFolder);
    QTest::keyClick(h.edit, 'o');
    QVERIFY(h.popup());
    const QLabel *note = h.popup()->NoteLabel;
    QVERIFY(note->text().startsWith(u"Note: latin"_s));
    QVERIFY(note->text().endsWith(u"  $0254"_s));
    QVERIFY(note->text().contains(QChar(0x2026))); // the name was shortened
    // The label's right edge stays inside the popup, so the code at its end is visible.
    QVERIFY(note->geometry().right() < h.popup()->width());
    // Esc closes the popup; the Harness destructor deletes whatever remains of it.
    QTest::keyClick(h.popup()->KeyEdit, Qt::Key_Escape);
}

QTEST_MAIN(TestPhoneticPopup)
#include "tst_phoneticpopup.moc"
