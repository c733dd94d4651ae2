// The on-screen two-set keyboard: its layers under Shift, Caps Lock and the CAPS button, the disabled "/" key,
// insertion of a clicked character into the served field, the placement of its buttons, the 半 box, the Hint
// message and its background.

#include "hangul/widgets/TwoSetKeyboard.h"
#include "tests/support/FakePlatform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// Row 1 from q to t and the o and p keys: the keys whose jamo change with Shift.
constexpr std::array<int, 7> kShiftingKeys{13, 14, 15, 16, 17, 21, 22};

// Appends the labels of the seven character buttons in the order of kShiftingKeys, so the result
// compares directly with kNormalRowOne or kShiftedRowOne, one jamo per key.
QString rowOneCharacters(const TwoSetKeyboard &keyboard) {
    QString result;
    for (int key : kShiftingKeys)
        result += keyboard.characterButton(key)->text();
    return result;
}

// Both strings hold one jamo for each key in kShiftingKeys, in the same order; the position of a
// jamo in the string is the position of its key in that array.
const QString kNormalRowOne = u"ㅂㅈㄷㄱㅅㅐㅔ"_s;
const QString kShiftedRowOne = u"ㅃㅉㄸㄲㅆㅒㅖ"_s;

// Only the Active ButtonText colour is read here; the disabled colour of the cap buttons is read
// separately in labelsAndColours.
QColor textColor(const QWidget *button) {
    return button->palette().color(QPalette::Active, QPalette::ButtonText);
}

} // namespace

// Every test makes its own FakePlatform and keyboard. Most tests lay the buttons out with build()
// and never show the keyboard; the tests that send real mouse clicks to CAPS or 半, or that need
// the keyboard built by being shown, show it and wait for it to be exposed.
class TestTwoSetKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layers_data();
    void layers();
    void capsButtonClick();
    void labelsAndColours();
    void slashKeyDisabledInBothLayers();
    void clickInserts_data();
    void clickInserts();
    void clickIntoLineEdit();
    void geometry_data();
    void geometry();
    void builtOnce();
    void builtFromOwnSizeWhenShown();
    void halfBox();
    void hintMessage();
    void background_data();
    void background();
};

// Each step is a key of the Hangul field going down or up, with the Caps Lock state at that moment.
void TestTwoSetKeyboard::layers_data() {
    QTest::addColumn<QString>("steps");      // "S" Shift down, "s" Shift up, "C" Caps Lock down, "c" Caps Lock up
    QTest::addColumn<QString>("capsStates"); // Caps Lock toggled ("1") or not ("0") at each step
    QTest::addColumn<QString>("rowOne");     // what row 1 shows after the steps
    QTest::addColumn<bool>("capsDown");

    QTest::newRow("Shift held, Caps Lock off") << u"S"_s << u"0"_s << kShiftedRowOne << false;
    QTest::newRow("Shift released, Caps Lock off") << u"Ss"_s << u"00"_s << kNormalRowOne << false;
    // Worked case: a Caps Lock press and release with the toggle reported on at both steps checks
    // the CAPS button and shows the shifted layer.
    QTest::newRow("Caps Lock turned on") << u"Cc"_s << u"11"_s << kShiftedRowOne << true;
    // With Caps Lock on, Shift does not flip the keyboard back to the normal layer; it stays
    // shifted.
    QTest::newRow("Caps Lock on, Shift pressed") << u"CcS"_s << u"111"_s << kShiftedRowOne << true;
    QTest::newRow("Caps Lock on, Shift pressed and released") << u"CcSs"_s << u"1111"_s << kShiftedRowOne << true;
    // "CcCc" with "1100": the first pair turns Caps Lock on, the second pair reports it off, so
    // the button ends unchecked and row 1 normal.
    QTest::newRow("Caps Lock on and off again") << u"CcCc"_s << u"1100"_s << kNormalRowOne << false;
    QTest::newRow("Caps Lock off, then Shift") << u"CcCcS"_s << u"11000"_s << kShiftedRowOne << false;
    // Caps Lock already on when the field was entered: Shift changes nothing, the normal layer stays.
    QTest::newRow("Caps Lock on from before, Shift pressed") << u"S"_s << u"1"_s << kNormalRowOne << false;
    // As the row above, but the release of Shift also leaves the normal layer and the CAPS button
    // unchecked.
    QTest::newRow("Caps Lock on from before, Shift released") << u"Ss"_s << u"11"_s << kNormalRowOne << false;
}

