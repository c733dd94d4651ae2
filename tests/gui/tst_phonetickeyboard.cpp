// The phonetic keyboard tab: which buttons are enabled, a click does what typing the key in the phonetic area
// does, the two check boxes switch their settings, "一覧" opens the candidate file's HTML page, and the buttons
// sit where the layout puts them.

#include "phonetic/PhoneticKeyboard.h"
#include "phonetic/widgets/PhoneticFields.h"
#include "phonetic/widgets/UCandFrm.h"
#include "phonetic/widgets/UPhoneticKeyboard.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestFolders.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

struct Harness {
    TestHome home;
    QWidget window;
    QLineEdit *edit = nullptr;
    CandFrmView view{&window};

    explicit Harness(const QByteArray &candidates) {
        home.initFolders();
        AppContext &ctx = home.context;
        ctx.folders.ActiveTableFolder = ctx.folders.UserTableFolder;
        if (!candidates.isEmpty())
            QVERIFY(writeBytes(ctx.folders.ActiveTableFolder + u"/CandTest.csv"_s, candidates));
        ctx.settings.PhCandFile = u"CandTest.csv"_s;
        ctx.phonetic.LoadPhoneticTables(ctx.folders.ActiveTableFolder);
        ctx.phonetic.setPopupView(&view);
        edit = new QLineEdit(&window);
        new PhoneticFieldBinding(ctx.phonetic, MainWindowTarget, edit);
        window.show();
    }
};

const QByteArray kUpper = "\"DBPhonet.csv\",Alphabet_Upper\r\n"
                          "\"Q\",0071,0262,,,,,,,\r\n"
                          "\"&\",0361,035C,,,,,,,\r\n"
                          "\"0022\",02C8,02CC,,,,,,,\r\n"
                          "\"-\",2010,,,,,,,,\r\n"
                          "\"?\",,,,,,,,,\r\n"; // no candidates: no trigger

// The key index of the button whose label is `label` (upper or lower).
QPushButton *button(TPhoneticKeyboard &kb, const QString &label) {
    for (int key = 0; key < PhoneticKeyColumns; ++key) {
        if (PhoneticUpperLabel(key) == label)
            return kb.UpperKeys[size_t(key)];
        if (PhoneticLowerLabel(key) == label)
            return kb.LowerKeys[size_t(key)];
    }
    return nullptr;
}

} // namespace

class TestPhoneticKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enabledKeys_data();
    void enabledKeys();
    void clickActsLikeTyping_data();
    void clickActsLikeTyping();
    void lowerModeDisablesLetterButtons();
    void emptyTableDisablesEverything();
    void checkBoxes();
    void listButton();
    void geometryAndLook();
};

void TestPhoneticKeyboard::enabledKeys_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("letter Q") << u"Q"_s << true;
    QTest::newRow("ampersand") << u"&"_s << true;
    QTest::newRow("double quote") << u"\""_s << true;
    QTest::newRow("minus") << u"-"_s << true;
    QTest::newRow("row without candidates") << u"?"_s << false;
    QTest::newRow("no row") << u"W"_s << false;
    QTest::newRow("digit") << u"1"_s << false;
}

void TestPhoneticKeyboard::enabledKeys() {
    QFETCH(QString, label);
    QFETCH(bool, enabled);
    Harness h(kUpper);
    TPhoneticKeyboard kb(h.home.context.phonetic, h.home.context.folders);
    QPushButton *b = button(kb, label);
    QVERIFY(b);
    QCOMPARE(b->isEnabled(), enabled);
    QCOMPARE(TPhoneticKeyboard::keyCharacter(b), label.at(0));
    // The ampersand shows as itself, not as an accelerator mark.
    if (label == u"&")
        QCOMPARE(b->text(), u"&&"_s);
    // Upper buttons without a label are always disabled.
    QVERIFY(!kb.UpperKeys[9]->isEnabled());
    QVERIFY(!kb.UpperKeys[13]->isEnabled()); // above "Q"
}

void TestPhoneticKeyboard::clickActsLikeTyping_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QChar>("typed");
    QTest::newRow("Q") << u"Q"_s << QChar(u'Q');
    QTest::newRow("&") << u"&"_s << QChar(u'&');
    QTest::newRow("double quote") << u"\""_s << QChar(u'"');
}

void TestPhoneticKeyboard::clickActsLikeTyping() {
    QFETCH(QString, label);
    QFETCH(QChar, typed);
    Harness h(kUpper);
    TPhoneticKeyboard kb(h.home.context.phonetic, h.home.context.folders);
    kb.show();

    // Typed in the phonetic area…
    QTest::keyClick(h.edit, typed.toLatin1());
    QVERIFY(h.view.currentPopup());
    QTest::keyClick(h.view.currentPopup()->KeyEdit, Qt::Key_2);
    const QString byTyping = h.edit->text();
    QCOMPARE(byTyping.size(), 1);
    QTRY_VERIFY(!h.view.currentPopup());

    // …and clicked on the keyboard: the same popup, the same pick, into the same field.
    h.edit->clear();
    QTest::mouseClick(button(kb, label), Qt::LeftButton);
    QVERIFY(h.view.currentPopup());
    QCOMPARE(h.home.context.phonetic.phoneticTarget(), int(MainWindowTarget));
    QTest::keyClick(h.view.currentPopup()->KeyEdit, Qt::Key_2);
    QCOMPARE(h.edit->text(), byTyping);
}

