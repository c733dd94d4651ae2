// What the settings dialog's "OK" stores and whom it tells, and the two resets of the data folders.

#include "core/DataReset.h"
#include "core/Settings.h"
#include "core/SettingsForm.h"
#include "tests/support/FakeSettingsApplier.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <functional>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// Creates any missing parent folders first so a file can be placed at any depth, then writes the
// bytes. It returns true only when the open succeeds and every byte is written. Asking for a path
// that is already a folder therefore yields false.
bool touch(const QString &path, const QByteArray &bytes = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Settings far from the defaults, with values the dialog's controls cannot show as they are.
Settings unusualSettings() {
    Settings s;
    s.FontMode = 0;
    s.UsrSubFont = u"A Font Nobody Has"_s;
    // 3 lies below the 8 that fontSizeTexts expects a typed size to be raised to. An untouched
    // form must carry it through as it is, not re-read and clamp it.
    s.UsrSubFontSize = 3;
    s.DispFSizeLockFlg = true;
    s.DispMainFSize = 500;
    s.TrTimer = 5000;
    s.PaTimer = 7;
    s.FstColor = 0x123456;
    s.SysTblFlg = true;
    s.PhCandFile = u"CandAll.csv"_s;
    return s;
}

} // namespace

// Each private slot is a Qt Test function. A slot whose name ends in _data fills the rows for the
// slot of the same name without it, which runs once per row and reads the row with QFETCH.
class TestSettingsForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void untouchedFormChangesNothing_data();
    void untouchedFormChangesNothing();
    void eachChangeTellsItsWindows();
    void windowsAreToldInOrder();
    void fontSizeTexts_data();
    void fontSizeTexts();
    void lockedSizesAreReadOnlyWhileLocked();
    void newTableFileIsReadAtNextStart();
    void resetSettingsFile();
    void resetThatCannotDeleteRequestsNothing();
    void deleteInstalledFilesKeepsTheUsersOwn();
    void deleteSkipsPairsWithoutBothFolders();
};

// Runs the identity commit twice: once where every value fits the controls, and once with
// unusualSettings(), where none of them do.
void TestSettingsForm::untouchedFormChangesNothing_data() {
    QTest::addColumn<bool>("unusual");
    QTest::newRow("defaults") << false;
    QTest::newRow("unusual values") << true;
}

void TestSettingsForm::untouchedFormChangesNothing() {
    QFETCH(bool, unusual);
    Settings s = unusual ? unusualSettings() : Settings{};
    // A snapshot of the stored values as text, taken before the commit. Comparing it afterwards
    // shows any field that the commit rewrote and that SettingLines covers.
    const QStringList before = SettingLines(s);
    FakeSettingsApplier applier;
    // The form is built from s and handed back unedited. So the commit must report no restart, and
    // the applier must record no call.
    QVERIFY(!CommitSettingsForm(s, FormFromSettings(s), applier));
    QCOMPARE(SettingLines(s), before);
    QCOMPARE(applier.calls, QStringList());
}