// Replays each step through hostKeyDown or hostKeyUp, passing the Caps Lock state at the same
// index, so capsStates must be at least as long as steps. A character outside "SsCc" matches no
// case and is skipped.
void TestTwoSetKeyboard::layers() {
    QFETCH(QString, steps);
    QFETCH(QString, capsStates);
    QFETCH(QString, rowOne);
    QFETCH(bool, capsDown);
    FakePlatform platform;
    TwoSetKeyboard keyboard(platform, TwoSetKeyboard::Background::TopBand);
    keyboard.build(QSize(382, 266));
    // The layer must start normal right after build, so the final comparison proves the steps
    // changed it.
    QCOMPARE(rowOneCharacters(keyboard), kNormalRowOne);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const bool capsOn = capsStates.at(i) == u'1';
        switch (steps.at(i).unicode()) {
        case u'S': keyboard.hostKeyDown(Qt::Key_Shift, capsOn); break;
        case u's': keyboard.hostKeyUp(Qt::Key_Shift, capsOn); break;
        case u'C': keyboard.hostKeyDown(Qt::Key_CapsLock, capsOn); break;
        case u'c': keyboard.hostKeyUp(Qt::Key_CapsLock, capsOn); break;
        }
    }
    QCOMPARE(rowOneCharacters(keyboard), rowOne);
    QCOMPARE(keyboard.capsLockButton()->isChecked(), capsDown);
    // The keyboard's own flag must agree with the labels it shows.
    QCOMPARE(keyboard.showsShiftedLayer(), rowOne == kShiftedRowOne);
}

// The CAPS button is clicked with the mouse, so the keyboard is shown first. Besides switching row
// 1, the click switches the cap of key 13 between "Q" and "q".
void TestTwoSetKeyboard::capsButtonClick() {
    FakePlatform platform;
    TwoSetKeyboard keyboard(platform, TwoSetKeyboard::Background::TopBand);
    keyboard.build(QSize(382, 266));
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    QTest::mouseClick(keyboard.capsLockButton(), Qt::LeftButton);
    QVERIFY(keyboard.capsLockButton()->isChecked());
    QCOMPARE(rowOneCharacters(keyboard), kShiftedRowOne);
    QCOMPARE(keyboard.capButton(13)->text(), u"Q"_s);
    QTest::mouseClick(keyboard.capsLockButton(), Qt::LeftButton);
    QVERIFY(!keyboard.capsLockButton()->isChecked());
    QCOMPARE(rowOneCharacters(keyboard), kNormalRowOne);
    QCOMPARE(keyboard.capButton(13)->text(), u"q"_s);
}

// The same colours hold in both layers: jamo keys such as 13 blue, key 21 red, symbol keys and the
// empty key 46 black. Every one of the 47 caps is disabled, and its disabled text colour is black.
void TestTwoSetKeyboard::labelsAndColours() {
    FakePlatform platform;
    TwoSetKeyboard keyboard(platform, TwoSetKeyboard::Background::TopBand);
    keyboard.build(QSize(382, 266));
    const QColor blue(0x00, 0x00, 0xFF), red(0xFF, 0x00, 0x00), black(0x00, 0x00, 0x00);
    for (bool shifted : {false, true}) {
        shifted ? keyboard.ShowShiftedKeyLabels() : keyboard.ShowNormalKeyLabels();
        QCOMPARE(textColor(keyboard.characterButton(13)), blue);  // ㅂ / ㅃ
        QCOMPARE(textColor(keyboard.characterButton(21)), red);   // ㅐ / ㅒ
        QCOMPARE(textColor(keyboard.characterButton(0)), black);  // ` / ~
        QCOMPARE(textColor(keyboard.characterButton(46)), black); // nothing
        for (int key = 0; key < 47; ++key) {
            QVERIFY(!keyboard.capButton(key)->isEnabled());
            QCOMPARE(keyboard.capButton(key)->palette().color(QPalette::Disabled, QPalette::ButtonText), black);
        }
    }
    keyboard.ShowShiftedKeyLabels();
    QCOMPARE(keyboard.capButton(11)->text(), u"="_s);
    QCOMPARE(keyboard.characterButton(11)->text(), u"_"_s);
    QCOMPARE(keyboard.characterButton(36)->text(), u"|"_s);
    // The label holds "&&" so the button draws a single "&" rather than treating it as a shortcut
    // marker.
    QCOMPARE(keyboard.characterButton(7)->text(), u"&&"_s); // shown as "&", not as a mnemonic
}