void TestPhoneticKeyboard::lowerModeDisablesLetterButtons() {
    // The letter buttons send upper-case letters, which a lower-case file does not list.
    Harness h("\"DBPhonet.csv\",Alphabet_Lower\r\n\"q\",0071,,,,,,,,\r\n\";\",02D0,,,,,,,,\r\n");
    TPhoneticKeyboard kb(h.home.context.phonetic, h.home.context.folders);
    QVERIFY(!button(kb, u"Q"_s)->isEnabled());
    QVERIFY(button(kb, u";"_s)->isEnabled());
    h.home.context.settings.PhOneInpFlg = true;
    QTest::keyClick(h.edit, 'q'); // typing still works
    QCOMPARE(h.edit->text(), u"q"_s);
    QVERIFY(!h.view.currentPopup());
}

void TestPhoneticKeyboard::emptyTableDisablesEverything() {
    Harness h{QByteArray()}; // no candidate file
    TPhoneticKeyboard kb(h.home.context.phonetic, h.home.context.folders);
    for (int key = 0; key < PhoneticKeyColumns; ++key) {
        QVERIFY(!kb.UpperKeys[size_t(key)]->isEnabled());
        if (kb.LowerKeys[size_t(key)])
            QVERIFY(!kb.LowerKeys[size_t(key)]->isEnabled());
    }
    QVERIFY(!kb.LowerKeys[47]);
    QTest::keyClicks(h.edit, u"Qa&\""_s);
    QCOMPARE(h.edit->text(), u"Qa&\""_s);
}

void TestPhoneticKeyboard::checkBoxes() {
    Harness h(kUpper);
    Settings &s = h.home.context.settings;
    s.PhOneInpFlg = true;
    s.PhTriRevFlg = false;
    TPhoneticKeyboard kb(h.home.context.phonetic, h.home.context.folders);
    QCOMPARE(kb.OneInpCheck->text(), u"直"_s);
    QCOMPARE(kb.TriRevCheck->text(), u"復"_s);
    QVERIFY(kb.OneInpCheck->isChecked());
    QVERIFY(!kb.TriRevCheck->isChecked());
    kb.show();
    QTest::mouseClick(kb.OneInpCheck, Qt::LeftButton);
    QTest::mouseClick(kb.TriRevCheck, Qt::LeftButton);
    QVERIFY(!s.PhOneInpFlg);
    QVERIFY(s.PhTriRevFlg);

    // The next trigger follows the new state: with 復 the trigger fills slot 10.
    QTest::mouseClick(button(kb, u"-"_s), Qt::LeftButton);
    QVERIFY(h.view.currentPopup());
    QTest::keyClick(h.view.currentPopup()->KeyEdit, Qt::Key_0);
    QCOMPARE(h.edit->text(), u"-"_s);
}

void TestPhoneticKeyboard::listButton() {
    Harness h(kUpper);
    TPhoneticKeyboard kb(h.home.context.phonetic, h.home.context.folders);
    kb.show();
    QCOMPARE(kb.ListButton->text(), u"一覧"_s);
    QTest::mouseClick(kb.ListButton, Qt::LeftButton); // no page yet: nothing, no message
    QVERIFY(h.home.platform.openedPaths.isEmpty());
    QVERIFY(h.home.platform.messages.isEmpty());

    const QString page = h.home.context.folders.ActiveTableFolder + u"/CandTest.html"_s;
    QVERIFY(writeBytes(page, "<html></html>"));
    QTest::mouseClick(kb.ListButton, Qt::LeftButton);
    QCOMPARE(h.home.platform.openedPaths, QStringList{page});
}

void TestPhoneticKeyboard::geometryAndLook() {
    Harness h(kUpper);
    h.home.context.settings.IpaBg = 0xFFBF00; // #00BFFF
    TPhoneticKeyboard kb(h.home.context.phonetic, h.home.context.folders);
    kb.resize(390, 300);
    kb.show();
    const PhoneticKeyboardGeometry g = LayOutPhoneticKeyboard(390, 300);
    for (int key = 0; key < PhoneticKeyColumns; ++key) {
        QCOMPARE(kb.UpperKeys[size_t(key)]->geometry(), g.upper[size_t(key)]);
        if (kb.LowerKeys[size_t(key)])
            QCOMPARE(kb.LowerKeys[size_t(key)]->geometry(), g.lower[size_t(key)]);
    }
    QCOMPARE(kb.OneInpCheck->geometry(), g.directCheck);
    QCOMPARE(kb.ListButton->geometry(), g.listButton);
    QVERIFY(kb.UpperKeys[0]->isFlat());
    QVERIFY(!kb.LowerKeys[0]->isFlat());
    // An enabled lower button's caption is two points larger than a disabled one's.
    QCOMPARE(button(kb, u"Q"_s)->font().pointSize(), button(kb, u"W"_s)->font().pointSize() + 2);
    QCOMPARE(button(kb, u"Q"_s)->font().family(), u"Tahoma"_s);

    // The page: the IpaBg strip along the top, #404040 below it.
    kb.resize(390, 400);
    const QImage image = kb.grab().toImage();
    const qreal r = image.devicePixelRatio();
    QCOMPARE(image.pixelColor(int(2 * r), int(2 * r)), QColor(0x00, 0xBF, 0xFF));
    QCOMPARE(image.pixelColor(int(2 * r), int(395 * r)), QColor(0x40, 0x40, 0x40));
}

QTEST_MAIN(TestPhoneticKeyboard)
#include "tst_phonetickeyboard.moc"
