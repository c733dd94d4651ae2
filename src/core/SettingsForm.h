#pragma once
// What the settings dialog holds while it is open, and what its "OK" does with it.
//
// The dialog starts a SettingsForm from the settings and writes into it only what the user changes; "OK" hands it
// to CommitSettingsForm, which stores the changes in the settings in a fixed order and tells the running windows
// through a SettingsApplier (the main window implements it). A form nobody touched changes nothing, so "OK" right
// after opening leaves the settings file as it was, byte for byte.

#include "core/Settings.h"
#include "core/ULib.h"

#include <QString>

#include <array>
#include <optional>

namespace varnix {

// The bounds of the dialog's numbers are those the settings file's reader brings values into (SettingLimits).

// The defaults the dialog's buttons put back.
namespace SettingsFormDefaults {
inline constexpr int LineHeight = 28;
inline constexpr int ListForeignSize = 15;
inline constexpr int ListPhoneticSize = 14;
inline constexpr int ListJapaneseSize = 12;
inline const QString PhoneticFont = QStringLiteral("Segoe UI");
inline constexpr int PhoneticFontSize = 14; // the dialog's "初期値"; the phonetic area's own menu resets to 16
inline constexpr int DisplayHangulSize = 18;
inline constexpr int DisplayPhoneticSize = 16;
inline const QString SymbolDatabase = QStringLiteral("DBPhonet.csv");
inline const QString CandidateFile = QStringLiteral("CandPhonetKo.csv");
inline constexpr int Timer = 250;
} // namespace SettingsFormDefaults

// The six colours of the "色" page, in the page's order.
enum class FormColor { Han, Fst, Snd, MsIme, Ipa, Cand };
inline constexpr int FormColorCount = 6;
ColorValue &ColorSetting(Settings &settings, FormColor which);
ColorValue ColorSetting(const Settings &settings, FormColor which);
ColorValue DefaultColor(FormColor which);

struct SettingsForm {
    // "単語帳" and "全般".
    bool ResetInputFlg = false;
    bool LastVisibleFlg = false;
    bool RegCopyFlg = true;
    bool RegClearFlg = true;
    bool NoSampleFlg = false;
    bool TransClearFlg = false;
    bool SysTblFlg = false;
    bool MediaPlayerFlg = false;
    bool TblOWFlg = true;
    bool AutoTransFlg = false;
    // "フォント". The size boxes are kept as typed; a text that is not a number leaves its size alone.
    bool hangulFontsOnly = true;
    QString phoneticFont;
    QString phoneticSizeText;
    bool sizeLock = false;
    QString hangulDisplaySizeText;
    QString phoneticDisplaySizeText;
    // "ファイル".
    QString symbolDatabase;
    QString candidateFile;
    // "色", the swatches.
    std::array<ColorValue, FormColorCount> colors{};
    // "タイマー設定".
    int trTimer = 250;
    int paTimer = 250;
};

// The form as the dialog opens: every control showing its setting.
SettingsForm FormFromSettings(const Settings &settings);

// A size box's text as a size: nullopt when it is not a number, else the number brought into 8 … 300.
std::optional<int> ParseFontSizeText(const QString &text);

// What the running windows do when "OK" changed something. Every call comes after the settings hold the new
// values, so an implementation reads them from the settings.
class SettingsApplier {
public:
    virtual ~SettingsApplier() = default;
    // The word list's row height (LVLineHeight) and font sizes (Tn…FontSize): set the row height and repaint.
    // Called at once while the dialog's sliders move, not only at "OK".
    virtual void applyWordListAppearance() = 0;
    // FontMode changed: refill the main font box (FillFontList(FontMode, 129)) and select UsrMainFont in it, or
    // show "GulimChe" when it is not listed.
    virtual void refillMainFontList() = 0;
    // UsrSubFont or UsrSubFontSize changed: the phonetic area takes the font (at DispSubFSize while the size lock
    // is on, else UsrSubFontSize) and the phonetic transfer buffer, emptied, takes UsrSubFont at UsrSubFontSize.
    virtual void applyPhoneticFont() = 0;
    // The size lock or the locked sizes changed: the Hangul area shows DispMainFSize and the phonetic area
    // DispSubFSize while DispFSizeLockFlg is on, else UsrMainFontSize and UsrSubFontSize.
    virtual void applyInputAreaSizes() = 0;
    // HanColor, FstColor or SndColor changed: the ソレル palettes recolour.
    virtual void applyPaletteColors() = 0;
    // MsImeBg changed: the two-set keyboard panel recolours.
    virtual void applyTwoSetKeyboardColor() = 0;
    // IpaBg changed: the phonetic keyboard panel recolours.
    virtual void applyPhoneticKeyboardColor() = 0;
    // CandBg changed: the candidate list and the phonetic area take it.
    virtual void applyCandidateColor() = 0;
    // After any colour change: the word list repaints (its phonetic column is tinted with CandBg).
    virtual void repaintWordList() = 0;
    // TrTimer or PaTimer changed: they become the intervals of the target search and the paste timer.
    virtual void applyTimerIntervals() = 0;
};

// "OK": stores the form into the settings and tells the windows, in this order: the flags; the font list mode;
// the phonetic font and size; the size lock and the locked sizes; the table file names; the colours; the timers.
// Returns true when the program must restart (SysTblFlg or a table file name changed): the tables are read only at
// start-up.
bool CommitSettingsForm(Settings &settings, const SettingsForm &form, SettingsApplier &applier);

} // namespace varnix