// Key 46 is disabled and blank in both layers, while each of keys 0 to 45 stays enabled; the
// message names the failing key.
void TestTwoSetKeyboard::slashKeyDisabledInBothLayers() {
    FakePlatform platform;
    TwoSetKeyboard keyboard(platform, TwoSetKeyboard::Background::TopBand);
    keyboard.build(QSize(382, 266));
    for (bool shifted : {false, true}) {
        shifted ? keyboard.ShowShiftedKeyLabels() : keyboard.ShowNormalKeyLabels();
        QVERIFY(!keyboard.characterButton(46)->isEnabled());
        QCOMPARE(keyboard.characterButton(46)->text(), QString());
        for (int key = 0; key < 46; ++key)
            QVERIFY2(keyboard.characterButton(key)->isEnabled(), qPrintable(u"key %1"_s.arg(key)));
    }
}

void TestTwoSetKeyboard::clickInserts_data() {
    QTest::addColumn<QList<int>>("keys"); // the keys clicked, in order
    QTest::addColumn<bool>("shifted");    // the layer shown while clicking
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("after");

    // Before "abcd", caret at 2 (start and end both 2): the backquote lands between "b" and "c".
    QTest::newRow("backquote at the caret") << QList<int>{0} << false << u"abcd"_s << 2 << 2 << u"ab`cd"_s;
    QTest::newRow("tilde in the shifted layer") << QList<int>{0} << true << u"abcd"_s << 2 << 2 << u"ab~cd"_s;
    // Selection from 1 to 3 covers "bc"; key 13 replaces it, giving "aㅂd".
    QTest::newRow("replaces the selection") << QList<int>{13} << false << u"abcd"_s << 1 << 3 << u"aㅂd"_s;
    QTest::newRow("shifted jamo") << QList<int>{13} << true << QString() << 0 << 0 << u"ㅃ"_s;
    // Keys 29 and 32 give ㅎ and ㅏ as two separate characters; the inserted jamo are not joined
    // into one syllable.
    QTest::newRow("jamo stay apart") << QList<int>{29, 32} << false << QString() << 0 << 0 << u"ㅎㅏ"_s;
    QTest::newRow("ampersand") << QList<int>{7} << true << QString() << 0 << 0 << u"&"_s;
}

// The keyboard is given only a minimum size and is not built here; it takes its place in the
// window's layout and is laid out when the window is shown. Focus is first moved to the other line
// edit, so the check that the memo has focus after the clicks shows the clicks hand focus back to
// the served field.
void TestTwoSetKeyboard::clickInserts() {
    QFETCH(QList<int>, keys);
    QFETCH(bool, shifted);
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, after);
    FakePlatform platform;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *memo = new QPlainTextEdit;
    auto *other = new QLineEdit;
    auto *keyboard = new TwoSetKeyboard(platform, TwoSetKeyboard::Background::TopBand);
    keyboard->setMinimumSize(382, 266);
    layout->addWidget(memo);
    layout->addWidget(other);
    layout->addWidget(keyboard);
    keyboard->setTargetField(memo);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    memo->setPlainText(before);
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(selectionStart);
    cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    // The spy is created after the text is set, so it counts only the clicked characters.
    QSignalSpy inserted(keyboard, &TwoSetKeyboard::characterInserted);
    shifted ? keyboard->ShowShiftedKeyLabels() : keyboard->ShowNormalKeyLabels();
    for (int key : keys)
        QTest::mouseClick(keyboard->characterButton(key), Qt::LeftButton);
    QCOMPARE(memo->toPlainText(), after);
    QTRY_VERIFY(memo->hasFocus());
    QCOMPARE(inserted.count(), keys.size());
    // A syllable being composed is finished before each character goes in.
    QCOMPARE(platform.compositionCommits, int(keys.size()));
}

// The keyboard is built but never shown; a click still inserts into a QLineEdit target, at cursor
// position 1 between "a" and "b".
void TestTwoSetKeyboard::clickIntoLineEdit() {
    FakePlatform platform;
    QLineEdit edit(u"ab"_s);
    TwoSetKeyboard keyboard(platform, TwoSetKeyboard::Background::Whole);
    keyboard.build(QSize(382, 266));
    keyboard.setTargetField(&edit);
    edit.setCursorPosition(1);
    QTest::mouseClick(keyboard.characterButton(33), Qt::LeftButton); // ㅣ
    QCOMPARE(edit.text(), u"aㅣb"_s);
}

