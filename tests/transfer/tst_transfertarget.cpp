// Which window becomes the transfer target, what the title and indicator show, and the paste that follows a
// transfer — driven through a FakePlatform.

#include "tests/support/TestFolders.h"
#include "transfer/TransferTarget.h"

#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// Keeps every showTarget call in order; known() and title() read only the last one, which is what
// the indicator shows now, and the list's size lets a test check that no extra update was made.
struct RecordingView : TargetView {
    QList<std::pair<bool, QString>> shown;
    void showTarget(bool known, const QString &title) override { shown.append({known, title}); }
    bool known() const { return !shown.isEmpty() && shown.last().first; }
    QString title() const { return shown.isEmpty() ? QString() : shown.last().second; }
};

// A temporary home with AutoPaste wired to the context's target. Window 3 carries the program's
// own title form, so it is never taken as a target. Only windows 1 and 2 can be raised, so any
// other handle recorded later fails when it is raised.
struct Tracking {
    TestHome home;
    AutoPaste autoPaste{home.platform, home.context.settings, home.context.target,
                        home.context.wordbook.LastPlayedSound};
    RecordingView view;
    Tracking() {
        home.platform.titles = {{1, u"メモ帳"_s}, {2, u"Mail"_s}, {3, u"Varnix    転送先：[ x ]"_s}};
        home.platform.raisable = {1, 2};
        autoPaste.addView(&view);
    }
    // Makes w the foreground window and runs one tracking tick by hand, so no test waits for the
    // timer's interval.
    void front(WindowHandle w) {
        home.platform.foreground = w;
        autoPaste.TransTimerTick();
    }
    TransferTarget &target() { return home.context.target; }
};

} // namespace

class TestTransferTarget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void skipRules_data();
    void skipRules();
    void recordsAndShowsTarget();
    void sameWindowKeepsItsTitle();
    void desktopAndDockWindowsAreSkipped();
    void uncheckedBoxRecordsNothing();
    void uncheckingForgets();
    void pasteAfterRaise();
    void failedRaiseForgets();
    void pasteOnlyIntoTheTarget();
    void intervalsAreBounded();
    void noTargetNoPaste();
    void timerOnlyInBackground();
    void intervalsFromSettings();
};

// Only the title decides, and only exactly: "Program Manager" is refused but "program manager" is
// accepted, and "Varnix" is a prefix only in that case. The blanks around the start menu's title
// do not save it. The media player and a title equal to the sound file's base name ("hello" for
// "hello.wav") are refused only while the media player flag is on.
void TestTransferTarget::skipRules_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("mediaPlayer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("editor") << u"無題 - メモ帳"_s << false << true;
    QTest::newRow("no title") << QString() << false << true;
    QTest::newRow("desktop") << u"Program Manager"_s << false << false;
    QTest::newRow("own window") << u"Varnix"_s << false << false;
    QTest::newRow("own window with target") << u"Varnix    転送先：[ Mail ]"_s << false << false;
    QTest::newRow("lower-case prefix is another program") << u"varnix notes"_s << false << true;
    QTest::newRow("start menu with blanks") << u"  スタート メニュー "_s << false << false;
    QTest::newRow("media player, flag on") << u"Windows Media Player"_s << true << false;
    QTest::newRow("media player, flag off") << u"Windows Media Player"_s << false << true;
    QTest::newRow("sound file, flag on") << u"hello"_s << true << false;
    QTest::newRow("sound file, flag off") << u"hello"_s << false << true;
    QTest::newRow("case sensitive") << u"program manager"_s << false << true;
}

void TestTransferTarget::skipRules() {
    QFETCH(QString, title);
    QFETCH(bool, mediaPlayer);
    QFETCH(bool, accepted);
    QCOMPARE(IsAcceptableTarget(title, mediaPlayer, u"hello.wav"_s), accepted);
}