void TestSettingsForm::eachChangeTellsItsWindows() {
    // Each case pairs one edit on the form with a predicate on the stored Settings. It also gives
    // the exact applier call names expected, in order, and whether CommitSettingsForm must return
    // true, meaning a restart is needed.
    struct Case {
        const char *name;
        std::function<void(SettingsForm &)> change;
        std::function<bool(const Settings &)> stored;
        QStringList calls;
        bool restart;
    };
    // The table and system-table changes expect true with no calls: they act only after a restart.
    // Every colour change expects its own call followed by repaintWordList. A cleared font name
    // keeps the default "Segoe UI" and tells nobody.
    const Case cases[] = {
        {"flag",
         [](SettingsForm &f) { f.TransClearFlg = true; },
         [](const Settings &s) { return s.TransClearFlg; },
         {},
         false},
        {"system tables",
         [](SettingsForm &f) { f.SysTblFlg = true; },
         [](const Settings &s) { return s.SysTblFlg; },
         {},
         true},
        {"symbol database",
         [](SettingsForm &f) { f.symbolDatabase = u"DBKorean.csv"_s; },
         [](const Settings &s) { return s.PhUDBFile == u"DBKorean.csv"_s; },
         {},
         true},
        {"candidate file",
         [](SettingsForm &f) { f.candidateFile = u"CandAll.csv"_s; },
         [](const Settings &s) { return s.PhCandFile == u"CandAll.csv"_s; },
         {},
         true},
        {"all fonts",
         [](SettingsForm &f) { f.hangulFontsOnly = false; },
         [](const Settings &s) { return s.FontMode == 0; },
         {u"mainFontList"_s},
         false},
        {"phonetic font",
         [](SettingsForm &f) { f.phoneticFont = u"Charis SIL"_s; },
         [](const Settings &s) { return s.UsrSubFont == u"Charis SIL"_s; },
         {u"phoneticFont"_s},
         false},
        {"empty font name kept",
         [](SettingsForm &f) { f.phoneticFont.clear(); },
         [](const Settings &s) { return s.UsrSubFont == u"Segoe UI"_s; },
         {},
         false},
        {"phonetic size",
         [](SettingsForm &f) { f.phoneticSizeText = u"20"_s; },
         [](const Settings &s) { return s.UsrSubFontSize == 20; },
         {u"phoneticFont"_s},
         false},
        {"size lock",
         [](SettingsForm &f) { f.sizeLock = true; },
         [](const Settings &s) { return s.DispFSizeLockFlg; },
         {u"inputAreaSizes"_s},
         false},
        {"palette colour",
         [](SettingsForm &f) { f.colors[size_t(FormColor::Snd)] = 0x0000FF; },
         [](const Settings &s) { return s.SndColor == 0x0000FF; },
         {u"paletteColors"_s, u"repaintWordList"_s},
         false},
        {"two-set colour",
         [](SettingsForm &f) { f.colors[size_t(FormColor::MsIme)] = 0x00FF00; },
         [](const Settings &s) { return s.MsImeBg == 0x00FF00; },
         {u"twoSetColor"_s, u"repaintWordList"_s},
         false},
        {"phonetic keyboard colour",
         [](SettingsForm &f) { f.colors[size_t(FormColor::Ipa)] = 0x00FF00; },
         [](const Settings &s) { return s.IpaBg == 0x00FF00; },
         {u"phoneticKeyboardColor"_s, u"repaintWordList"_s},
         false},
        {"candidate colour",
         [](SettingsForm &f) { f.colors[size_t(FormColor::Cand)] = 0xFFFFFF; },
         [](const Settings &s) { return s.CandBg == 0xFFFFFF; },
         {u"candidateColor"_s, u"repaintWordList"_s},
         false},
        {"search timer",
         [](SettingsForm &f) { f.trTimer = 100; },
         [](const Settings &s) { return s.TrTimer == 100; },
         {u"timers"_s},
         false},
        {"paste timer",
         [](SettingsForm &f) { f.paTimer = 480; },
         [](const Settings &s) { return s.PaTimer == 480; },
         {u"timers"_s},
         false},
    };
    for (const Case &c : cases) {
        // Each case starts from fresh default Settings and a fresh applier, so one case's edit or
        // calls cannot leak into the next.
        Settings s;
        SettingsForm form = FormFromSettings(s);
        c.change(form);
        FakeSettingsApplier applier;
        QCOMPARE(CommitSettingsForm(s, form, applier), c.restart);
        QVERIFY2(c.stored(s), c.name);
        // On failure the message holds the case name and the calls actually made, joined by
        // blanks.
        QVERIFY2(applier.calls == c.calls, qPrintable(QString::fromUtf8(c.name) + u": "_s + applier.calls.join(u' ')));
    }
}

// The fields are set in the reverse of the expected call order, from timers first to fonts last.
// The order checked below must therefore come from CommitSettingsForm itself. Four colour changes
// still yield a single repaintWordList.
void TestSettingsForm::windowsAreToldInOrder() {
    Settings s;
    SettingsForm form = FormFromSettings(s);
    form.trTimer = 20;
    form.colors[size_t(FormColor::Cand)] = 1;
    form.colors[size_t(FormColor::Ipa)] = 2;
    form.colors[size_t(FormColor::MsIme)] = 3;
    form.colors[size_t(FormColor::Han)] = 4;
    form.sizeLock = true;
    form.phoneticDisplaySizeText = u"30"_s;
    form.phoneticSizeText = u"9"_s;
    form.hangulFontsOnly = false;
    FakeSettingsApplier applier;
    CommitSettingsForm(s, form, applier);
    const QStringList expected = {u"mainFontList"_s,   u"phoneticFont"_s,    u"inputAreaSizes"_s,
                                  u"paletteColors"_s,  u"twoSetColor"_s,     u"phoneticKeyboardColor"_s,
                                  u"candidateColor"_s, u"repaintWordList"_s, u"timers"_s};
    QCOMPARE(applier.calls, expected);
    // With the lock turned on in the same commit, the phonetic display size text "30" is read into
    // DispSubFSize. The Hangul display size keeps its default 18 because its text was left as the
    // form showed it.
    QCOMPARE(s.DispSubFSize, 30);
    QCOMPARE(s.DispMainFSize, 18);
}

