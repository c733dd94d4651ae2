#include "core/SettingsForm.h"

#include "core/Settings.h"

#include <algorithm>

namespace varnix {

namespace {

constexpr ColorValue Settings::*colorFields[FormColorCount] = {&Settings::HanColor, &Settings::FstColor,
                                                               &Settings::SndColor, &Settings::MsImeBg,
                                                               &Settings::IpaBg,    &Settings::CandBg};

// A size box's new size: nullopt when its text is not a number or still shows the stored size (which may lie
// outside the box's bounds and stays as it is).
std::optional<int> changedSize(const QString &text, int stored) {
    if (text.trimmed() == QString::number(stored))
        return std::nullopt;
    const std::optional<int> size = ParseFontSizeText(text);
    return size && *size != stored ? size : std::nullopt;
}

bool changed(bool &setting, bool value) {
    if (setting == value)
        return false;
    setting = value;
    return true;
}

} // namespace

ColorValue &ColorSetting(Settings &settings, FormColor which) {
    return settings.*colorFields[int(which)];
}

ColorValue ColorSetting(const Settings &settings, FormColor which) {
    return settings.*colorFields[int(which)];
}

ColorValue DefaultColor(FormColor which) {
    static const Settings defaults;
    return ColorSetting(defaults, which);
}

SettingsForm FormFromSettings(const Settings &s) {
    SettingsForm f;
    f.ResetInputFlg = s.ResetInputFlg;
    f.LastVisibleFlg = s.LastVisibleFlg;
    f.RegCopyFlg = s.RegCopyFlg;
    f.RegClearFlg = s.RegClearFlg;
    f.NoSampleFlg = s.NoSampleFlg;
    f.TransClearFlg = s.TransClearFlg;
    f.SysTblFlg = s.SysTblFlg;
    f.MediaPlayerFlg = s.MediaPlayerFlg;
    f.TblOWFlg = s.TblOWFlg;
    f.AutoTransFlg = s.AutoTransFlg;
    f.hangulFontsOnly = s.FontMode == 1;
    f.phoneticFont = s.UsrSubFont;
    f.phoneticSizeText = QString::number(s.UsrSubFontSize);
    f.sizeLock = s.DispFSizeLockFlg;
    f.hangulDisplaySizeText = QString::number(s.DispMainFSize);
    f.phoneticDisplaySizeText = QString::number(s.DispSubFSize);
    f.symbolDatabase = s.PhUDBFile;
    f.candidateFile = s.PhCandFile;
    for (int i = 0; i < FormColorCount; ++i)
        f.colors[size_t(i)] = ColorSetting(s, FormColor(i));
    f.trTimer = s.TrTimer;
    f.paTimer = s.PaTimer;
    return f;
}

std::optional<int> ParseFontSizeText(const QString &text) {
    bool ok = false;
    const int size = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return std::clamp(size, SettingLimits::MinFontSize, SettingLimits::MaxFontSize);
}

bool CommitSettingsForm(Settings &s, const SettingsForm &f, SettingsApplier &applier) {
    // 1. The flags of "単語帳" and "全般". Where the tables are read from is fixed at start-up.
    s.ResetInputFlg = f.ResetInputFlg;
    s.LastVisibleFlg = f.LastVisibleFlg;
    s.RegCopyFlg = f.RegCopyFlg;
    s.RegClearFlg = f.RegClearFlg;
    s.NoSampleFlg = f.NoSampleFlg;
    s.TransClearFlg = f.TransClearFlg;
    s.MediaPlayerFlg = f.MediaPlayerFlg;
    s.TblOWFlg = f.TblOWFlg;
    s.AutoTransFlg = f.AutoTransFlg;
    bool restart = changed(s.SysTblFlg, f.SysTblFlg);

    // 2. The main font box's list: Hangul fonts only (1) or every font (0). A mode the box does not know stays
    // until the user checks the box.
    const int fontMode = f.hangulFontsOnly ? 1 : (s.FontMode == 1 ? 0 : s.FontMode);
    if (fontMode != s.FontMode) {
        s.FontMode = fontMode;
        applier.refillMainFontList();
    }

    // 3. The phonetic font and its size.
    bool phoneticFontChanged = false;
    if (!f.phoneticFont.isEmpty() && f.phoneticFont != s.UsrSubFont) {
        s.UsrSubFont = f.phoneticFont;
        phoneticFontChanged = true;
    }
    if (const auto size = changedSize(f.phoneticSizeText, s.UsrSubFontSize)) {
        s.UsrSubFontSize = *size;
        phoneticFontChanged = true;
    }
    if (phoneticFontChanged)
        applier.applyPhoneticFont();

    // 4. The size lock: while it is on, the input areas show the two fixed sizes.
    bool sizesChanged = changed(s.DispFSizeLockFlg, f.sizeLock);
    if (s.DispFSizeLockFlg) {
        if (const auto size = changedSize(f.hangulDisplaySizeText, s.DispMainFSize)) {
            s.DispMainFSize = *size;
            sizesChanged = true;
        }
        if (const auto size = changedSize(f.phoneticDisplaySizeText, s.DispSubFSize)) {
            s.DispSubFSize = *size;
            sizesChanged = true;
        }
    }
    if (sizesChanged)
        applier.applyInputAreaSizes();

    // 5. The table files: read only at start-up.
    if (f.symbolDatabase != s.PhUDBFile) {
        s.PhUDBFile = f.symbolDatabase;
        restart = true;
    }
    if (f.candidateFile != s.PhCandFile) {
        s.PhCandFile = f.candidateFile;
        restart = true;
    }

    // 6. The colours, each to the panel that shows it, then the word list.
    std::array<bool, FormColorCount> colorChanged{};
    for (int i = 0; i < FormColorCount; ++i) {
        ColorValue &setting = ColorSetting(s, FormColor(i));
        if (setting != f.colors[size_t(i)]) {
            setting = f.colors[size_t(i)];
            colorChanged[size_t(i)] = true;
        }
    }
    using enum FormColor;
    if (colorChanged[size_t(Han)] || colorChanged[size_t(Fst)] || colorChanged[size_t(Snd)])
        applier.applyPaletteColors();
    if (colorChanged[size_t(MsIme)])
        applier.applyTwoSetKeyboardColor();
    if (colorChanged[size_t(Ipa)])
        applier.applyPhoneticKeyboardColor();
    if (colorChanged[size_t(Cand)])
        applier.applyCandidateColor();
    if (std::ranges::any_of(colorChanged, [](bool c) { return c; }))
        applier.repaintWordList();

    // 7. The timers.
    const int trTimer = std::clamp(f.trTimer, SettingLimits::MinTimer, SettingLimits::MaxTimer);
    const int paTimer = std::clamp(f.paTimer, SettingLimits::MinTimer, SettingLimits::MaxTimer);
    bool timersChanged = false;
    if (f.trTimer != s.TrTimer) {
        s.TrTimer = trTimer;
        timersChanged = true;
    }
    if (f.paTimer != s.PaTimer) {
        s.PaTimer = paTimer;
        timersChanged = true;
    }
    if (timersChanged)
        applier.applyTimerIntervals();

    return restart;
}

} // namespace varnix
