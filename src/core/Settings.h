#pragma once
// The user's preferences: one record held in memory for the whole run, filled from the defaults and the
// settings file "Varnix_A.rng" at start-up and written back in full when the program ends.

#include "core/TextCodec.h"
#include "core/ULib.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace varnix {

class Platform;
struct DataFolders;

inline constexpr QStringView SettingsFileName = u"Varnix_A.rng";

// How the Hangul area takes keys: the ソレル method, two-set typing through the Korean composer, or 英数 (keys
// pass through). The numbers are those of the settings file.
enum class InputMode : int { Sorel = 1, TwoSet = 2, Alphanumeric = 3 };

// What a transfer puts on the clipboard. 1–5 take the Hangul area, 11–14 the phonetic area; the numbers are those
// of the settings file. A file may hold a number outside the list: such a mode has no menu item and no label.
enum class TransferMode : int {
    HangulRich1 = 1,
    HangulRich2 = 2,
    HangulHex = 3,
    HangulDecimal = 4,
    HangulText = 5,
    PhoneticRich = 11,
    PhoneticHex = 12,
    PhoneticDecimal = 13,
    PhoneticText = 14,
};

// The ranges the reader brings values into: what the program's own controls can set, and for window positions
// and sizes what a screen can show (X11 coordinates are 16-bit).
namespace SettingLimits {
inline constexpr int MaxCoordinate = 32767;
inline constexpr int MinFontPanelWidth = 193;
inline constexpr int MaxFontPanelWidth = 1000;
inline constexpr int MinLineHeight = 20; // the row-height slider of the settings dialog
inline constexpr int MaxLineHeight = 99;
inline constexpr int MinTimer = 10; // the timer sliders, in milliseconds
inline constexpr int MaxTimer = 500;
inline constexpr int MinFontSize = 8; // the font size boxes
inline constexpr int MaxFontSize = 300;
inline constexpr int MinListFontSize = 8; // the word list's font size sliders
inline constexpr int MaxListFontSize = 50;
inline constexpr int SearchFieldCount = 6;
} // namespace SettingLimits

struct Settings {
    // Window and layout. MainWidth and MainHeight are kept as the right and bottom edges.
    int MainLeft = -100;
    int MainTop = -100;
    int MainRight = -100;  // "MainWidth" in the file
    int MainBottom = -100; // "MainHeight" in the file
    int UnderHeight = 296;
    int FontPanelWidth = 193;
    int LVLineHeight = 28;
    std::array<int, 7> LVColWidth{150, 50, 150, 150, 150, 150, 100}; // LVCol1Width … LVCol7Width
    bool UnderStretchFlg = true;
    bool ScroBarsFlg = false;
    bool WordWrapFlg = false;

    // Input and transfer.
    TransferMode TransMode = TransferMode::HangulRich1;
    varnix::InputMode InputMode = varnix::InputMode::Sorel;
    int TrTimer = 250;
    int PaTimer = 250;
    bool AutoPasteFlg = true;
    bool AutoTransFlg = false;
    bool TransClearFlg = false;
    bool HalfFlg = true;
    bool PhOneInpFlg = false;
    bool PhTriRevFlg = false;

    // Fonts.
    QString UsrMainFont = QStringLiteral("GulimChe");
    int UsrMainFontSize = 18;
    QString UsrSubFont = QStringLiteral("Segoe UI");
    int UsrSubFontSize = 16;
    bool DispFSizeLockFlg = false;
    int DispMainFSize = 18;
    int DispSubFSize = 16;
    int FontMode = 1;
    int TnMainFontSize = 15;
    int TnSubFontSize = 14;
    int TnJpFontSize = 12;

    // Colours (colour values, R + 256·G + 65536·B).
    ColorValue HanColor = 0xCCCCFF; // #FFCCCC
    ColorValue FstColor = 0xFFCC00; // #00CCFF
    ColorValue SndColor = 0xC080FF; // #FF80C0
    ColorValue MsImeBg = 0xD5D577;  // #77D5D5
    ColorValue IpaBg = 0xFFBF00;    // #00BFFF
    ColorValue CandBg = 0xC0FFF8;   // #F8FFC0
    ColorValue BandBg = 0xF5DEC9;   // #C9DEF5

    // Files, word books and search.
    QString PhUDBFile = QStringLiteral("DBPhonet.csv");
    QString PhCandFile = QStringLiteral("CandPhonetKo.csv");
    bool SysTblFlg = false;
    bool TblOWFlg = true;
    bool NoSampleFlg = false;
    QString LastGroup;
    QString LastWB;
    bool EiwaFlg = false;
    bool LastVisibleFlg = false;
    bool ResetInputFlg = false;
    bool RegCopyFlg = true;
    bool RegClearFlg = true;
    bool MediaPlayerFlg = false;
    bool AutoDoorFlg = true;
    bool DicFlg = false;
    bool DicSearchFlg = true;
    int SearchIndex = 3;
    int BandDev = 0;

    // Constants carried with the settings.
    QString LanguageName = QStringLiteral("韓国語");
    QString DirectionKoJa = QStringLiteral("韓日");
    QString DirectionJaKo = QStringLiteral("日韓");
    int HangulCharset = 129;
    QString KoreanSymbolDatabase = QStringLiteral("DBKorean.csv");
    QString VersionMarker;         // computed by SetDefaults
    QString StartupKeyboardLayout; // recorded by SetDefaults

    // How the file was stored when it was read, so that it is written back the same way.
    TextEncoding FileEncoding = TextEncoding::Utf8;
    // Set by the settings dialog's reset actions: the file is not written at close.
    bool ResetRequested = false;
    // The file could be neither read nor copied aside: it stays as it is at close.
    bool KeepUnreadFile = false;
};

// The version text of the program ("3.5").
QString ProgramVersionText();

// Every field to its default, the start-up keyboard layout recorded and the version marker name computed.
void SetDefaults(Settings &settings, const Platform &platform);
// Given the file's lines and a key, the value text of the first line with that key (empty when absent).
QString ReadSettingValue(const QStringList &lines, const QString &key);
// Overrides the defaults key by key from the lines of a settings file, each value brought into its range.
// Returns the number of lines that name a key of the file.
int ApplySettingLines(Settings &settings, const QStringList &lines);
// Reads "Varnix_A.rng" from the system folder if it exists, then fixes ActiveTableFolder from SysTblFlg.
// A file that is there but gives no setting (not a regular file, too large, no readable key) leaves the defaults;
// before it can be replaced at close, it is copied into the backup folder. Returns what to tell the user about
// it, empty when all is well.
QString LoadSettings(Settings &settings, DataFolders &folders);
// The lines SaveSettings writes, in the file's key order.
QStringList SettingLines(const Settings &settings);
// Writes every key to "Varnix_A.rng" in the system folder, replacing the file atomically (not when the file read
// at start has to be kept).
[[nodiscard]] bool SaveSettings(Settings &settings, const DataFolders &folders, QString *error = nullptr);

} // namespace varnix
