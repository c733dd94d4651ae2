// The main window's frame and the application object around it: placement from the settings, minimum size,
// start-up before the window is built (settings, first-run copy, phonetic tables) and shut-down when it closes
// (tables freed, keyboard layout restored, settings written once unless a reset was asked for).

#include "core/KeyboardLayout.h"
#include "core/Settings.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestFolders.h"
#include "ui/Application.h"
#include "ui/MainFrm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

class TestMainFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placement_data();
    void placement();
    void startUpBeforeTheWindow();
    void closeSavesSettings();
    void resetSkipsSaving();
    void shutDownRestoresAndRunsOnce();
    void failedSaveIsReported();
};

void TestMainFrame::placement_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");
    const QRect small(0, 0, 1024, 768);
    const QRect tall(0, 0, 1920, 1080);
    QTest::newRow("no settings, small screen") << -100 << -100 << -100 << -100 << small << QRect(92, 12, 840, 710);
    QTest::newRow("no settings, tall screen") << -100 << -100 << -100 << -100 << tall << QRect(540, 185, 840, 710);
    QTest::newRow("saved") << 30 << 40 << 930 << 840 << tall << QRect(30, 40, 900, 800);
    QTest::newRow("left edge -5") << -5 << 40 << 895 << 840 << tall << QRect(540, 185, 840, 710);
    QTest::newRow("narrow gives minimum") << 30 << 40 << 130 << 140 << tall << QRect(30, 40, 680, 500);
    QTest::newRow("width missing") << 30 << 40 << -100 << -100 << tall << QRect(30, 40, 680, 500);
    // A saved place that does not fit the screen (a larger screen before, a hand-edited file) is fitted into it.
    const QRect panel(0, 28, 1280, 996); // a desktop panel along the top
    QTest::newRow("left of 5000") << 5000 << 40 << 5900 << 840 << panel << QRect(380, 40, 900, 800);
    QTest::newRow("below the screen") << 30 << 3000 << 930 << 3800 << panel << QRect(30, 224, 900, 800);
    QTest::newRow("above the panel") << 30 << 0 << 930 << 800 << panel << QRect(30, 28, 900, 800);
    QTest::newRow("width 999999") << 10 << 10 << 10 + 32767 << 10 + 32767 << panel << QRect(0, 28, 1280, 996);
    QTest::newRow("edges of int") << 2147483647 << 0 << -2147483647 - 1 << 2147483647 << panel
                                  << QRect(600, 28, 680, 996);
    QTest::newRow("screen below the minimum")
        << 30 << 40 << 930 << 840 << QRect(0, 0, 640, 480) << QRect(0, 0, 680, 500);
    QTest::newRow("no settings, small panel screen")
        << -100 << -100 << -100 << -100 << QRect(0, 28, 800, 572) << QRect(0, 28, 800, 572);
}

void TestMainFrame::placement() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    Settings s;
    s.MainLeft = left;
    s.MainTop = top;
    s.MainRight = right;
    s.MainBottom = bottom;
    QCOMPARE(MainWindowPlacement(s, screen, TMainFrm::MinimumSize), expected);
}