// The target starts unknown with an empty indicator. A tick with window 1 in front records it and
// puts its title in the main window's title.
void TestTransferTarget::recordsAndShowsTarget() {
    Tracking t;
    QCOMPARE(t.view.title(), QString());
    QVERIFY(!t.view.known());
    t.front(1);
    QVERIFY(t.target().known);
    QCOMPARE(t.target().window, WindowHandle(1));
    QVERIFY(t.view.known());
    QCOMPARE(MainWindowTitle(t.target()), u"Varnix    転送先：[ メモ帳 ]"_s);
    // The program's own window in front changes nothing; another application does.
    t.front(3);
    QCOMPARE(t.target().window, WindowHandle(1));
    t.front(2);
    QCOMPARE(t.target().title, u"Mail"_s);
    QCOMPARE(t.view.title(), u"Mail"_s);
}

// Once a window is recorded, a later tick with the same handle neither reads its new title nor
// calls the view again.
void TestTransferTarget::sameWindowKeepsItsTitle() {
    Tracking t;
    t.front(1);
    const qsizetype shown = t.view.shown.size();
    t.home.platform.titles[1] = u"メモ帳 - changed"_s;
    t.front(1);
    QCOMPARE(t.target().title, u"メモ帳"_s);
    QCOMPARE(t.view.shown.size(), shown);
}

// A desktop window in front, or handle 0 when nothing is active, leaves the earlier target in
// place.
void TestTransferTarget::desktopAndDockWindowsAreSkipped() {
    Tracking t;
    t.front(1);
    t.home.platform.titles[7] = u"Desktop"_s;
    t.home.platform.desktopWindows = {7};
    t.front(7);
    QCOMPARE(t.target().window, WindowHandle(1));
    t.front(0); // no active window at all
    QCOMPARE(t.target().window, WindowHandle(1));
}

void TestTransferTarget::uncheckedBoxRecordsNothing() {
    Tracking t;
    t.home.context.settings.AutoPasteFlg = false;
    t.front(1);
    QVERIFY(!t.target().known);
}

// setAutoPaste(false) writes the setting and forgets the target entirely: window 0, indicator off,
// and the main title back to the bare program name.
void TestTransferTarget::uncheckingForgets() {
    Tracking t;
    t.front(1);
    t.autoPaste.setAutoPaste(false);
    QVERIFY(!t.home.context.settings.AutoPasteFlg);
    QVERIFY(!t.target().known);
    QCOMPARE(t.target().window, WindowHandle(0));
    QVERIFY(!t.view.known());
    QCOMPARE(MainWindowTitle(t.target()), u"Varnix"_s);
    t.autoPaste.setAutoPaste(true);
    QVERIFY(t.home.context.settings.AutoPasteFlg);
}

// With PaTimer at 30, StartAutoPaste raises window 2 at once and only arms the single-shot paste
// timer. QTRY_COMPARE spins the event loop until the timer has sent four key events. These are
// (code, pressed) pairs: two keys pressed in order and released in reverse.
void TestTransferTarget::pasteAfterRaise() {
    Tracking t;
    t.home.context.settings.PaTimer = 30;
    t.autoPaste.applyIntervals();
    t.front(2);
    t.autoPaste.StartAutoPaste();
    QCOMPARE(t.home.platform.raised, QList<WindowHandle>{2});
    QVERIFY(t.autoPaste.pasteTimer().isActive());
    QVERIFY(t.home.platform.sentKeys.isEmpty()); // not before PaTimer has passed
    QTRY_COMPARE(t.home.platform.sentKeys.size(), 4);
    const QList<std::pair<int, bool>> expected = {{17, true}, {86, true}, {86, false}, {17, false}};
    QCOMPARE(t.home.platform.sentKeys, expected);
    QVERIFY(!t.autoPaste.pasteTimer().isActive());
}