// The rows show the parse rules. A whole number is clamped into 8..300, so 3, 0 and -12 give 8,
// and 100000 gives 300. Blanks around it are accepted. Letters, empty text and a decimal point
// leave the previous 16.
void TestSettingsForm::fontSizeTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored"); // UsrSubFontSize after "OK", starting from 16
    QTest::newRow("number") << u"24"_s << 24;
    QTest::newRow("below 8") << u"3"_s << 8;
    QTest::newRow("zero") << u"0"_s << 8;
    QTest::newRow("negative") << u"-12"_s << 8;
    QTest::newRow("huge") << u"100000"_s << 300;
    QTest::newRow("blanks around") << u" 12 "_s << 12;
    QTest::newRow("not a number") << u"abc"_s << 16;
    QTest::newRow("empty") << QString() << 16;
    QTest::newRow("decimal point") << u"12.5"_s << 16;
}

void TestSettingsForm::fontSizeTexts() {
    QFETCH(QString, text);
    QFETCH(int, stored);
    Settings s;
    SettingsForm form = FormFromSettings(s);
    form.phoneticSizeText = text;
    FakeSettingsApplier applier;
    CommitSettingsForm(s, form, applier);
    QCOMPARE(s.UsrSubFontSize, stored);
    // phoneticFont is expected exactly when the stored size moved away from 16. The " 12 " row
    // counts as a change; "abc" does not.
    QCOMPARE(applier.calls.contains(u"phoneticFont"_s), stored != 16);
}

// Starts with the default, unlocked state, where a typed Hangul display size must be ignored.
void TestSettingsForm::lockedSizesAreReadOnlyWhileLocked() {
    Settings s;
    SettingsForm form = FormFromSettings(s);
    form.hangulDisplaySizeText = u"40"_s;
    FakeSettingsApplier applier;
    CommitSettingsForm(s, form, applier);
    QCOMPARE(s.DispMainFSize, 18); // the lock is off: the box is not read
    QCOMPARE(applier.calls, QStringList());

    // Unlocking gives the areas their transfer sizes again.
    s.DispFSizeLockFlg = true;
    // The applier is not reset, but the first commit recorded nothing. Its list therefore holds
    // only this commit's calls. Rebuilding the form from the locked settings leaves sizeLock as
    // the only difference.
    form = FormFromSettings(s);
    form.sizeLock = false;
    CommitSettingsForm(s, form, applier);
    QVERIFY(!s.DispFSizeLockFlg);
    QCOMPARE(applier.calls, QStringList{u"inputAreaSizes"_s});
}

// A full disk round trip inside the test home. Defaults are loaded, then the candidate file change
// is committed, which asks for a restart. The settings are then saved as the closing main window
// would.
void TestSettingsForm::newTableFileIsReadAtNextStart() {
    TestHome home;
    home.initFolders();
    Settings &s = home.context.settings;
    SetDefaults(s, home.platform);
    LoadSettings(s, home.context.folders);
    SettingsForm form = FormFromSettings(s);
    form.candidateFile = u"CandAll.csv"_s;
    FakeSettingsApplier applier;
    QVERIFY(CommitSettingsForm(s, form, applier));
    // The restart closes the main window normally, which saves the settings.
    QVERIFY(SaveSettings(s, home.context.folders));

    // next starts from defaults. Only the saved settings file can supply CandAll.csv.
    Settings next;
    SetDefaults(next, home.platform);
    LoadSettings(next, home.context.folders);
    QCOMPARE(next.PhCandFile, u"CandAll.csv"_s);
}

void TestSettingsForm::resetSettingsFile() {
    TestHome home;
    home.initFolders();
    Settings &s = home.context.settings;
    // The settings file that ResetSettingsFile deletes sits in SysFolder.
    const QString file = home.context.folders.SysFolder + u"/Varnix_A.rng"_s;

    // No settings file yet: still a reset, so the close does not write one.
    QVERIFY(ResetSettingsFile(s, home.context.folders));
    QVERIFY(s.ResetRequested);
    QVERIFY(!QFile::exists(file));

    // The flag is cleared so the next assertion proves the second call set it again.
    s.ResetRequested = false;
    // The content does not matter; only the file's existence is checked.
    QVERIFY(touch(file, "TrTimer,100\r\n"));
    QVERIFY(ResetSettingsFile(s, home.context.folders));
    QVERIFY(s.ResetRequested);
    QVERIFY(!QFile::exists(file));
    QVERIFY(QFile::exists(home.context.folders.SysFolder)); // only the file goes
}

