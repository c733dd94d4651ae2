// The settings file: defaults, reading key by key with the fallbacks, writing in key order, reset.

#include "core/Settings.h"
#include "core/Startup.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TestFolders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {
// A failed open or a short write fails the check here.
void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
// Returns the text <missing> when the file cannot be opened, keeping an absent file apart from an
// empty one.
QByteArray readBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void readSettingValue_data();
    void readSettingValue();
    void values_data();
    void values();
    void windowEdges();
    void columnWidths();
    void emptyFileGivesDefaults();
    void writtenKeyOrder();
    void roundTrip();
    void quoteInTextValueRoundTrips();
    void encodingIsKept();
    void loadSetsActiveTableFolder();
    void resetPath();
    void fileWithoutSettingsIsKeptAside();
    void fileThatCannotBeCopiedIsNotReplaced();
    void unusableFileGivesDefaults_data();
    void unusableFileGivesDefaults();
    void failedWriteIsReported();
};

void TestSettings::defaults() {
    FakePlatform platform;
    platform.layout = u"00000411"_s;
    Settings s;
    // TransMode starts at a non-default value so the check shows SetDefaults overwrites it.
    s.TransMode = TransferMode::HangulText;
    SetDefaults(s, platform);
    QCOMPARE(s.TransMode, TransferMode::HangulRich1);
    QCOMPARE(s.MainLeft, -100);
    QCOMPARE(s.UnderHeight, 296);
    QCOMPARE(s.UsrMainFont, u"GulimChe"_s);
    QCOMPARE(ColorToString(s.HanColor), u"#FFCCCC"_s);
    QCOMPARE(ColorToString(s.CandBg), u"#F8FFC0"_s);
    // The startup keyboard layout comes from the platform layout set above.
    QCOMPARE(s.StartupKeyboardLayout, u"00000411"_s);
    QCOMPARE(s.VersionMarker, u"Zuzi350.txt"_s);
}

void TestSettings::readSettingValue_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Each row gives file lines, a key and the value expected back. An empty QString means the key
    // was not found.
    QTest::newRow("simple") << QStringList{u"MainLeft,120"_s} << u"MainLeft"_s << u"120"_s;
    // When a key repeats, the first valid line wins.
    QTest::newRow("first wins") << QStringList{u"MainLeft,100"_s, u"MainLeft,200"_s} << u"MainLeft"_s << u"100"_s;
    // An unquoted value containing a space counts as three fields and the line is ignored. The
    // quoted form on the next row yields Segoe UI without its quotes.
    QTest::newRow("three fields ignored") << QStringList{u"UsrSubFont,Segoe UI"_s} << u"UsrSubFont"_s << QString();
    QTest::newRow("quoted") << QStringList{u"UsrSubFont,\"Segoe UI\""_s} << u"UsrSubFont"_s << u"Segoe UI"_s;
    // Keys match only with the same case.
    QTest::newRow("case sensitive") << QStringList{u"mainleft,5"_s} << u"MainLeft"_s << QString();
    // A line with too many fields is skipped, and a later valid line for the same key is used.
    QTest::newRow("bad line skipped") << QStringList{u"MainLeft,1,2"_s, u"MainLeft,3"_s} << u"MainLeft"_s << u"3"_s;
    QTest::newRow("absent") << QStringList{} << u"MainLeft"_s << QString();
}

void TestSettings::readSettingValue() {
    QFETCH(QStringList, lines);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(ReadSettingValue(lines, key), value);
}