// Window 5 is recorded but is not in raisable, so the raise fails. The target and indicator are
// cleared at once, and the paste timer is never started.
void TestTransferTarget::failedRaiseForgets() {
    Tracking t;
    t.home.platform.titles[5] = u"Closed editor"_s;
    t.front(5); // recorded, but it cannot come forward (closed meanwhile)
    QVERIFY(t.target().known);
    t.autoPaste.StartAutoPaste();
    QVERIFY(!t.target().known);
    QVERIFY(!t.view.known());
    QVERIFY(!t.autoPaste.pasteTimer().isActive());
    QVERIFY(t.home.platform.sentKeys.isEmpty());
}

void TestTransferTarget::pasteOnlyIntoTheTarget() {
    // The raise reports success, but the window stays behind (hidden in a tray): Ctrl+V would go to the
    // program's own area, so nothing is sent and the target is forgotten.
    Tracking t;
    t.home.context.settings.PaTimer = 10;
    t.autoPaste.applyIntervals();
    t.front(2);
    t.home.platform.foreground = 0;
    // The raise reports success, yet the foreground stays at 0, not the target, when the paste
    // timer fires.
    t.home.platform.raiseTakesEffect = false;
    t.autoPaste.StartAutoPaste();
    QVERIFY(t.autoPaste.pasteTimer().isActive());
    // Waits for the 10 ms timer to fire and stop; the check it makes then finds the wrong window
    // in front.
    QTRY_VERIFY(!t.autoPaste.pasteTimer().isActive());
    QVERIFY(t.home.platform.sentKeys.isEmpty());
    QVERIFY(!t.target().known);
    QVERIFY(!t.view.known());
}

// Out-of-range values are brought into bounds, 0 up to 10 for the tracking timer and 100000 down
// to 500 for the paste timer. intervalsFromSettings shows that 10 and 500 themselves are kept.
void TestTransferTarget::intervalsAreBounded() {
    Tracking t;
    t.home.context.settings.TrTimer = 0;
    t.home.context.settings.PaTimer = 100000;
    t.autoPaste.applyIntervals();
    QCOMPARE(t.autoPaste.transTimer().interval(), 10);
    QCOMPARE(t.autoPaste.pasteTimer().interval(), 500);
}

// With no recorded target, StartAutoPaste raises nothing and arms no paste timer.
void TestTransferTarget::noTargetNoPaste() {
    Tracking t;
    t.autoPaste.StartAutoPaste();
    QVERIFY(t.home.platform.raised.isEmpty());
    QVERIFY(!t.autoPaste.pasteTimer().isActive());
}

// The tracking timer runs only while the program is inactive. With trackingAvailable false it
// stays stopped even when the program is deactivated.
void TestTransferTarget::timerOnlyInBackground() {
    Tracking t;
    QVERIFY(!t.autoPaste.transTimer().isActive());
    t.home.platform.deactivate();
    QVERIFY(t.autoPaste.transTimer().isActive());
    t.home.platform.activate();
    QVERIFY(!t.autoPaste.transTimer().isActive());
    // Without access to other windows (no X11 display) the timer never runs.
    t.home.platform.trackingAvailable = false;
    t.home.platform.deactivate();
    QVERIFY(!t.autoPaste.transTimer().isActive());
}

// Both intervals default to 250 ms before applyIntervals reads the settings; the paste timer fires
// once per transfer.
void TestTransferTarget::intervalsFromSettings() {
    Tracking t;
    QCOMPARE(t.autoPaste.transTimer().interval(), 250);
    QCOMPARE(t.autoPaste.pasteTimer().interval(), 250);
    t.home.context.settings.TrTimer = 10;
    t.home.context.settings.PaTimer = 500;
    t.autoPaste.applyIntervals();
    QCOMPARE(t.autoPaste.transTimer().interval(), 10);
    QCOMPARE(t.autoPaste.pasteTimer().interval(), 500);
    QVERIFY(t.autoPaste.pasteTimer().isSingleShot());
}

QTEST_GUILESS_MAIN(TestTransferTarget)
#include "tst_transfertarget.moc"
