// The data folders, the version marker and the first-run copy of the installation's data.

#include "core/DataFolders.h"
#include "core/Startup.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// An installation with one file in each distribution folder and a sub-folder that must not be copied.
void makeDistribution(TestHome &home) {
    // All five files go under the installation path that folderRecord expects as ProgramFolder. A
    // first start therefore sees one file in Sys, a top-level and a nested file in Tbl, and one
    // file each in bookA and bookG.
    const QString program = home.platform.programsFolderPath + u"/Quillmoor/Varnix"_s;
    QVERIFY(writeBytes(program + u"/Sys/GroupName.txt"_s, "dist-groups"));
    QVERIFY(writeBytes(program + u"/Tbl/DBPhonet.csv"_s, "dist-table"));
    QVERIFY(writeBytes(program + u"/Tbl/sub/inner.csv"_s, "nested"));
    QVERIFY(writeBytes(program + u"/bookA/sample.utx"_s, "dist-book"));
    QVERIFY(writeBytes(program + u"/bookG/dict.utx"_s, "dist-dict"));
}

} // namespace

// Each test builds its own TestHome, so no folder, file or recorded message carries over from one
// test to the next.
class TestDataFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void folderRecord();
    void createsFoldersWithParents();
    void unwritableFolderWarns();
    void markerNames_data();
    void markerNames();
    void firstRunCopiesAndMarks();
    void secondStartCopiesNothing();
    void overwriteRules_data();
    void overwriteRules();
    void staleMarkersRemoved();
    void missingDistributionStillMarks();
    void unwritableMarkerCopiesNoSamples();
    void copyFolderFiles();
};

void TestDataFolders::folderRecord() {
    TestHome home;
    home.initFolders();
    const DataFolders &f = home.context.folders;
    // These are the three roots every expected path is built from, each ending in the same
    // Quillmoor/Varnix pair. Sys and Tbl go under application data, usr, bookA and bookG under
    // documents, and Help and Tbl under the installation.
    const QString app = home.platform.appDataFolder + u"/Quillmoor/Varnix"_s;
    const QString docs = home.platform.documentsFolderPath + u"/Quillmoor/Varnix"_s;
    const QString prog = home.platform.programsFolderPath + u"/Quillmoor/Varnix"_s;
    QCOMPARE(f.SysFolder, app + u"/Sys"_s);
    QCOMPARE(f.UserTableFolder, app + u"/Tbl"_s);
    QCOMPARE(f.UserTextFolder, docs + u"/usr"_s);
    QCOMPARE(f.WordBookFolder, docs + u"/bookA"_s);
    QCOMPARE(f.DictionaryFolder, docs + u"/bookG"_s);
    QCOMPARE(f.ProgramFolder, prog);
    QCOMPARE(f.HelpFolder, prog + u"/Help"_s);
    QCOMPARE(f.SystemTableFolder, prog + u"/Tbl"_s);
    // The current book and dictionary folders start equal to the defaults. ActiveTableFolder stays
    // empty until LoadSettings chooses a table folder, as loadSetsActiveTableFolder in
    // tst_settings checks.
    QCOMPARE(f.CurrentBookFolder, f.WordBookFolder);
    QCOMPARE(f.CurrentDictionaryFolder, f.DictionaryFolder);
    QVERIFY(f.ActiveTableFolder.isEmpty());
}

void TestDataFolders::createsFoldersWithParents() {
    TestHome home;
    home.initFolders();
    const DataFolders &f = home.context.folders;
    // Only the five folders under the application-data and documents roots are expected to exist
    // after initFolders.
    for (const QString &folder :
         {f.SysFolder, f.UserTableFolder, f.UserTextFolder, f.WordBookFolder, f.DictionaryFolder})
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    // The installation's folders are never created.
    QVERIFY(!QFileInfo::exists(f.ProgramFolder));
    // Creating these folders, parents included, must not produce a single message.
    QVERIFY(home.platform.messages.isEmpty());
}

