// The key state on a real X server: real key codes from the keyboard (through XTest), Shift with a digit picking
// the lower row, and Caps Lock read from XKB. Runs its own Xvfb.

#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "platform/linux/KeyTracker.h"
#include "platform/linux/LinuxPlatform.h"
#include "tests/support/X11Run.h"
#include "ui/AppContext.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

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
    }
    ~Area() override { ctx_.sorel.removeHostField(field.get()); }

    QWidget window;
    QPlainTextEdit *memo = nullptr;
    TSorel *palette = nullptr;
    std::unique_ptr<WidgetPaletteField> field;
    QList<quint32> scanCodes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == memo && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            scanCodes.append(key->nativeScanCode());
            return RunPaletteKeys(ctx_.sorel, palette, *key, memo);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    AppContext &ctx_;
};

} // namespace

class TestSorelX11 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void digitsPickByPhysicalKey();
    void capsLockFromXkb();

private:
    std::unique_ptr<LinuxPlatform> platform_;
};

void TestSorelX11::initTestCase() {
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("needs an X server");
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("needs xdotool");
    platform_ = std::make_unique<LinuxPlatform>();
    // What the X server's keyboard types decides the characters; the tracker must not care.
    platform_->keyTracker().setFallbackLayout(KeyTracker::Layout::Japanese);
}

void TestSorelX11::digitsPickByPhysicalKey() {
    AppContext ctx(*platform_);
    Area area(ctx);
    area.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.window));
    area.window.activateWindow();
    area.memo->setFocus();
    const QString window = QString::number(area.window.winId());
    QVERIFY(xdotool({u"windowfocus"_s, u"--sync"_s, window}));
    QTRY_VERIFY(area.memo->hasFocus());
    // r q selects ㄷ + ㅏ; 2 picks 다; Shift+2 (whatever the layout types) picks the tenth, 닳.
    QVERIFY(xdotool({u"key"_s, u"--delay"_s, u"30"_s, u"r"_s, u"q"_s, u"2"_s, u"shift+2"_s, u"a"_s, u"z"_s}));
    QTRY_COMPARE(area.memo->toPlainText(), u"다닳z"_s);
    QVERIFY(area.scanCodes.contains(11)); // real key codes arrived
    QVERIFY(!platform_->isKeyHeld(vk::Digit0 + 2));
    QVERIFY(!platform_->isKeyHeld(vk::Shift));
    QCOMPARE(ctx.sorel.selection().initial, 11); // "a" on the 初声 tab after the pick: ㅇ
}

void TestSorelX11::capsLockFromXkb() {
    QVERIFY(X11CapsLockState().has_value());
    const bool before = platform_->isKeyToggled(vk::CapsLock);
    QVERIFY(xdotool({u"key"_s, u"Caps_Lock"_s}));
    QTRY_COMPARE(platform_->isKeyToggled(vk::CapsLock), !before);
    QVERIFY(xdotool({u"key"_s, u"Caps_Lock"_s}));
    QTRY_COMPARE(platform_->isKeyToggled(vk::CapsLock), before);
}

// Runs itself again on a fresh virtual X server, so the suite needs no display of its own.
int main(int argc, char *argv[]) {
    if (const std::optional<int> status = varnix::test::RerunOnFreshXServer(argc, argv))
        return *status;
    QApplication app(argc, argv);
    TestSorelX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sorelx11.moc"
