// Held keys and Caps Lock as the desktop platform reports them, and the ソレル key procedure running from a Hangul
// field's key events: the digit picks depend on the key state being right when the field's handler runs.

#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "platform/linux/KeyTracker.h"
#include "platform/linux/LinuxPlatform.h"
#include "ui/AppContext.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

// Records what the platform says about the keys while the widget handles a key press.
class Probe : public QWidget {
public:
    explicit Probe(const Platform &platform) : platform_(platform) {}
    bool digit2 = false;
    bool shift = false;

protected:
    void keyPressEvent(QKeyEvent *) override {
        digit2 = platform_.isKeyHeld(vk::Digit0 + 2);
        shift = platform_.isKeyHeld(vk::Shift);
    }

private:
    const Platform &platform_;
};

// The Hangul area of a window: its key presses run the palette's key procedure first.
class Area : public QObject {
public:
    explicit Area(AppContext &ctx) : ctx_(ctx) {
        auto *layout = new QVBoxLayout(&window);
        memo = new QPlainTextEdit;
        layout->addWidget(memo);
        palette = new TSorel(ctx.sorel, ctx.settings, ctx.platform, MainHost);
        layout->addWidget(palette);
        field = std::make_unique<WidgetPaletteField>(memo);
        ctx.sorel.setHostField(MainHost, field.get());
        memo->installEventFilter(this);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        memo->setFocus();
    }
    ~Area() override { ctx_.sorel.removeHostField(field.get()); }

    QWidget window;
    QPlainTextEdit *memo = nullptr;
    TSorel *palette = nullptr;
    std::unique_ptr<WidgetPaletteField> field;
    bool keyDown = true; // false: the field runs only the character step

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == memo && event->type() == QEvent::KeyPress)
            return RunPaletteKeys(ctx_.sorel, palette, *static_cast<QKeyEvent *>(event), memo, keyDown);
        return QObject::eventFilter(watched, event);
    }

private:
    AppContext &ctx_;
};

void sendKey(QWidget *to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 scanCode,
             const QString &text, bool autoRepeat = false) {
    QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, autoRepeat);
    QApplication::sendEvent(to, &event);
}

} // namespace

class TestSorelKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void heldWhileTheWidgetHandlesIt_data();
    void heldWhileTheWidgetHandlesIt();
    void releaseAndFocusLoss();
    void capsLockFromKeyEvents();
    void typingInTheArea_data();
    void typingInTheArea();
    void characterStepOnly();
    void keysByPosition_data();
    void keysByPosition();

private:
    std::unique_ptr<LinuxPlatform> platform_;
};

void TestSorelKeys::initTestCase() {
    platform_ = std::make_unique<LinuxPlatform>();
}

void TestSorelKeys::cleanupTestCase() {
    platform_.reset();
}

void TestSorelKeys::init() {
    platform_->keyTracker().releaseAll();
    platform_->keyTracker().setFallbackLayout(KeyTracker::Layout::Japanese);
}

void TestSorelKeys::heldWhileTheWidgetHandlesIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<bool>("usLayout");
    QTest::addColumn<bool>("digit2");
    QTest::addColumn<bool>("shift");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("2") << int(Qt::Key_2) << none << 0 << false << true << false;
    QTest::newRow("Shift+2 on a Japanese layout") << int(Qt::Key_QuoteDbl) << shift << 0 << false << true << true;
    QTest::newRow("Shift+2 on a US layout") << int(Qt::Key_At) << shift << 0 << true << true << true;
    QTest::newRow("@ key on a Japanese layout") << int(Qt::Key_At) << none << 0 << false << false << false;
    QTest::newRow("\" on a US layout is not a digit") << int(Qt::Key_QuoteDbl) << shift << 0 << true << false << true;
    QTest::newRow("key code 11 whatever it types") << int(Qt::Key_At) << shift << 11 << false << true << true;
    QTest::newRow("key code 24 (q)") << int(Qt::Key_2) << none << 24 << false << false << false;
    QTest::newRow("keypad 2") << int(Qt::Key_2) << keypad << 0 << false << false << false;
    QTest::newRow("keypad 2 with a key code") << int(Qt::Key_2) << keypad << 88 << false << false << false;
}