void TestDataFolders::unwritableFolderWarns() {
    TestHome home;
    // A plain file where the documents folder should be: the three document folders cannot be made.
    QVERIFY(writeBytes(home.platform.documentsFolderPath, "not a folder"));
    home.initFolders();
    QStringList texts;
    // Every message must be a warning. The texts must come in the order user text, word book,
    // dictionary: one for each folder under the documents root, which cannot be created.
    for (const auto &m : home.platform.messages) {
        QCOMPARE(m.kind, MessageKind::Warning);
        texts.append(m.text);
    }
    QCOMPARE(texts, (QStringList{u"ユーザーテキストフォルダが作れませんでした。"_s,
                                 u"単語帳フォルダが作れませんでした。"_s, u"辞書フォルダが作れませんでした。"_s}));
    QVERIFY(QFileInfo(home.context.folders.SysFolder).isDir()); // start-up went on
}

void TestDataFolders::markerNames_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("marker");
    // The rows trace how a version becomes a marker name. Digits are taken in order and padded
    // with zeros on the right: "3.5" gives 350, "12" gives 120, and "Ver 2" gives 200 with its
    // letters dropped. An empty version, more than three digits or a second dot all give 999.
    QTest::newRow("3.5") << u"3.5"_s << u"Zuzi350.txt"_s;
    QTest::newRow("Ver 2") << u"Ver 2"_s << u"Zuzi200.txt"_s;
    QTest::newRow("1.23") << u"1.23"_s << u"Zuzi123.txt"_s;
    QTest::newRow("empty") << QString() << u"Zuzi999.txt"_s;
    QTest::newRow("four digits") << u"1.234"_s << u"Zuzi999.txt"_s;
    QTest::newRow("two dots") << u"1.2.3"_s << u"Zuzi999.txt"_s;
    QTest::newRow("two digits") << u"12"_s << u"Zuzi120.txt"_s;
}

void TestDataFolders::markerNames() {
    QFETCH(QString, version);
    QFETCH(QString, marker);
    QCOMPARE(MarkerNameFor(version), marker);
}

void TestDataFolders::firstRunCopiesAndMarks() {
    TestHome home;
    makeDistribution(home);
    home.initFolders();
    // With no marker yet, StartUp is expected to report true, having copied Sys into SysFolder,
    // Tbl into UserTableFolder, bookA into WordBookFolder and bookG into DictionaryFolder.
    QVERIFY(StartUp(home.context.settings, home.context.folders, home.platform));
    const DataFolders &f = home.context.folders;
    QCOMPARE(readBytes(f.SysFolder + u"/GroupName.txt"_s), QByteArray("dist-groups"));
    QCOMPARE(readBytes(f.UserTableFolder + u"/DBPhonet.csv"_s), QByteArray("dist-table"));
    QCOMPARE(readBytes(f.WordBookFolder + u"/sample.utx"_s), QByteArray("dist-book"));
    QCOMPARE(readBytes(f.DictionaryFolder + u"/dict.utx"_s), QByteArray("dist-dict"));
    // Only files at the top of a distribution folder are copied, so Tbl/sub is not created in the
    // user table folder.
    QVERIFY(!QFileInfo::exists(f.UserTableFolder + u"/sub"_s));
    // The marker holds exactly these bytes, CR LF included.
    QCOMPARE(readBytes(f.SysFolder + u"/Zuzi350.txt"_s), QByteArray("RO-RE1\r\n"));
    // Exactly one marker exists afterwards, the one for the current version.
    QCOMPARE(QDir(f.SysFolder).entryList({u"Zuzi*.txt"_s}), QStringList{u"Zuzi350.txt"_s});
}

void TestDataFolders::secondStartCopiesNothing() {
    TestHome home;
    makeDistribution(home);
    home.initFolders();
    QVERIFY(StartUp(home.context.settings, home.context.folders, home.platform));
    const QString book = home.context.folders.WordBookFolder + u"/sample.utx"_s;
    QVERIFY(writeBytes(book, "edited by the user"));
    // The second StartUp finds the marker written by the first, returns false and copies nothing.
    // The edited sample book therefore survives even though the distribution still has a
    // sample.utx.
    QVERIFY(!StartUp(home.context.settings, home.context.folders, home.platform));
    QCOMPARE(readBytes(book), QByteArray("edited by the user"));
}

