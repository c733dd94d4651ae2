/*
 * Switches the keyboard layout around dialogs in two-set input: a dialog gets the start-up layout
 * while it is open, and the Korean layout comes back when it closes.
 */
#include "core/KeyboardLayout.h"

#include "core/Settings.h"
#include "platform/Platform.h"

namespace varnix {

void RestoreKeyboardLayout(Platform &platform, const Settings &settings) {
    if (!settings.StartupKeyboardLayout.isEmpty())
        platform.activateKeyboardLayout(settings.StartupKeyboardLayout);
}

void ActivateKoreanLayout(Platform &platform) {
    const int major = platform.osMajorVersion();
    // The switch is made only when the platform's major version is 5 or 6; on any other version
    // the active layout is left as it is.
    if ((major == 5 || major == 6) && platform.activeKeyboardLayout() != KoreanLayoutId)
        platform.activateKeyboardLayout(KoreanLayoutId);
}

void DialogShown(Platform &platform, const Settings &settings) {
    if (settings.InputMode == InputMode::TwoSet)
        RestoreKeyboardLayout(platform, settings);
}

void DialogClosed(Platform &platform, const Settings &settings) {
    if (settings.InputMode == InputMode::TwoSet)
        ActivateKoreanLayout(platform);
}

} // namespace varnix