void TestSettings::values_data() {
    // One line of the file and the field it must produce, as text for comparison.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("TransMode unparsable") << u"TransMode,abc"_s << u"TransMode"_s << u"1"_s;
    // An unparsable number falls back to a fixed value that need not be the default. UnderHeight
    // gives 306 when unparsable but 296 when missing, and FontMode gives 0 against 1.
    QTest::newRow("UnderHeight unparsable") << u"UnderHeight,abc"_s << u"UnderHeight"_s << u"306"_s;
    QTest::newRow("UnderHeight missing") << u"Other,1"_s << u"UnderHeight"_s << u"296"_s;
    QTest::newRow("FontMode unparsable") << u"FontMode,x"_s << u"FontMode"_s << u"0"_s;
    // An empty line stands for a file without the key, so FontMode keeps its default.
    QTest::newRow("FontMode missing") << QString() << u"FontMode"_s << u"1"_s;
    // A FontPanelWidth below its floor is raised: 50 becomes 193, while 250 is kept.
    QTest::newRow("FontPanelWidth raised") << u"FontPanelWidth,50"_s << u"FontPanelWidth"_s << u"193"_s;
    QTest::newRow("FontPanelWidth kept") << u"FontPanelWidth,250"_s << u"FontPanelWidth"_s << u"250"_s;
    QTest::newRow("negative int") << u"MainLeft,-5"_s << u"MainLeft"_s << u"-5"_s;
    // Only 1 turns a flag on. Other text such as yes turns it off, and an empty value keeps the
    // current state.
    QTest::newRow("flag yes is off") << u"EiwaFlg,yes"_s << u"EiwaFlg"_s << u"0"_s;
    QTest::newRow("flag 1 is on") << u"EiwaFlg,1"_s << u"EiwaFlg"_s << u"1"_s;
    QTest::newRow("flag 0 turns off") << u"AutoPasteFlg,0"_s << u"AutoPasteFlg"_s << u"0"_s;
    QTest::newRow("flag empty keeps") << u"AutoPasteFlg,"_s << u"AutoPasteFlg"_s << u"1"_s;
    // Colours are written back in upper case.
    QTest::newRow("colour lower case") << u"HanColor,#ffcccc"_s << u"HanColor"_s << u"#FFCCCC"_s;
    QTest::newRow("colour valid") << u"HanColor,#102030"_s << u"HanColor"_s << u"#102030"_s;
    QTest::newRow("text unquoted") << u"UsrMainFont,Batang"_s << u"UsrMainFont"_s << u"Batang"_s;
    // Empty quotes keep the current font, here the default GulimChe.
    QTest::newRow("text empty quotes keep") << u"UsrMainFont,\"\""_s << u"UsrMainFont"_s << u"GulimChe"_s;
    // A line with an unknown key changes nothing, so TrTimer keeps 250.
    QTest::newRow("unknown key") << u"Nonsense,1"_s << u"TrTimer"_s << u"250"_s;
    QTest::newRow("SearchIndex unparsable") << u"SearchIndex,z"_s << u"SearchIndex"_s << u"3"_s;
    // Values outside what the program can use are brought into range, so they are not written back either.
    QTest::newRow("TransMode far out") << u"TransMode,99999"_s << u"TransMode"_s << u"1"_s;
    // TransMode values outside the accepted groups, such as 7, fall back to 1, while 14 is
    // accepted.
    QTest::newRow("TransMode between the groups") << u"TransMode,7"_s << u"TransMode"_s << u"1"_s;
    QTest::newRow("TransMode phonetic") << u"TransMode,14"_s << u"TransMode"_s << u"14"_s;
    QTest::newRow("InputMode negative") << u"InputMode,-3"_s << u"InputMode"_s << u"1"_s;
    QTest::newRow("InputMode 3") << u"InputMode,3"_s << u"InputMode"_s << u"3"_s;
    QTest::newRow("FontMode 7") << u"FontMode,7"_s << u"FontMode"_s << u"1"_s;
    QTest::newRow("SearchIndex 9") << u"SearchIndex,9"_s << u"SearchIndex"_s << u"3"_s;
    QTest::newRow("SearchIndex 5") << u"SearchIndex,5"_s << u"SearchIndex"_s << u"5"_s;
    QTest::newRow("LVLineHeight negative") << u"LVLineHeight,-7"_s << u"LVLineHeight"_s << u"20"_s;
    QTest::newRow("LVLineHeight 99") << u"LVLineHeight,99"_s << u"LVLineHeight"_s << u"99"_s;
    // Sizes and timers are clamped instead of reset: 999999 gives 300, 0 gives 8, 51 gives 50,
    // TrTimer 0 gives 10 and PaTimer 100000 gives 500.
    QTest::newRow("font size huge") << u"UsrMainFontSize,999999"_s << u"UsrMainFontSize"_s << u"300"_s;
    QTest::newRow("phonetic size 0") << u"UsrSubFontSize,0"_s << u"UsrSubFontSize"_s << u"8"_s;
    QTest::newRow("display size huge") << u"DispMainFSize,5000"_s << u"DispMainFSize"_s << u"300"_s;
    QTest::newRow("list font size") << u"TnJpFontSize,51"_s << u"TnJpFontSize"_s << u"50"_s;
    QTest::newRow("FontPanelWidth huge") << u"FontPanelWidth,16777215"_s << u"FontPanelWidth"_s << u"1000"_s;
    QTest::newRow("TrTimer zero") << u"TrTimer,0"_s << u"TrTimer"_s << u"10"_s;
    QTest::newRow("PaTimer huge") << u"PaTimer,100000"_s << u"PaTimer"_s << u"500"_s;
    QTest::newRow("UnderHeight negative") << u"UnderHeight,-40"_s << u"UnderHeight"_s << u"0"_s;
    QTest::newRow("column width negative") << u"LVCol2Width,-5"_s << u"LVCol2Width"_s << u"0"_s;
    // Window positions are held to the 16-bit range, so 2147483647 becomes 32767.
    QTest::newRow("MainLeft beyond a screen") << u"MainLeft,2147483647"_s << u"MainLeft"_s << u"32767"_s;
    // BandDev passes through unchanged even at -123456.
    QTest::newRow("BandDev has no range") << u"BandDev,-123456"_s << u"BandDev"_s << u"-123456"_s;
}