void TestDataFolders::overwriteRules_data() {
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<QByteArray>("sysAfter");
    QTest::addColumn<QByteArray>("tableAfter");
    QTest::addColumn<QByteArray>("bookAfter");
    // Files in the system folder are never overwritten; tables unless TblOWFlg is off; samples unless
    // NoSampleFlg is on (then the dictionary folder is not copied either).
    QTest::newRow("defaults") << QByteArray() << QByteArray("user") << QByteArray("dist-table")
                              << QByteArray("dist-book");
    // Each row gives the settings file text to write before the start, then the expected bytes of
    // the system, table and sample book files afterwards.
    QTest::newRow("keep tables") << QByteArray("TblOWFlg,0\r\n") << QByteArray("user") << QByteArray("user")
                                 << QByteArray("dist-book");
    QTest::newRow("no samples") << QByteArray("NoSampleFlg,1\r\n") << QByteArray("user") << QByteArray("dist-table")
                                << QByteArray("user");
}

void TestDataFolders::overwriteRules() {
    QFETCH(QByteArray, settingsFile);
    QFETCH(QByteArray, sysAfter);
    QFETCH(QByteArray, tableAfter);
    QFETCH(QByteArray, bookAfter);
    TestHome home;
    makeDistribution(home);
    home.initFolders();
    const DataFolders &f = home.context.folders;
    // User copies of one file per folder exist before the start but no marker does. StartUp treats
    // this as a first run, and the expected bytes show which copies it replaced.
    QVERIFY(writeBytes(f.SysFolder + u"/GroupName.txt"_s, "user"));
    QVERIFY(writeBytes(f.UserTableFolder + u"/DBPhonet.csv"_s, "user"));
    QVERIFY(writeBytes(f.WordBookFolder + u"/sample.utx"_s, "user"));
    // The defaults row writes no settings file, so every flag keeps its default value.
    if (!settingsFile.isEmpty())
        QVERIFY(writeBytes(f.SysFolder + u"/Varnix_A.rng"_s, settingsFile));
    QVERIFY(StartUp(home.context.settings, home.context.folders, home.platform));
    QCOMPARE(readBytes(f.SysFolder + u"/GroupName.txt"_s), sysAfter);
    QCOMPARE(readBytes(f.UserTableFolder + u"/DBPhonet.csv"_s), tableAfter);
    QCOMPARE(readBytes(f.WordBookFolder + u"/sample.utx"_s), bookAfter);
    // Only the no-samples row turns samples off. Then dict.utx must be absent, because the
    // dictionary folder is skipped as well.
    const bool samples = settingsFile.isEmpty() || !settingsFile.contains("NoSample");
    QCOMPARE(QFileInfo::exists(f.DictionaryFolder + u"/dict.utx"_s), samples);
}

void TestDataFolders::staleMarkersRemoved() {
    TestHome home;
    home.initFolders();
    const DataFolders &f = home.context.folders;
    // A marker for another version and Varnix.rng are expected to be removed at start, while
    // FolList.txt is left alone. The current marker is written even though no distribution exists
    // here.
    QVERIFY(writeBytes(f.SysFolder + u"/Zuzi330.txt"_s, "RO-RE1"));
    QVERIFY(writeBytes(f.SysFolder + u"/Varnix.rng"_s, "old settings"));
    QVERIFY(writeBytes(f.SysFolder + u"/FolList.txt"_s, "keep me"));
    QVERIFY(StartUp(home.context.settings, home.context.folders, home.platform));
    QVERIFY(!QFileInfo::exists(f.SysFolder + u"/Zuzi330.txt"_s));
    QVERIFY(!QFileInfo::exists(f.SysFolder + u"/Varnix.rng"_s));
    QVERIFY(QFileInfo::exists(f.SysFolder + u"/FolList.txt"_s));
    QVERIFY(QFileInfo::exists(f.SysFolder + u"/Zuzi350.txt"_s));
}

void TestDataFolders::missingDistributionStillMarks() {
    TestHome home;
    home.initFolders();
    // With no installation folder at all, StartUp still writes the marker and raises no message,
    // so a missing distribution is not treated as an error.
    QVERIFY(StartUp(home.context.settings, home.context.folders, home.platform));
    QVERIFY(QFileInfo::exists(home.context.folders.SysFolder + u"/Zuzi350.txt"_s));
    QVERIFY(home.platform.messages.isEmpty());
}

