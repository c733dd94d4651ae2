// Writing files safely and reading only what is safe to read: a full disk or a file size limit never empties
// a small file (the old one stays and the reason is told in Japanese); FIFOs, folders and devices are not read.

#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TinyFileSystem.h"
#include "wordbook/WordBookFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// When the file cannot be opened, this returns the text <missing>, so a vanished file never
// compares equal to expected contents, empty ones included.
QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every name in the folder, hidden ones included: a failed write leaves no temporary file behind.
QStringList namesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The entries differ by index in their first field, so reversing the list changes the written
// bytes while keeping the same words.
WordBook greetings(int words) {
    WordBook book;
    book.fileName = u"あいさつ.utx"_s;
    book.title = u"あいさつ"_s;
    book.group = u"基本"_s;
    for (int i = 0; i < words; ++i)
        book.words.append(WordEntry{u"안녕하세요 %1"_s.arg(i), QString(), u"アンニョンハセヨ"_s, u"こんにちは"_s,
                                    QString(), QString(), QString()});
    return book;
}

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void fileSizeLimitKeepsTheOldFile();
    void writeKeepsPermissionsAndLinks();
    void specialFilesAreNotRead_data();
    void specialFilesAreNotRead();
};

void TestSafeFile::fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("settings file") << u"settings"_s;
    QTest::newRow("word book under 16 KB") << u"wordbook"_s;
}

// Both rows write a good file, fill the disk and try to replace it. The failed write must return
// false, keep the old bytes, give the disk-space reason and leave no extra file in the folder.
void TestSafeFile::fullDiskKeepsTheOldFile() {
    QFETCH(QString, file);
    TestHome home;
    TinyFileSystem disk;
    QString why;
    // Mounting may need rights the test run lacks, so the case is skipped with the reason instead
    // of failing.
    if (!disk.mount(home.path(u"disk"_s), 64, &why))
        QSKIP(qPrintable(u"the full-disk test needs a tiny tmpfs: "_s + why));
    // Both data roots are moved onto the tiny disk before initFolders, so SysFolder and
    // CurrentBookFolder are created there.
    home.platform.appDataFolder = home.path(u"disk/appdata"_s);
    home.platform.documentsFolderPath = home.path(u"disk/documents"_s);
    home.initFolders();
    AppContext &ctx = home.context;

    if (file == u"settings") {
        const QString path = ctx.folders.SysFolder + u"/Varnix_A.rng"_s;
        SetDefaults(ctx.settings, home.platform);
        ctx.settings.TransMode = TransferMode::HangulHex;
        QVERIFY(SaveSettings(ctx.settings, ctx.folders));
        const QByteArray before = readBytes(path);
        // HangulHex is written as 3. Changing to PhoneticHex below makes the second write differ
        // from the file on disk.
        QVERIFY(before.contains("TransMode,3\r\n"));
        // fill uses up the remaining space, so the next save cannot complete.
        QVERIFY(disk.fill());

        ctx.settings.TransMode = TransferMode::PhoneticHex;
        QString error;
        QVERIFY(!SaveSettings(ctx.settings, ctx.folders, &error));
        QCOMPARE(readBytes(path), before);
        QVERIFY2(error.contains(u"ディスクの空き容量が足りません"_s), qPrintable(error));
        QCOMPARE(namesIn(ctx.folders.SysFolder), QStringList{u"Varnix_A.rng"_s});
    } else {
        WordBook book = greetings(12);
        const QString path = ctx.folders.CurrentBookFolder + u'/' + book.fileName;
        QVERIFY(WriteWordBook(ctx.folders, ctx.platform, ctx.wordbook.BackupChecked, book));
        const QByteArray before = readBytes(path);
        // The book must have real content and stay under 16 KB, the case the row name describes.
        QVERIFY(before.size() > 2 && before.size() < 16 * 1024);
        QVERIFY(disk.fill());

        // A sort: the same words in another order.
        std::reverse(book.words.begin(), book.words.end());
        QVERIFY(!WriteWordBook(ctx.folders, ctx.platform, ctx.wordbook.BackupChecked, book));
        QCOMPARE(readBytes(path), before);
        // The word book writer reports through one platform message rather than an error string.
        QCOMPARE(home.platform.messages.size(), 1);
        QVERIFY2(home.platform.messages[0].text.contains(u"ディスクの空き容量が足りません"_s),
                 qPrintable(home.platform.messages[0].text));
        QCOMPARE(namesIn(ctx.folders.CurrentBookFolder), QStringList{book.fileName});
    }
}

void TestSafeFile::fileSizeLimitKeepsTheOldFile() {
    // The same fault without root: a file size limit makes the write fail where a full disk would.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Work.rtf"_s);
    QVERIFY(WriteFileAtomically(path, QByteArray(100, 'a')));

    struct rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that going past the limit makes the write return an error instead of
    // ending the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // A 4096-byte limit lets the existing 100-byte file stand but stops the 10000-byte
    // replacement.
    limited.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString error;
    // The limit and handler are restored before any check, since a failing QVERIFY returns at once
    // and would otherwise leave them in force for later tests.
    const bool written = WriteFileAtomically(path, QByteArray(10000, 'b'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QCOMPARE(readBytes(path), QByteArray(100, 'a'));
    QVERIFY2(error.contains(u"ファイルが大きすぎます"_s), qPrintable(error));
    QCOMPARE(namesIn(dir.path()), QStringList{u"Work.rtf"_s});
}

void TestSafeFile::writeKeepsPermissionsAndLinks() {
    QTemporaryDir dir;
    const QString real = dir.filePath(u"real.txt"_s);
    const QString link = dir.filePath(u"link.txt"_s);
    QVERIFY(WriteFileAtomically(real, "one"));
    // These permissions must be carried over to the rewritten file. They are read from real,
    // because link is the path written to.
    QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    const QFile::Permissions permissions = QFile::permissions(real);
    QVERIFY(QFile::link(real, link));
    // Writing through the symlink must update its target rather than replace the link with a
    // regular file.
    QVERIFY(WriteFileAtomically(link, "two"));
    // The link still points at the file, which has the new text and its old permissions.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(real), QByteArray("two"));
    QCOMPARE(QFile::permissions(real), permissions);
    // A folder in the way is not replaced.
    QVERIFY(QDir().mkpath(dir.filePath(u"folder"_s)));
    QString error;
    QVERIFY(!WriteFileAtomically(dir.filePath(u"folder"_s), "x", &error));
    QVERIFY(!error.isEmpty());
}

void TestSafeFile::specialFilesAreNotRead_data() {
    QTest::addColumn<SpecialFile>("kind");
    QTest::newRow("FIFO") << SpecialFile::Fifo;
    QTest::newRow("folder") << SpecialFile::Folder;
    QTest::newRow("link to /dev/zero") << SpecialFile::LinkToDevZero;
}

void TestSafeFile::specialFilesAreNotRead() {
    QFETCH(SpecialFile, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"FolList.txt"_s);
    // The same special file at FolList.txt is given to all three readers, and each must return
    // false.
    QVERIFY(makeSpecialFile(kind, path));
    FifoRelease release(path);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!Read8BitTextFile(path));
    QVERIFY(!ReadUtf16File(path));
    QVERIFY(!ReadWordBook(dir.path(), u"FolList.txt"_s));
    // The readers together must finish within a second, so none may block opening a FIFO or keep
    // reading from /dev/zero.
    QVERIFY2(timer.elapsed() < 1000, "a reader waited on the file");
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