void TestSorelKeys::heldWhileTheWidgetHandlesIt() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, scanCode);
    QFETCH(bool, usLayout);
    QFETCH(bool, digit2);
    QFETCH(bool, shift);
    platform_->keyTracker().setFallbackLayout(usLayout ? KeyTracker::Layout::Us : KeyTracker::Layout::Japanese);
    Probe probe(*platform_);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    sendKey(&probe, QEvent::KeyPress, key, mods, quint32(scanCode), u"x"_s);
    QCOMPARE(probe.digit2, digit2);
    QCOMPARE(probe.shift, shift);
    QCOMPARE(platform_->isKeyHeld(vk::Digit0 + 2), digit2);
    sendKey(&probe, QEvent::KeyRelease, key, mods, quint32(scanCode), u"x"_s);
    QVERIFY(!platform_->isKeyHeld(vk::Digit0 + 2));
}

void TestSorelKeys::releaseAndFocusLoss() {
    Probe probe(*platform_);
    sendKey(&probe, QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 62, QString());
    sendKey(&probe, QEvent::KeyPress, Qt::Key_5, Qt::ShiftModifier, 14, u"%"_s);
    QVERIFY(platform_->isKeyHeld(vk::Digit0 + 5));
    QVERIFY(platform_->isKeyHeld(vk::Shift));
    // Auto-repeat sends releases while the key is still down.
    sendKey(&probe, QEvent::KeyRelease, Qt::Key_Percent, Qt::ShiftModifier, 14, u"%"_s, true);
    QVERIFY(platform_->isKeyHeld(vk::Digit0 + 5));
    // Shift released before the digit: the release names the unshifted key, the same physical key.
    sendKey(&probe, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, 62, QString());
    QVERIFY(!platform_->isKeyHeld(vk::Shift));
    sendKey(&probe, QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, 14, u"5"_s);
    QVERIFY(!platform_->isKeyHeld(vk::Digit0 + 5));
    // The program losing the keyboard forgets what was held: its releases go elsewhere.
    sendKey(&probe, QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, 12, u"3"_s);
    QVERIFY(platform_->isKeyHeld(vk::Digit0 + 3));
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    QVERIFY(!platform_->isKeyHeld(vk::Digit0 + 3));
}

void TestSorelKeys::capsLockFromKeyEvents() {
    // No X11 display here: Caps Lock is followed from its key presses.
    QVERIFY(!X11CapsLockState());
    Probe probe(*platform_);
    const bool before = platform_->isKeyToggled(vk::CapsLock);
    sendKey(&probe, QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, 66, QString());
    QCOMPARE(platform_->isKeyToggled(vk::CapsLock), !before);
    sendKey(&probe, QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, 66, QString(), true);
    QCOMPARE(platform_->isKeyToggled(vk::CapsLock), !before);
    sendKey(&probe, QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier, 66, QString());
    sendKey(&probe, QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, 66, QString());
    QCOMPARE(platform_->isKeyToggled(vk::CapsLock), before);
    QVERIFY(!platform_->isKeyToggled(vk::Shift));
}

void TestSorelKeys::typingInTheArea_data() {
    QTest::addColumn<QStringList>("strokes"); // a character, "S" + character for Shift, "K" + digit for the keypad
    QTest::addColumn<QString>("text");
    QTest::newRow("r q 2") << QStringList{u"r"_s, u"q"_s, u"2"_s} << u"다"_s;
    QTest::newRow("Shift+2 picks the tenth") << QStringList{u"q"_s, u"q"_s, u"S\""_s} << u"값"_s;
    QTest::newRow("Shift+9 picks the seventeenth") << QStringList{u"q"_s, u"q"_s, u"S)"_s} << u"갚"_s;
    QTest::newRow("0 picks the ninth") << QStringList{u"q"_s, u"q"_s, u"0"_s} << u"갑"_s;
    QTest::newRow("keypad digits pick nothing") << QStringList{u"q"_s, u"q"_s, u"K2"_s} << QString();
    QTest::newRow("other keys reach the area")
        << QStringList{u"z"_s, u"SA"_s, u" "_s, u"r"_s, u"q"_s, u"3"_s} << u"zA 닥"_s;
    QTest::newRow("1 switches the tab") << QStringList{u"1"_s, u"q"_s, u"1"_s, u"r"_s, u"2"_s} << u"다"_s;
}