void TestMainFrame::startUpBeforeTheWindow() {
    TestHome home;
    const QString tbl = home.platform.programsFolderPath + u"/Quillmoor/Varnix/Tbl"_s;
    for (const char *name : {"DBPhonet.csv", "CandPhonetKo.csv"})
        QVERIFY(writeBytes(tbl + u'/' + QLatin1String(name),
                           readBytes(QStringLiteral(VARNIX_DIST_DIR "/Tbl/") + QLatin1String(name))));
    Application app(home.platform);
    AppContext &ctx = app.context();
    // The folders are known as soon as the application object exists; the settings file is read by StartUp.
    QVERIFY(QFileInfo(ctx.folders.SysFolder).isDir());
    QVERIFY(writeBytes(ctx.folders.SysFolder + u"/Varnix_A.rng"_s, "TransMode,13\r\nInputMode,2\r\n"));
    QVERIFY(!ctx.phonetic.IsTrigger(u'a'));
    QVERIFY(app.StartUp()); // the first run of this version
    QCOMPARE(ctx.settings.TransMode, TransferMode::PhoneticDecimal);
    QCOMPARE(ctx.settings.InputMode, InputMode::TwoSet);
    QCOMPARE(ctx.settings.StartupKeyboardLayout, u"00000411"_s);
    QVERIFY(QFile::exists(ctx.folders.UserTableFolder + u"/CandPhonetKo.csv"_s)); // copied by the first run
    QVERIFY(ctx.phonetic.IsTrigger(u'a'));                                        // and loaded from there
    QVERIFY(!app.mainWindow());
    TMainFrm &window = app.CreateMainWindow();
    QCOMPARE(app.mainWindow(), &window);
    QCOMPARE(window.inputModeBox()->currentIndex(), 1);

    Application again(home.platform);
    QVERIFY(!again.StartUp()); // not the first run any more
}

void TestMainFrame::closeSavesSettings() {
    TestHome home;
    Application app(home.platform);
    QVERIFY(app.StartUp());
    TMainFrm &window = app.CreateMainWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), u"Varnix"_s);
    QVERIFY(window.minimumWidth() >= 680 && window.minimumHeight() >= 500);
    window.resize(900, 700);
    window.close();
    const QByteArray saved = readBytes(app.context().folders.SysFolder + u"/Varnix_A.rng"_s);
    QVERIFY(saved.contains("MainWidth,900\r\n"));
    QVERIFY(home.platform.messages.isEmpty());
}

void TestMainFrame::resetSkipsSaving() {
    TestHome home;
    Application app(home.platform);
    QVERIFY(app.StartUp());
    TMainFrm &window = app.CreateMainWindow();
    window.show();
    app.context().settings.ResetRequested = true;
    window.close();
    QVERIFY(!QFile::exists(app.context().folders.SysFolder + u"/Varnix_A.rng"_s));
}

void TestMainFrame::shutDownRestoresAndRunsOnce() {
    TestHome home;
    const QString tbl = home.platform.programsFolderPath + u"/Quillmoor/Varnix/Tbl"_s;
    QVERIFY(
        writeBytes(tbl + u"/CandPhonetKo.csv"_s, readBytes(QStringLiteral(VARNIX_DIST_DIR "/Tbl/CandPhonetKo.csv"))));
    Application app(home.platform);
    QVERIFY(app.StartUp());
    AppContext &ctx = app.context();
    TMainFrm &window = app.CreateMainWindow();
    window.show();
    QVERIFY(ctx.phonetic.IsTrigger(u'a'));
    home.platform.activateKeyboardLayout(KoreanLayoutId); // two-set typing was going on
    window.close();
    QCOMPARE(home.platform.layout, u"00000411"_s);
    QVERIFY(!ctx.phonetic.IsTrigger(u'a'));
    const QString file = ctx.folders.SysFolder + u"/Varnix_A.rng"_s;
    QVERIFY(QFile::remove(file));
    // A second close, or a shut-down asked for again, writes nothing more.
    window.close();
    app.ShutDown();
    QVERIFY(!QFile::exists(file));
}

void TestMainFrame::failedSaveIsReported() {
    TestHome home;
    Application app(home.platform);
    QVERIFY(app.StartUp());
    TMainFrm &window = app.CreateMainWindow();
    // The system folder has gone away, and a file stands where it was.
    const QString sys = app.context().folders.SysFolder;
    QVERIFY(QDir(sys).removeRecursively());
    QVERIFY(writeBytes(sys, "not a folder"));
    window.close();
    QCOMPARE(home.platform.messages.size(), 1);
    QCOMPARE(home.platform.messages[0].kind, MessageKind::Warning);
    QVERIFY(home.platform.messages[0].text.startsWith(u"設定ファイルを保存できませんでした。\r\n"_s));
}

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