// A reset whose delete fails returns false and leaves ResetRequested clear. The settings are then
// still written at close, as usual.
void TestSettingsForm::resetThatCannotDeleteRequestsNothing() {
    TestHome home;
    home.initFolders();
    Settings &s = home.context.settings;
    // A folder in the settings file's place cannot be deleted as a file.
    const QString file = home.context.folders.SysFolder + u"/Varnix_A.rng"_s;
    // Writing a file inside the path turns that path into a non-empty folder.
    QVERIFY(touch(file + u"/inside"_s));
    QVERIFY(!ResetSettingsFile(s, home.context.folders));
    QVERIFY(!s.ResetRequested);
}

// Installed copies sit under ProgramFolder in bookA, bookG and Tbl. The checks pair them with
// WordBookFolder, DictionaryFolder and UserTableFolder. A user file is removed only when an
// installed file has the same name, next to fixed files and the version marker in SysFolder.
void TestSettingsForm::deleteInstalledFilesKeepsTheUsersOwn() {
    TestHome home;
    home.initFolders();
    DataFolders &f = home.context.folders;
    Settings &s = home.context.settings;
    SetDefaults(s, home.platform);

    // Installed copies that give the user files below a counterpart.
    for (const QString &name : {u"bookA/Sample1.utx"_s, u"bookA/Sample2.utx"_s, u"bookG/Dict.utx"_s,
                                u"Tbl/CandPhonetKo.csv"_s, u"Tbl/DBPhonet.csv"_s})
        QVERIFY(touch(f.ProgramFolder + u'/' + name));
    const QString removed[] = {f.WordBookFolder + u"/Sample1.utx"_s,       f.DictionaryFolder + u"/Dict.utx"_s,
                               f.UserTableFolder + u"/CandPhonetKo.csv"_s, f.UserTableFolder + u"/DBPhonet.csv"_s,
                               f.SysFolder + u"/Varnix_A.rng"_s,           f.SysFolder + u"/FolList.txt"_s,
                               f.SysFolder + u"/GroupName.txt"_s,          f.SysFolder + u"/Work.rtf"_s,
                               f.SysFolder + u'/' + s.VersionMarker};
    // These stay. Either no installed file has the name, or the name differs only in case, as with
    // sample1.utx against Sample1.utx. Notes.txt is not among the fixed SysFolder files.
    const QString kept[] = {f.WordBookFolder + u"/My words.utx"_s, f.WordBookFolder + u"/sample1.utx"_s,
                            f.DictionaryFolder + u"/Mine.utx"_s, f.UserTableFolder + u"/CandMine.csv"_s,
                            f.SysFolder + u"/Notes.txt"_s};
    for (const QString &path : removed)
        QVERIFY(touch(path));
    for (const QString &path : kept)
        QVERIFY(touch(path));
    // A folder of the user named like a sample word book stays with what is in it.
    QVERIFY(touch(f.WordBookFolder + u"/Sample2.utx/inside.utx"_s));

    // DeleteInstalledFiles returns the paths it deleted. There are nine, matching removed, so the
    // Sample2.utx folder is not counted.
    const QStringList deleted = DeleteInstalledFiles(s, f);
    QVERIFY(s.ResetRequested);
    for (const QString &path : removed)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(QFileInfo::exists(f.WordBookFolder + u"/Sample2.utx/inside.utx"_s));
    QCOMPARE(deleted.size(), qsizetype(std::size(removed)));
    // The installation itself is never touched.
    QVERIFY(QFileInfo::exists(f.ProgramFolder + u"/bookA/Sample1.utx"_s));
}

// Two pairings are skipped. In one, the installation has no bookA, so nothing can match. In the
// other, the user's folder is the installed folder itself.
void TestSettingsForm::deleteSkipsPairsWithoutBothFolders() {
    TestHome home;
    home.initFolders();
    DataFolders &f = home.context.folders;
    Settings &s = home.context.settings;
    // No installed bookA: the user's word books all stay.
    QVERIFY(touch(f.WordBookFolder + u"/Sample1.utx"_s));
    // The user's word book folder pointed at the installation's: its files are the originals and stay.
    QVERIFY(touch(f.ProgramFolder + u"/bookG/Dict.utx"_s));
    // Both sides of the dictionary pair now name the same folder. Deleting the matches would
    // remove the installation's own files.
    f.DictionaryFolder = f.ProgramFolder + u"/bookG"_s;
    DeleteInstalledFiles(s, f);
    QVERIFY(QFileInfo::exists(f.WordBookFolder + u"/Sample1.utx"_s));
    QVERIFY(QFileInfo::exists(f.ProgramFolder + u"/bookG/Dict.utx"_s));
}

QTEST_GUILESS_MAIN(TestSettingsForm)
#include "tst_settingsform.moc"