void TestTwoSetKeyboard::geometry_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("control"); // "cap", "char" with a key, "caps", "half", "hint"
    QTest::addColumn<int>("key");
    QTest::addColumn<QRect>("expected");

    // 382 × 266: P = 28, R = 62, caps 24 high, characters 37 high; rows indented 0, 30, 36, 50.
    const QSize page(382, 266);
    QTest::newRow("cap of key 0") << page << u"cap"_s << 0 << QRect(4, 8, 28, 24);
    QTest::newRow("character of key 0") << page << u"char"_s << 0 << QRect(4, 28, 28, 37);
    // Keys of a row sit P apart from a left margin of 4: key 12 is the thirteenth key of row 0, so
    // 4 + 12 × 28 = 340.
    QTest::newRow("character of key 12") << page << u"char"_s << 12 << QRect(340, 28, 28, 37);
    // Row 1 starts at key 13 and is indented 30: 4 + 30 = 34. Its cap top 70 is row 0's 8 plus R =
    // 62.
    QTest::newRow("cap of key 13") << page << u"cap"_s << 13 << QRect(34, 70, 28, 24);
    // Key 24 is eleven keys after 13: 34 + 11 × 28 = 342.
    QTest::newRow("character of key 24") << page << u"char"_s << 24 << QRect(342, 94, 28, 37);
    // Row 2 starts at key 25, indented 36: 4 + 36 + 11 × 28 = 348; its top 156 is 94 + 62.
    QTest::newRow("character of key 36") << page << u"char"_s << 36 << QRect(348, 156, 28, 37);
    // Row 3 starts at key 37, indented 50: 4 + 50 + 9 × 28 = 306; the cap top 194 is 70 + 2 × 62.
    QTest::newRow("cap of key 46") << page << u"cap"_s << 46 << QRect(306, 194, 28, 24);
    QTest::newRow("character of key 46") << page << u"char"_s << 46 << QRect(306, 218, 28, 37);
    QTest::newRow("CAPS") << page << u"caps"_s << 0 << QRect(5, 215, 47, 42);
    QTest::newRow("Hint") << page << u"hint"_s << 0 << QRect(339, 215, 39, 42);
    // The height 0 is not compared; geometry() puts the box's own height in its place.
    QTest::newRow("半") << page << u"half"_s << 0 << QRect(4, 181, 32, 0);
    // 224 × 152: P = 16, R = 34, caps 13 high, J = 20.
    const QSize small(224, 152);
    QTest::newRow("small: character of key 13") << small << u"char"_s << 13 << QRect(21, 55, 16, 20);
    QTest::newRow("small: CAPS") << small << u"caps"_s << 0 << QRect(5, 121, 27, 23);
    QTest::newRow("small: Hint") << small << u"hint"_s << 0 << QRect(198, 121, 22, 23);
    // 601 × 196: P = R = 45, J = 27; 1.4 × 45 and 2.8 × 45 are 63 and 126 exactly, although binary fractions
    // fall just below.
    const QSize wide(601, 196);
    QTest::newRow("wide: Hint") << wide << u"hint"_s << 0 << QRect(534, 159, 63, 31);
    QTest::newRow("wide: 半") << wide << u"half"_s << 0 << QRect(4, 134, 32, 0);
}

// The keyboard is built at the given client size without being shown, and the widget's rectangle
// is compared in the keyboard's coordinates.
void TestTwoSetKeyboard::geometry() {
    QFETCH(QSize, client);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QRect, expected);
    FakePlatform platform;
    TwoSetKeyboard keyboard(platform, TwoSetKeyboard::Background::TopBand);
    keyboard.build(client);
    QWidget *widget = control == u"cap"    ? static_cast<QWidget *>(keyboard.capButton(key))
                      : control == u"char" ? static_cast<QWidget *>(keyboard.characterButton(key))
                      : control == u"caps" ? static_cast<QWidget *>(keyboard.capsLockButton())
                      : control == u"half" ? static_cast<QWidget *>(keyboard.halfWidthBox())
                                           : static_cast<QWidget *>(keyboard.hintButton());
    if (control == u"half")
        expected.setHeight(widget->height()); // the check box keeps its own height
    QCOMPARE(widget->geometry(), expected);
}

// A second build with another size, followed by a resize, leaves the layout as the first build
// made it: key 46 and the 半 box keep their 382 × 266 places.
void TestTwoSetKeyboard::builtOnce() {
    FakePlatform platform;
    TwoSetKeyboard keyboard(platform, TwoSetKeyboard::Background::TopBand);
    keyboard.build(QSize(382, 266));
    const QRect half = keyboard.halfWidthBox()->geometry();
    QCOMPARE(half.topLeft(), QPoint(4, 181));
    QCOMPARE(half.width(), 32);
    keyboard.build(QSize(600, 400));
    keyboard.resize(600, 400);
    QCOMPARE(keyboard.characterButton(46)->geometry(), QRect(306, 218, 28, 37));
    QCOMPARE(keyboard.halfWidthBox()->geometry(), half);
}