namespace {
// Formats all settings as file lines and reads one field back with ReadSettingValue, so a row
// checks the value exactly as it would be written.
QString fieldText(const Settings &s, const QString &field) {
    const QStringList lines = SettingLines(s);
    return ReadSettingValue(lines, field);
}
} // namespace

void TestSettings::values() {
    QFETCH(QString, line);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    FakePlatform platform;
    Settings s;
    SetDefaults(s, platform);
    // The line is applied over the defaults, so a row whose line is ignored expects the default.
    ApplySettingLines(s, QStringList{line});
    QCOMPARE(fieldText(s, field), expected);
}

void TestSettings::windowEdges() {
    FakePlatform platform;
    Settings s;
    SetDefaults(s, platform);
    ApplySettingLines(s, {u"MainWidth,800"_s, u"MainLeft,100"_s, u"MainTop,50"_s, u"MainHeight,600"_s});
    // Widths become edges with the left and top of the same file, whatever the line order.
    QCOMPARE(s.MainRight, 900);
    QCOMPARE(s.MainBottom, 650);
    Settings absent;
    SetDefaults(absent, platform);
    // Without MainWidth, MainRight keeps its default of -100 even though MainLeft changed.
    ApplySettingLines(absent, {u"MainLeft,100"_s});
    QCOMPARE(absent.MainRight, -100);
    Settings bad;
    SetDefaults(bad, platform);
    // An unparsable width sets MainRight to 0.
    ApplySettingLines(bad, {u"MainLeft,100"_s, u"MainWidth,wide"_s});
    QCOMPARE(bad.MainRight, 0);
    // Edges far beyond int: the sums are computed without overflow, and the sizes written back are the read ones.
    Settings huge;
    SetDefaults(huge, platform);
    // Each value is clamped first. Left 32767 plus width 32767 gives 65534, and top -32768 plus
    // height -32768 gives -65536, edges an int holds beyond the 16-bit range.
    ApplySettingLines(huge, {u"MainLeft,2147483647"_s, u"MainWidth,2147483647"_s, u"MainTop,-2147483648"_s,
                             u"MainHeight,-2147483648"_s});
    QCOMPARE(huge.MainRight, 32767 + 32767);
    QCOMPARE(huge.MainBottom, -32768 - 32768);
    QVERIFY(SettingLines(huge).contains(u"MainWidth,32767"_s));
    QVERIFY(SettingLines(huge).contains(u"MainHeight,-32768"_s));
    Settings edges;
    SetDefaults(edges, platform);
    // -2147483647 - 1 spells INT_MIN, because the literal 2147483648 is not an int. The true width
    // of 4294967295 does not fit in int, and the expected line shows it written as 2147483647.
    edges.MainLeft = -2147483647 - 1;
    edges.MainRight = 2147483647;
    QVERIFY(SettingLines(edges).contains(u"MainWidth,2147483647"_s));
}

void TestSettings::columnWidths() {
    FakePlatform platform;
    Settings s;
    SetDefaults(s, platform);
    // LVCol1Width fills index 0, so LVColNWidth lands at index N - 1.
    ApplySettingLines(s, {u"LVCol1Width,77"_s, u"LVCol7Width,x"_s, u"LVCol8Width,5"_s});
    QCOMPARE(s.LVColWidth[0], 77);
    QCOMPARE(s.LVColWidth[6], 100); // unparsable keeps the current width
}

