// The word registration dialog of the real program on a real X server: two-set typing in its foreign-word field
// composes Hangul through the program's composer, and a trigger key in its phonetic field opens the candidate popup,
// whose digit inserts the symbol. Runs its own Xvfb.

#include "phonetic/widgets/UCandFrm.h"
#include "platform/linux/KeyTracker.h"
#include "platform/linux/LinuxPlatform.h"
#include "tests/support/X11Run.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "ui/Application.h"
#include "ui/Commands.h"
#include "ui/MainFrm.h"
#include "wordbook/widgets/UWordBookPane.h"
#include "wordbook/widgets/UWordEntryFrm.h"

#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

class TestWordEntryX11 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void twoSetTypingAndTriggerKey();

private:
    QTemporaryDir home_;
    std::unique_ptr<LinuxPlatform> platform_;
};

void TestWordEntryX11::initTestCase() {
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("needs an X server");
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("needs xdotool");
    // The program's folders in a temporary home; the installation's phonetic tables are those the first run copies.
    qputenv("VARNIX_DATA_HOME", home_.filePath(u"appdata"_s).toLocal8Bit());
    qputenv("VARNIX_DOCUMENTS_DIR", home_.filePath(u"documents"_s).toLocal8Bit());
    qputenv("VARNIX_PROGRAMS_DIR", home_.filePath(u"programs"_s).toLocal8Bit());
    const QString tbl = home_.filePath(u"programs/Quillmoor/Varnix/Tbl"_s);
    QVERIFY(QDir().mkpath(tbl));
    for (const char *name : {"DBPhonet.csv", "CandPhonetKo.csv"})
        QVERIFY(QFile::copy(QStringLiteral(VARNIX_DIST_DIR "/Tbl/") + QLatin1String(name),
                            tbl + u'/' + QLatin1String(name)));
    platform_ = std::make_unique<LinuxPlatform>();
    platform_->keyTracker().setFallbackLayout(KeyTracker::Layout::Japanese);
}

void TestWordEntryX11::twoSetTypingAndTriggerKey() {
    Application app(*platform_);
    (void)app.StartUp();
    app.context().settings.InputMode = InputMode::TwoSet;
    QVERIFY(writeBook(app.context().folders.WordBookFolder, u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    TMainFrm &frm = app.CreateMainWindow();
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    QVERIFY(frm.wordBookPane()->menuController().SelectBookByFileName(u"b.utx"_s));

    QString foreign;
    QString phonetic;
    bool popupSeen = false;
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<TRegFrm *>(QApplication::activeModalWidget());
        QVERIFY(d);
        const auto close = qScopeGuard([d] { d->reject(); }); // also when a check fails
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QVERIFY(xdotool({u"windowfocus"_s, u"--sync"_s, QString::number(d->winId())}));
        QTRY_VERIFY(d->Edit1->hasFocus());
        // The foreign-word field is the composer's while the dialog is up: d k s s u d is 안녕.
        QVERIFY(xdotool({u"key"_s, u"--delay"_s, u"40"_s, u"d"_s, u"k"_s, u"s"_s, u"s"_s, u"u"_s, u"d"_s}));
        QTRY_VERIFY([&] {
            platform_->commitComposition();
            return d->Edit1->text() == u"안녕"_s;
        }());
        foreign = d->Edit1->text();
        // The phonetic field is trigger-key target 2: "a" opens the popup, "2" inserts its second candidate.
        d->Edit2->setFocus();
        QTRY_VERIFY(d->Edit2->hasFocus());
        QVERIFY(xdotool({u"key"_s, u"a"_s}));
        QTRY_VERIFY(frm.candidatePopup().currentPopup() && frm.candidatePopup().currentPopup()->isVisible());
        popupSeen = true;
        // The popup takes the keys (a window manager gives it the focus; this server has none).
        TCandFrm *popup = frm.candidatePopup().currentPopup();
        QVERIFY(xdotool({u"windowfocus"_s, u"--sync"_s, QString::number(popup->winId())}));
        QTRY_VERIFY(popup->KeyEdit->hasFocus());
        QVERIFY(xdotool({u"key"_s, u"2"_s}));
        QTRY_COMPARE(d->Edit2->text(), u"ɐ"_s);
        phonetic = d->Edit2->text();
    });
    frm.commands().action(Command::RegWord)->trigger();
    QCOMPARE(foreign, u"안녕"_s);
    QVERIFY(popupSeen);
    QCOMPARE(phonetic, u"ɐ"_s);
    // A cancelled dialog changes nothing.
    QCOMPARE(frm.wordBookPane()->bookController().book().words.size(), 5);
}

// Runs itself again on a fresh virtual X server, so the suite needs no display of its own.
int main(int argc, char *argv[]) {
    if (const std::optional<int> status = varnix::test::RerunOnFreshXServer(argc, argv))
        return *status;
    QApplication app(argc, argv);
    TestWordEntryX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wordentryx11.moc"
