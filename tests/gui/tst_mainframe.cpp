// The main window's frame: placement from the settings, minimum size, settings written when it closes.

#include "core/Settings.h"
#include "tests/support/TestFolders.h"
#include "ui/MainFrm.h"

#include <QFile>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

class TestMainFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placement_data();
    void placement();
    void closeSavesSettings();
    void resetSkipsSaving();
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

void TestMainFrame::closeSavesSettings() {
    TestHome home;
    home.initFolders();
    {
        TMainFrm window(home.context);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), u"Varnix"_s);
        QVERIFY(window.minimumSize() == QSize(680, 500));
        window.resize(900, 700);
        window.close();
    }
    const QString path = home.context.folders.SysFolder + u"/Varnix_A.rng"_s;
    QVERIFY(QFile::exists(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("MainWidth,900\r\n"));
}

void TestMainFrame::resetSkipsSaving() {
    TestHome home;
    home.initFolders();
    {
        TMainFrm window(home.context);
        window.show();
        home.context.settings.ResetRequested = true;
        window.close();
    }
    QVERIFY(!QFile::exists(home.context.folders.SysFolder + u"/Varnix_A.rng"_s));
}

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