void TestSettings::emptyFileGivesDefaults() {
    TestHome home;
    home.initFolders();
    QFile file(home.context.folders.SysFolder + u"/Varnix_A.rng"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A file of only CR LF and spaces must load to exactly the lines the defaults give.
    file.write("\r\n   \r\n\r\n");
    file.close();
    SetDefaults(home.context.settings, home.platform);
    LoadSettings(home.context.settings, home.context.folders);
    Settings defaults;
    SetDefaults(defaults, home.platform);
    QCOMPARE(SettingLines(home.context.settings), SettingLines(defaults));
}

void TestSettings::writtenKeyOrder() {
    FakePlatform platform;
    Settings s;
    SetDefaults(s, platform);
    QStringList keys;
    for (const QString &line : SettingLines(s))
        keys.append(line.section(u',', 0, 0));
    const QStringList expected = {
        u"MainLeft"_s,        u"MainTop"_s,          u"MainWidth"_s,      u"MainHeight"_s,     u"UnderHeight"_s,
        u"FontPanelWidth"_s,  u"LVLineHeight"_s,     u"LVCol1Width"_s,    u"LVCol2Width"_s,    u"LVCol3Width"_s,
        u"LVCol4Width"_s,     u"LVCol5Width"_s,      u"LVCol6Width"_s,    u"LVCol7Width"_s,    u"TrTimer"_s,
        u"PaTimer"_s,         u"TransMode"_s,        u"InputMode"_s,      u"FontMode"_s,       u"SearchIndex"_s,
        u"UsrMainFontSize"_s, u"UsrSubFontSize"_s,   u"TnMainFontSize"_s, u"TnSubFontSize"_s,  u"TnJpFontSize"_s,
        u"DispMainFSize"_s,   u"DispSubFSize"_s,     u"BandDev"_s,        u"UsrMainFont"_s,    u"UsrSubFont"_s,
        u"LastGroup"_s,       u"LastWB"_s,           u"PhUDBFile"_s,      u"PhCandFile"_s,     u"HanColor"_s,
        u"FstColor"_s,        u"SndColor"_s,         u"MsImeBg"_s,        u"IpaBg"_s,          u"CandBg"_s,
        u"BandBg"_s,          u"EiwaFlg"_s,          u"AutoPasteFlg"_s,   u"TransClearFlg"_s,  u"ResetInputFlg"_s,
        u"UnderStretchFlg"_s, u"ScroBarsFlg"_s,      u"WordWrapFlg"_s,    u"LastVisibleFlg"_s, u"RegCopyFlg"_s,
        u"RegClearFlg"_s,     u"MediaPlayerFlg"_s,   u"PhTriRevFlg"_s,    u"PhOneInpFlg"_s,    u"SysTblFlg"_s,
        u"TblOWFlg"_s,        u"DicFlg"_s,           u"DicSearchFlg"_s,   u"NoSampleFlg"_s,    u"AutoDoorFlg"_s,
        u"HalfFlg"_s,         u"DispFSizeLockFlg"_s, u"AutoTransFlg"_s};
    QCOMPARE(keys, expected);
    const QStringList lines = SettingLines(s);
    // Text values are written in quotes, colours as upper-case #RRGGBB and flags as 1 or 0.
    QVERIFY(lines.contains(u"UsrSubFont,\"Segoe UI\""_s));
    QVERIFY(lines.contains(u"HanColor,#FFCCCC"_s));
    QVERIFY(lines.contains(u"AutoPasteFlg,1"_s));
    QVERIFY(lines.contains(u"EiwaFlg,0"_s));
}

void TestSettings::roundTrip() {
    TestHome home;
    home.initFolders();
    Settings &s = home.context.settings;
    SetDefaults(s, home.platform);
    s.MainLeft = 10;
    s.MainTop = 20;
    // Right and bottom are edges, so the file holds width 900 and height 700 from left 10 and top
    // 20.
    s.MainRight = 910;
    s.MainBottom = 720;
    s.TransMode = TransferMode::PhoneticDecimal;
    s.UsrMainFont = u"NanumGothic"_s;
    s.LastWB = u"あいさつ.utx"_s;
    s.SndColor = 0x123456;
    s.DicFlg = true;
    s.LVColWidth[3] = 222;
    QVERIFY(SaveSettings(s, home.context.folders));

    Settings back;
    SetDefaults(back, home.platform);
    LoadSettings(back, home.context.folders);
    // Loading the saved file must give the same lines as the settings that were saved.
    QCOMPARE(SettingLines(back), SettingLines(s));
    QCOMPARE(back.MainRight, 910);

    // The file is CR LF text, UTF-8 without BOM when it was new.
    QFile file(home.context.folders.SysFolder + u"/Varnix_A.rng"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("MainLeft,10\r\nMainTop,20\r\nMainWidth,900\r\n"));
    QVERIFY(bytes.contains(QStringLiteral("LastWB,\"あいさつ.utx\"\r\n").toUtf8()));
}

void TestSettings::quoteInTextValueRoundTrips() {
    TestHome home;
    home.initFolders();
    Settings &s = home.context.settings;
    SetDefaults(s, home.platform);
    // A value with quotes and a comma must come back unchanged through a save and a load.
    s.LastGroup = u"my \"best\" group, 2"_s;
    QVERIFY(SaveSettings(s, home.context.folders));
    Settings back;
    SetDefaults(back, home.platform);
    LoadSettings(back, home.context.folders);
    QCOMPARE(back.LastGroup, s.LastGroup);
}

void TestSettings::encodingIsKept() {
    TestHome home;
    home.initFolders();
    // A file carried over from a Japanese system: code page 932 without BOM.
    const QString path = home.context.folders.SysFolder + u"/Varnix_A.rng"_s;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("LastGroup,\"\x8A\xBF\x8E\x9A\"\r\n"); // 漢字 in code page 932
    file.close();
    Settings &s = home.context.settings;
    SetDefaults(s, home.platform);
    LoadSettings(s, home.context.folders);
    QCOMPARE(s.LastGroup, u"漢字"_s);
    // Loading records the encoding, so the save below writes code page 932 again.
    QCOMPARE(s.FileEncoding, TextEncoding::Cp932);
    QVERIFY(SaveSettings(s, home.context.folders));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("LastGroup,\"\x8A\xBF\x8E\x9A\""));
    file.close();
    // Text that code page 932 cannot hold moves the file to UTF-8 with BOM rather than losing it.
    s.LastGroup = u"한국어"_s;
    QVERIFY(SaveSettings(s, home.context.folders));
    Settings back;
    SetDefaults(back, home.platform);
    LoadSettings(back, home.context.folders);
    QCOMPARE(back.LastGroup, u"한국어"_s);
    QCOMPARE(back.FileEncoding, TextEncoding::Utf8Bom);
}

