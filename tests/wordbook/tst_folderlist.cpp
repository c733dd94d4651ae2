// "FolList.txt": created with its two default lines, the browse rule (new folder first, at most ten lines),
// blank lines not offered, the file's encoding kept.

#include "core/DataFolders.h"
#include "core/TextCodec.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestFolders.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "wordbook/FolderList.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {
QStringList numbered(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines.append(u"/f"_s + QString::number(i));
    return lines;
}
} // namespace

class TestFolderList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void browseRule_data();
    void browseRule();
    void createdWithDefaults();
    void encodingKept();
    void unreadableListIsLeftAlone_data();
    void unreadableListIsLeftAlone();
};

void TestFolderList::browseRule_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("new folder into two lines")
        << QStringList{u"/a"_s, u"/b"_s} << u"/c"_s << QStringList{u"/c"_s, u"/a"_s, u"/b"_s};
    QTest::newRow("ten lines: the tenth drops out")
        << numbered(10) << u"/new"_s << (QStringList{u"/new"_s} + numbered(9));
    QTest::newRow("fifteen lines: the new one and nine old")
        << numbered(15) << u"/new"_s << (QStringList{u"/new"_s} + numbered(9));
    QTest::newRow("already there: unchanged") << numbered(15) << u"/f12"_s << numbered(15);
    QTest::newRow("exact comparison") << QStringList{u"/a/"_s} << u"/a"_s << QStringList{u"/a"_s, u"/a/"_s};
    QTest::newRow("empty file") << QStringList{} << u"/a"_s << QStringList{u"/a"_s};
}

void TestFolderList::browseRule() {
    QFETCH(QStringList, lines);
    QFETCH(QString, folder);
    QFETCH(QStringList, expected);
    QCOMPARE(FolderListWith(lines, folder), expected);

    TestHome home;
    home.initFolders();
    const QString path = FolderListPath(home.context.folders);
    TextEncoding encoding = TextEncoding::Utf8;
    QVERIFY(Write8BitTextFile(path, lines, encoding));
    const QByteArray before = readBytes(path);
    QVERIFY(RememberFolder(home.context.folders, folder));
    QCOMPARE(Read8BitTextFile(path)->lines, expected);
    if (expected == lines)
        QCOMPARE(readBytes(path), before); // not rewritten at all
}

void TestFolderList::createdWithDefaults() {
    TestHome home;
    home.initFolders();
    const DataFolders &f = home.context.folders;
    QVERIFY(FolderListEntries(f).isEmpty());
    QVERIFY(EnsureFolderList(f));
    QCOMPARE(readBytes(FolderListPath(f)),
             (f.WordBookFolder + u"\r\n"_s + f.CurrentDictionaryFolder + u"\r\n"_s).toUtf8());
    QCOMPARE(FolderListEntries(f), (QStringList{f.WordBookFolder, f.CurrentDictionaryFolder}));
    // An existing file is left as it is; blank lines are not offered.
    QVERIFY(writeBytes(FolderListPath(f), "/x\r\n\r\n  \r\n/y\r\n"));
    QVERIFY(EnsureFolderList(f));
    QCOMPARE(FolderListEntries(f), (QStringList{u"/x"_s, u"/y"_s}));
}

void TestFolderList::encodingKept() {
    // A list carried over from a Japanese system is in code page 932 and stays so.
    TestHome home;
    home.initFolders();
    const DataFolders &f = home.context.folders;
    const QByteArray cp932 = CodePage::encode(932, u"/単語帳\r\n"_s).value();
    QVERIFY(writeBytes(FolderListPath(f), cp932));
    QCOMPARE(FolderListEntries(f), QStringList{u"/単語帳"_s});
    QVERIFY(RememberFolder(f, u"/辞書"_s));
    QCOMPARE(readBytes(FolderListPath(f)), CodePage::encode(932, u"/辞書\r\n/単語帳\r\n"_s).value());
}

void TestFolderList::unreadableListIsLeftAlone_data() {
    QTest::addColumn<SpecialFile>("kind");
    QTest::newRow("FIFO") << SpecialFile::Fifo;
    QTest::newRow("link to /dev/zero") << SpecialFile::LinkToDevZero;
    QTest::newRow("100 KB of folders") << SpecialFile::TooLarge;
}

void TestFolderList::unreadableListIsLeftAlone() {
    // A list that is not a regular file, or is far larger than a folder list can be, is not read: the menu offers
    // nothing and says why, and browsing to a folder does not replace the file by a list of one folder.
    QFETCH(SpecialFile, kind);
    TestHome home;
    home.initFolders();
    const DataFolders &f = home.context.folders;
    const QString path = FolderListPath(f);
    QVERIFY(makeSpecialFile(kind, path, QByteArray(100 * 1024, 'x').replace("xxxx", "/a\r\n")));
    const QByteArray before = kind == SpecialFile::TooLarge ? readBytes(path) : QByteArray();
    FifoRelease release(path);
    QElapsedTimer timer;
    timer.start();
    QString problem;
    QVERIFY(FolderListEntries(f, &problem).isEmpty());
    QVERIFY(!problem.isEmpty());
    QString error;
    QVERIFY(!RememberFolder(f, u"/new"_s, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY2(timer.elapsed() < 1000, "a reader waited on the folder list");
    if (kind == SpecialFile::TooLarge)
        QCOMPARE(readBytes(path), before);
    else
        QVERIFY(!QFileInfo(path).isFile());
}

QTEST_GUILESS_MAIN(TestFolderList)
#include "tst_folderlist.moc"