void TestSorelKeys::typingInTheArea() {
    QFETCH(QStringList, strokes);
    QFETCH(QString, text);
    AppContext ctx(*platform_);
    Area area(ctx);
    for (const QString &stroke : strokes) {
        if (stroke.size() == 2 && stroke.at(0) == u'S')
            QTest::keyClick(area.memo, stroke.at(1).toLatin1(), Qt::ShiftModifier);
        else if (stroke.size() == 2 && stroke.at(0) == u'K')
            QTest::keyClick(area.memo, Qt::Key(Qt::Key_0 + stroke.at(1).digitValue()), Qt::KeypadModifier);
        else
            QTest::keyClick(area.memo, stroke.at(0).toLatin1());
    }
    QCOMPARE(area.memo->toPlainText(), text);
    QVERIFY(!platform_->isKeyHeld(vk::Shift));
    QVERIFY(!platform_->isKeyHeld(vk::Digit0 + 2));
}

// A field that runs only the character step selects jamo but never picks: its digits are swallowed.
void TestSorelKeys::characterStepOnly() {
    AppContext ctx(*platform_);
    Area area(ctx);
    area.keyDown = false;
    QTest::keyClicks(area.memo, u"rq2xA"_s);
    QCOMPARE(area.memo->toPlainText(), u"xA"_s);
    QCOMPARE(ctx.sorel.selection().initial, 3);
    QCOMPARE(ctx.sorel.selection().medial, 0);
    area.palette->CheckBox2->setChecked(true);
    QTest::keyClicks(area.memo, u"b"_s);
    QCOMPARE(area.memo->toPlainText(), u"xAｂ"_s);
}

void TestSorelKeys::keysByPosition_data() {
    // Key events as the X server delivers them: "keycode:text" a key pressed and released, "+keycode:text" a key
    // going down and staying down, "-keycode:text" it coming up.
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("alnum");
    QTest::addColumn<QString>("text");
    // a q, 4 held while e goes down: 안, then ㄴ is the next initial (q 2 gives 나).
    QTest::newRow("roll-over: the held digit picks once")
        << u"38:a 24:q +13:4 +26:e -13:4 -26:e 24:q 11:2"_s << false << u"안나"_s;
    QTest::newRow("roll-over: a medial while the digit is held")
        << u"27:r 24:q +11:2 +27:r -11:2 -27:r 24:q 12:3"_s << false << u"다닥"_s;
    // The key right of P types "[" on a US keyboard and "@" on a Japanese one: ㅆ, then ㅙ on 中声.
    QTest::newRow("US key right of P is @") << u"34:[ 34:[ 11:2"_s << false << u"쐐"_s;
    QTest::newRow("Japanese @ key") << u"34:@ 34:@ 11:2"_s << false << u"쐐"_s;
    QTest::newRow("key right of L is ; on 中声") << u"24:q 47:; 11:2"_s << false << u"기"_s;
    QTest::newRow("the key right of ; is no jamo") << u"24:q 48:: 11:2"_s << false << QString();
    QTest::newRow("英数 types what the key shows") << u"34:[ 47:;"_s << true << u"[;"_s;
}

void TestSorelKeys::keysByPosition() {
    QFETCH(QString, events);
    QFETCH(bool, alnum);
    QFETCH(QString, text);
    AppContext ctx(*platform_);
    Area area(ctx);
    area.palette->CheckBox1->setChecked(alnum);
    for (const QString &token : events.split(u' ')) {
        const bool down = !token.startsWith(u'-');
        const bool up = !token.startsWith(u'+');
        const QString body = token.startsWith(u'+') || token.startsWith(u'-') ? token.mid(1) : token;
        const quint32 code = body.section(u':', 0, 0).toUInt();
        const QString typed = body.section(u':', 1);
        const QChar ch = typed.at(0);
        const int key = ch.isLetter() ? Qt::Key_A + (ch.toLower().unicode() - u'a') : ch.unicode();
        if (down)
            sendKey(area.memo, QEvent::KeyPress, key, Qt::NoModifier, code, typed);
        if (up)
            sendKey(area.memo, QEvent::KeyRelease, key, Qt::NoModifier, code, typed);
    }
    QCOMPARE(area.memo->toPlainText(), text);
}

QTEST_MAIN(TestSorelKeys)
#include "tst_sorelkeys.moc"