void TestSettings::loadSetsActiveTableFolder() {
    TestHome home;
    home.initFolders();
    auto &f = home.context.folders;
    SetDefaults(home.context.settings, home.platform);
    // With no settings file, loading points ActiveTableFolder at the user table folder.
    LoadSettings(home.context.settings, f);
    QCOMPARE(f.ActiveTableFolder, f.UserTableFolder);
    QFile file(f.SysFolder + u"/Varnix_A.rng"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("SysTblFlg,1\r\n");
    file.close();
    // Defaults are set again before reloading, so the file's SysTblFlg is the only change, and it
    // switches to the installation's table folder.
    SetDefaults(home.context.settings, home.platform);
    LoadSettings(home.context.settings, f);
    QCOMPARE(f.ActiveTableFolder, f.SystemTableFolder);
}

void TestSettings::resetPath() {
    // After a reset the file is gone, and the next start has every default even though the run ended normally.
    TestHome home;
    home.initFolders();
    StartUp(home.context.settings, home.context.folders, home.platform);
    home.context.settings.TransMode = TransferMode::HangulDecimal;
    QVERIFY(SaveSettings(home.context.settings, home.context.folders));
    QFile::remove(home.context.folders.SysFolder + u"/Varnix_A.rng"_s);
    StartUp(home.context.settings, home.context.folders, home.platform);
    // TransMode is back to its default, though the earlier run saved HangulDecimal.
    QCOMPARE(home.context.settings.TransMode, TransferMode::HangulRich1);
}

void TestSettings::fileWithoutSettingsIsKeptAside() {
    // A file that gives no setting at all would be replaced by the defaults at close: it is copied aside first,
    // and the user is told once.
    TestHome home;
    home.initFolders();
    const QString path = home.context.folders.SysFolder + u"/Varnix_A.rng"_s;
    // No line has the key,value form (MainLeft=120 uses an equals sign), so the file yields no
    // setting.
    const QByteArray original("\x01\x02garbage-without-keys\r\nMainLeft=120\r\n\x7F\x80\x81\r\n");
    writeBytes(path, original);
    StartUp(home.context.settings, home.context.folders, home.platform);
    QCOMPARE(home.platform.messages.size(), 1);
    QVERIFY(home.platform.messages[0].text.contains(u"Varnix_A.rng"_s));
    // The copy goes into a backup folder beside SysFolder, under a name starting Varnix_A_, with
    // the original bytes.
    const QString backup = home.context.folders.SysFolder + u"/../backup"_s;
    const QStringList copies = QDir(backup).entryList(QDir::Files);
    QCOMPARE(copies.size(), 1);
    QVERIFY(copies[0].startsWith(u"Varnix_A_"_s));
    QCOMPARE(readBytes(backup + u'/' + copies[0]), original);
    // The single message names both the settings file and its copy.
    QVERIFY(home.platform.messages[0].text.contains(copies[0]));

    // The defaults are saved at close; the next start has nothing to say.
    QVERIFY(SaveSettings(home.context.settings, home.context.folders));
    StartUp(home.context.settings, home.context.folders, home.platform);
    // messages is not cleared, so a size of 1 shows the second start added nothing, and no second
    // copy was made.
    QCOMPARE(home.platform.messages.size(), 1);
    QCOMPARE(QDir(backup).entryList(QDir::Files).size(), 1);
}

void TestSettings::fileThatCannotBeCopiedIsNotReplaced() {
    // No copy can be made (the backup folder's place is taken by a file): the settings file stays as it is.
    TestHome home;
    home.initFolders();
    const QString path = home.context.folders.SysFolder + u"/Varnix_A.rng"_s;
    writeBytes(path, "nothing to read\r\n");
    writeBytes(home.context.folders.SysFolder + u"/../backup"_s, "in the way");
    StartUp(home.context.settings, home.context.folders, home.platform);
    // The start still reports once. The save after it refuses, fills in the error and leaves the
    // file's bytes as they were.
    QCOMPARE(home.platform.messages.size(), 1);
    QString error;
    QVERIFY(!SaveSettings(home.context.settings, home.context.folders, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(path), QByteArray("nothing to read\r\n"));
}

void TestSettings::unusableFileGivesDefaults_data() {
    QTest::addColumn<SpecialFile>("kind");
    QTest::newRow("FIFO") << SpecialFile::Fifo;
    QTest::newRow("link to /dev/zero") << SpecialFile::LinkToDevZero;
    QTest::newRow("folder") << SpecialFile::Folder;
    QTest::newRow("larger than a settings file can be") << SpecialFile::TooLarge;
}

void TestSettings::unusableFileGivesDefaults() {
    QFETCH(SpecialFile, kind);
    TestHome home;
    home.initFolders();
    const QString path = home.context.folders.SysFolder + u"/Varnix_A.rng"_s;
    // These bytes serve the TooLarge kind: a TransMode line followed by 2 MiB of spaces. TransMode
    // staying at its default shows that line was not read.
    QVERIFY(makeSpecialFile(kind, path, "TransMode,4\r\n" + QByteArray(2 * 1024 * 1024, ' ') + "\r\n"));
    FifoRelease release(path);
    QElapsedTimer timer;
    timer.start();
    StartUp(home.context.settings, home.context.folders, home.platform);
    // The start must not block on a FIFO or keep reading from /dev/zero.
    QVERIFY2(timer.elapsed() < 1000, "the start waited on the settings file");
    QCOMPARE(home.context.settings.TransMode, TransferMode::HangulRich1);
    // Each unusable kind gives exactly one message naming the settings file.
    QCOMPARE(home.platform.messages.size(), 1);
    QVERIFY(home.platform.messages[0].text.contains(u"Varnix_A.rng"_s));
}

void TestSettings::failedWriteIsReported() {
    TestHome home;
    home.initFolders();
    // A copy of the folders, so only this save sees a SysFolder that does not exist.
    DataFolders folders = home.context.folders;
    folders.SysFolder = home.path(u"no/such/folder"_s);
    QString error;
    // The save is expected to fail rather than create the missing folders, and to fill in the
    // error text.
    QVERIFY(!SaveSettings(home.context.settings, folders, &error));
    QVERIFY(!error.isEmpty());
}

// The .moc include after the main macro is needed because the Q_OBJECT class is declared in this
// .cpp.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
