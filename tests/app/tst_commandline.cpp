// The command line of the built program, as a terminal user meets it: --help and --version print and end with 0
// without any display and without the single-instance lock (also while another copy holds it); a wrong command
// line ends with 2 and says what is wrong; Qt's own options are let through to Qt.

#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void answers_data();
    void answers();
    void answersWhileAnotherCopyHoldsTheLock();
    void qtOptionsReachQt();

private:
    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // No display of any kind; the data folders and the lock below home_/<folders>.
    QProcessEnvironment environment(const QString &folders) const;
    Result run(const QStringList &arguments);
    QString lockPath(const QString &folders = u"cli"_s) const {
        return home_.filePath(folders + u"/run/これは韓国語ソフトです.lock"_s);
    }

    QTemporaryDir home_;
};

QProcessEnvironment TestCommandLine::environment(const QString &folders) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(u"VARNIX_DATA_HOME"_s, home_.filePath(folders + u"/appdata"_s));
    env.insert(u"VARNIX_DOCUMENTS_DIR"_s, home_.filePath(folders + u"/documents"_s));
    env.insert(u"VARNIX_PROGRAMS_DIR"_s, home_.filePath(u"programs"_s));
    env.insert(u"VARNIX_RUNTIME_DIR"_s, home_.filePath(folders + u"/run"_s));
    return env;
}

TestCommandLine::Result TestCommandLine::run(const QStringList &arguments) {
    QProcess process;
    process.setProcessEnvironment(environment(u"cli"_s));
    process.start(QStringLiteral(VARNIX_EXECUTABLE), arguments);
    Result result;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void TestCommandLine::initTestCase() {
    QVERIFY(home_.isValid());
}

void TestCommandLine::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString version = u"Varnix " VARNIX_VERSION_TEXT "\n"_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << u"使い方: varnix [オプション]"_s << QString();
    QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << u"終了コード:"_s << QString();
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{u"-v"_s} << 0 << version << QString();
    QTest::newRow("help wins over a Qt option")
        << QStringList{u"-style"_s, u"fusion"_s, u"--help"_s} << 0 << u"--version"_s << QString();
    QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s} << 2 << QString()
                                    << u"知らないオプションです: frobnicate"_s;
    QTest::newRow("unknown with help") << QStringList{u"--help"_s, u"--frobnicate"_s} << 2 << QString()
                                       << u"varnix --help"_s;
    QTest::newRow("Qt option without its value")
        << QStringList{u"-platform"_s} << 2 << QString() << u"コマンドラインが正しくありません"_s;
    QTest::newRow("--pronounce") << QStringList{u"--pronounce"_s, u"국물"_s} << 0 << u"궁물"_s << QString();
    QTest::newRow("--pronounce joins its words")
        << QStringList{u"--pronounce"_s, u"한국"_s, u"사람"_s} << 0 << u"한국 "_s << QString();
    QTest::newRow("--pronounce after an option, text with a dash")
        << QStringList{u"-style"_s, u"fusion"_s, u"--pronounce"_s, u"-help"_s} << 0 << u"help"_s << QString();
    QTest::newRow("--pronounce without text") << QStringList{u"--pronounce"_s} << 2 << QString() << u"varnix"_s;
    QTest::newRow("unexpected argument") << QStringList{u"book.utx"_s} << 2 << QString()
                                         << u"余分な引数があります: book.utx"_s;
}

void TestCommandLine::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Result result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    if (out.endsWith(u'\n'))
        QCOMPARE(result.out, out); // the version line is the whole output
    else if (out.isEmpty())
        QCOMPARE(result.out, QString());
    else
        QVERIFY2(result.out.contains(out), qPrintable(result.out));
    if (err.isEmpty())
        QCOMPARE(result.err, QString());
    else
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
    // Nothing of this takes the lock or creates the data folders.
    QVERIFY(!QFileInfo::exists(lockPath()));
    QVERIFY(!QFileInfo::exists(home_.filePath(u"cli/appdata"_s)));
}

void TestCommandLine::answersWhileAnotherCopyHoldsTheLock() {
    // A second start would end silently; --version must still answer.
    QDir().mkpath(home_.filePath(u"cli/run"_s));
    QLockFile lock(lockPath());
    QVERIFY(lock.tryLock(0));
    const Result result = run({u"--version"_s});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, u"Varnix " VARNIX_VERSION_TEXT "\n"_s);
    lock.unlock();
}

void TestCommandLine::qtOptionsReachQt() {
    // Without a display the program stops with 1, but only after its command line was accepted: -platform
    // offscreen then reaches Qt, which starts the window (ended here once the lock shows it is up).
    QCOMPARE(run({u"-style"_s, u"fusion"_s}).exitCode, 1);
    QProcess process;
    process.setProcessEnvironment(environment(u"qt"_s));
    process.start(QStringLiteral(VARNIX_EXECUTABLE), {u"-platform"_s, u"offscreen"_s});
    QVERIFY(process.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockPath(u"qt"_s)), 15000);
    QCOMPARE(process.state(), QProcess::Running);
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