// Before show the keyboard is not built; showing it builds from its own size of 382 × 266, which
// puts key 46 in the same place as build(QSize(382, 266)).
void TestTwoSetKeyboard::builtFromOwnSizeWhenShown() {
    FakePlatform platform;
    TwoSetKeyboard keyboard(platform, TwoSetKeyboard::Background::TopBand);
    keyboard.resize(382, 266);
    QVERIFY(!keyboard.isBuilt());
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    QVERIFY(keyboard.isBuilt());
    QCOMPARE(keyboard.characterButton(46)->geometry(), QRect(306, 218, 28, 37));
}

// Setting the box from code emits no halfWidthClicked. The click is at x = 8 and half the box's
// height, at its left end, and the signal carries the new state, false after unchecking.
void TestTwoSetKeyboard::halfBox() {
    FakePlatform platform;
    TwoSetKeyboard keyboard(platform, TwoSetKeyboard::Background::TopBand);
    keyboard.build(QSize(382, 266));
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    QSignalSpy clicked(&keyboard, &TwoSetKeyboard::halfWidthClicked);
    keyboard.setHalfWidthChecked(true);
    QVERIFY(keyboard.isHalfWidthChecked());
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(keyboard.halfWidthBox(), Qt::LeftButton, {}, QPoint(8, keyboard.halfWidthBox()->height() / 2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), false);
    QVERIFY(!keyboard.isHalfWidthChecked());
}

// The Hint button produces a single Information message whose paragraphs are separated by CRLF
// CRLF; the paragraphs come in the order (1), (3), (2), then the note.
void TestTwoSetKeyboard::hintMessage() {
    FakePlatform platform;
    TwoSetKeyboard keyboard(platform, TwoSetKeyboard::Background::TopBand);
    keyboard.build(QSize(382, 266));
    QTest::mouseClick(keyboard.hintButton(), Qt::LeftButton);
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages.at(0).kind, MessageKind::Information);
    const QStringList paragraphs = platform.messages.at(0).text.split(u"\r\n\r\n"_s);
    QCOMPARE(
        paragraphs,
        (QStringList{
            u"(1)ハングルと英数の切替⇒右Altキー"_s,
            u"(3)韓漢字変換⇒ハングル一文字入力後、選択状態にする。その後右Ctrlキーで画面右下に候補が表示される"_s,
            u"(2)記号の半角全角切替⇒半と書かれたチェックボックスにチェックを入れ、ハングル入力エリアをクリック"_s,
            u"　※補足：もし半角全角が切り替らないとき、言語バーの下向き白三角ボタンを押し、Fullwidth/Halfwidth Toggleにチェックを入れ手動で切り替えて下さい。"_s,
        }));
}

void TestTwoSetKeyboard::background_data() {
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QColor>("below");
    // With TopBand, everything below the band is a fixed dark grey; with Whole, the key background
    // continues below.
    QTest::newRow("main window page") << false << QColor(0x40, 0x40, 0x40);
    QTest::newRow("PAD page") << true << QColor(0x12, 0x34, 0x56);
}

// The widget is resized and built at the same size, so the grabbed image has 300 rows. The integer
// colour is written with blue in its high byte and red in its low byte: 0x563412 gives red 0x12,
// green 0x34, blue 0x56. Row 229 is still inside the band and row 231 is below it.
void TestTwoSetKeyboard::background() {
    QFETCH(bool, whole);
    QFETCH(QColor, below);
    FakePlatform platform;
    TwoSetKeyboard keyboard(platform, whole ? TwoSetKeyboard::Background::Whole : TwoSetKeyboard::Background::TopBand);
    keyboard.setKeyBackground(0x563412); // #123456
    keyboard.resize(382, 300);
    keyboard.build(QSize(382, 300));
    const QImage image = keyboard.grab().toImage();
    QCOMPARE(image.pixelColor(380, 2), QColor(0x12, 0x34, 0x56));   // above the keys
    QCOMPARE(image.pixelColor(380, 229), QColor(0x12, 0x34, 0x56)); // last line of the band
    QCOMPARE(image.pixelColor(380, 231), below);
    QCOMPARE(image.pixelColor(100, 299), below);
}

QTEST_MAIN(TestTwoSetKeyboard)
#include "tst_twoset_keyboard.moc"
