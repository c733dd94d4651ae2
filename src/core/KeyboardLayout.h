#pragma once
// The keyboard-layout convention of the main window and every dialog: the layout active at start-up is
// recorded with the settings defaults; the Hangul area in two-set mode activates the Korean layout, and every
// dialog shown while the input mode is 2 restores the start-up layout (and activates Korean again when it
// closes).

#include <QString>

namespace varnix {

class Platform;
struct Settings;

inline const QString KoreanLayoutId = QStringLiteral("00000412");

// Activates the start-up layout (nothing when none was recorded).
void RestoreKeyboardLayout(Platform &platform, const Settings &settings);
// Activates the Korean layout when the platform allows the switch and it is not already active.
void ActivateKoreanLayout(Platform &platform);

// What a dialog does around its life while the input mode is 2.
void DialogShown(Platform &platform, const Settings &settings);
void DialogClosed(Platform &platform, const Settings &settings);

} // namespace varnix