void TestDataFolders::unwritableMarkerCopiesNoSamples() {
    // The system folder's place is taken by a file, so the version marker can never be written and every start
    // looks like a first run: the user's edited sample-named book and table are not overwritten, on any start.
    TestHome home;
    makeDistribution(home);
    QVERIFY(writeBytes(home.platform.appDataFolder + u"/Quillmoor/Varnix/Sys"_s, "not a folder"));
    home.initFolders();
    const DataFolders &f = home.context.folders;
    QVERIFY(writeBytes(f.WordBookFolder + u"/sample.utx"_s, "edited by the user"));
    QVERIFY(writeBytes(f.UserTableFolder + u"/DBPhonet.csv"_s, "user"));
    for (int start = 0; start < 2; ++start) {
        // Messages are cleared before each start so the count below belongs to that start alone.
        // The second pass shows that a start after a failed marker write behaves like the first.
        home.platform.messages.clear();
        StartUp(home.context.settings, home.context.folders, home.platform);
        QCOMPARE(readBytes(f.WordBookFolder + u"/sample.utx"_s), QByteArray("edited by the user"));
        QCOMPARE(readBytes(f.UserTableFolder + u"/DBPhonet.csv"_s), QByteArray("user"));
        // The dictionary sample is not copied on either start.
        QVERIFY(!QFileInfo::exists(f.DictionaryFolder + u"/dict.utx"_s));
        // Said once a start, with the marker's name.
        QCOMPARE(home.platform.messages.size(), 1);
        QVERIFY(home.platform.messages[0].text.contains(u"Zuzi350.txt"_s));
    }
}

void TestDataFolders::copyFolderFiles() {
    TestHome home;
    const QString src = home.path(u"src"_s);
    const QString dst = home.path(u"dst"_s);
    QVERIFY(writeBytes(src + u"/a.txt"_s, "new a"));
    QVERIFY(writeBytes(src + u"/b.txt"_s, "new b"));
    QVERIFY(writeBytes(src + u"/dir/c.txt"_s, "nested"));
    QVERIFY(writeBytes(dst + u"/a.txt"_s, "old a"));
    // With the third argument true, an existing file is kept: a.txt stays old while b.txt is
    // copied. The count of 2 covers both top-level files in src, a.txt included, and nothing from
    // dir.
    QCOMPARE(CopyFolderFiles(src, dst, true), 2);
    QCOMPARE(readBytes(dst + u"/a.txt"_s), QByteArray("old a"));
    QCOMPARE(readBytes(dst + u"/b.txt"_s), QByteArray("new b"));
    // With false, existing files are overwritten. The sub-folder dir is still not created in dst.
    QCOMPARE(CopyFolderFiles(src, dst, false), 2);
    QCOMPARE(readBytes(dst + u"/a.txt"_s), QByteArray("new a"));
    QVERIFY(!QFileInfo::exists(dst + u"/dir"_s));
    // A missing source or a missing destination gives 0, and the missing destination is not
    // created.
    QCOMPARE(CopyFolderFiles(home.path(u"missing"_s), dst, false), 0);
    QCOMPARE(CopyFolderFiles(src, home.path(u"missing"_s), false), 0);

    // Read-only installed files give copies the user can edit; an empty file is copied as an empty file.
    const QString ro = home.path(u"ro"_s);
    const QString out = home.path(u"out"_s);
    QVERIFY(writeBytes(ro + u"/table.txt"_s, "table"));
    QVERIFY(writeBytes(ro + u"/empty.txt"_s, ""));
    QVERIFY(writeBytes(out + u"/keep.txt"_s, "x"));
    // table.txt is left readable by owner and group only, with no write bit, before the copy.
    QVERIFY(QFile::setPermissions(ro + u"/table.txt"_s, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QCOMPARE(CopyFolderFiles(ro, out, true), 2);
    QCOMPARE(readBytes(out + u"/table.txt"_s), QByteArray("table"));
    // The copy gains owner write permission while keeping the group read bit it had in the source.
    QVERIFY(QFileInfo(out + u"/table.txt"_s).permissions().testFlag(QFileDevice::WriteOwner));
    QVERIFY(QFileInfo(out + u"/table.txt"_s).permissions().testFlag(QFileDevice::ReadGroup));
    // empty.txt is the second file counted, and it exists with size 0. keep.txt, which was already
    // in out, is not part of the count.
    QVERIFY(QFileInfo::exists(out + u"/empty.txt"_s));
    QCOMPARE(QFileInfo(out + u"/empty.txt"_s).size(), 0);
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestDataFolders)
#include "tst_datafolders.moc"
