// Two real processes: while one copy runs, a second start ends at once and silently; a lock left behind by a
// crashed copy does not keep the program from starting.

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void secondStartEndsSilently();
    void staleLockIsTakenOver();
    void unverifiableLockIsTakenOver_data();
    void unverifiableLockIsTakenOver();
    void copyRunningUnderAnotherHostName();
    void unusableRuntimeFolderStillStarts();
    void terminationClosesLikeTheUser();

private:
    QProcessEnvironment environment() const;
    void startProgram(QProcess &process);
    bool waitForLock(int milliseconds);

    QTemporaryDir home_;
    QList<QProcess *> running_;
};

QProcessEnvironment TestSingleInstance::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"VARNIX_DATA_HOME"_s, home_.filePath(u"appdata"_s));
    env.insert(u"VARNIX_DOCUMENTS_DIR"_s, home_.filePath(u"documents"_s));
    env.insert(u"VARNIX_PROGRAMS_DIR"_s, home_.filePath(u"programs"_s));
    env.insert(u"VARNIX_RUNTIME_DIR"_s, home_.filePath(u"run"_s));
    return env;
}

void TestSingleInstance::startProgram(QProcess &process) {
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral(VARNIX_EXECUTABLE), {});
    QVERIFY(process.waitForStarted(10000));
}

bool TestSingleInstance::waitForLock(int milliseconds) {
    const QString lock = home_.filePath(u"run/これは韓国語ソフトです.lock"_s);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        if (QFileInfo::exists(lock))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void TestSingleInstance::init() {
    QVERIFY(home_.isValid());
}

void TestSingleInstance::cleanup() {
    for (QProcess *p : running_) {
        p->kill();
        p->waitForFinished(5000);
        delete p;
    }
    running_.clear();
    QDir(home_.filePath(u"run"_s)).removeRecursively();
    QFile::remove(home_.filePath(u"run"_s));
}

void TestSingleInstance::secondStartEndsSilently() {
    auto *first = new QProcess;
    running_.append(first);
    startProgram(*first);
    QVERIFY(waitForLock(15000));
    // The first copy has built its folders by now; give it a moment to be fully up.
    QTest::qWait(300);

    QProcess second;
    second.setProcessChannelMode(QProcess::SeparateChannels);
    startProgram(second);
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    QVERIFY(!second.readAllStandardError().contains("Varnix"));

    // The first copy is untouched and still running.
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstance::staleLockIsTakenOver() {
    auto *crashed = new QProcess;
    startProgram(*crashed);
    QVERIFY(waitForLock(15000));
    crashed->kill(); // no chance to release the lock
    QVERIFY(crashed->waitForFinished(5000));
    delete crashed;
    QVERIFY(QFileInfo::exists(home_.filePath(u"run/これは韓国語ソフトです.lock"_s)));

    auto *next = new QProcess;
    running_.append(next);
    startProgram(*next);
    // It takes the lock over and keeps running instead of ending as a second copy would.
    QVERIFY(!next->waitForFinished(2000));
    QCOMPARE(next->state(), QProcess::Running);
}

void TestSingleInstance::unverifiableLockIsTakenOver_data() {
    // What a lock left behind may hold: nothing, garbage, or a process number on another host name (the machine
    // was renamed, or the folder is shared) that is dead here or belongs to another program.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a lock file\n");
    QTest::newRow("another host, no such process") << QByteArray("999999999\nvarnix\nelsewhere\n");
    QTest::newRow("another host, another program")
        << QByteArray::number(QCoreApplication::applicationPid()) + "\nvarnix\nelsewhere\n";
}

void TestSingleInstance::unverifiableLockIsTakenOver() {
    QFETCH(QByteArray, content);
    QVERIFY(QDir().mkpath(home_.filePath(u"run"_s)));
    QFile lock(home_.filePath(u"run/これは韓国語ソフトです.lock"_s));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(content);
    lock.close();

    auto *next = new QProcess;
    running_.append(next);
    startProgram(*next);
    QVERIFY2(!next->waitForFinished(3000), "the program ended instead of taking the lock over");
    QCOMPARE(next->state(), QProcess::Running);
}

void TestSingleInstance::copyRunningUnderAnotherHostName() {
    // The lock names another host, but its process number is a running copy here: a second start still ends.
    auto *first = new QProcess;
    running_.append(first);
    startProgram(*first);
    QVERIFY(waitForLock(15000));
    QTest::qWait(300);
    const QString path = home_.filePath(u"run/これは韓国語ソフトです.lock"_s);
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(QByteArray::number(first->processId()) + "\nvarnix\nelsewhere\n");
    lock.close();

    QProcess second;
    startProgram(second);
    QVERIFY(second.waitForFinished(15000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstance::unusableRuntimeFolderStillStarts() {
    // A file where the runtime folder should be: no lock can be had, and the program starts all the same (with a
    // message saying so) instead of ending without a word.
    QFile blocker(home_.filePath(u"run"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto *program = new QProcess;
    running_.append(program);
    startProgram(*program);
    QVERIFY2(!program->waitForFinished(3000), "the program ended without a word");
    QCOMPARE(program->state(), QProcess::Running);
}

void TestSingleInstance::terminationClosesLikeTheUser() {
    // SIGTERM (a logout, a kill) closes the window the way the user would: settings written, lock released.
    auto *program = new QProcess;
    running_.append(program);
    startProgram(*program);
    QVERIFY(waitForLock(15000));
    // The signals are routed to the window once it exists, a moment after the lock is taken (longer on a busy
    // machine).
    QTest::qWait(2000);
    program->terminate();
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QVERIFY(QFileInfo::exists(home_.filePath(u"appdata/Quillmoor/Varnix/Sys/Varnix_A.rng"_s)));
    QVERIFY(!QFileInfo::exists(home_.filePath(u"run/これは韓国語ソフトです.lock"_s)));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
