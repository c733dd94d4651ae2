/*
 * Runs the start-up steps in a fixed order: every setting to its default, then the settings file
 * over those defaults, then the first-run check given the loaded settings. Each non-empty problem
 * text is shown as a warning without stopping start-up.
 */
#include "core/Startup.h"

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "platform/Platform.h"

namespace varnix {

bool StartUp(Settings &settings, DataFolders &folders, Platform &platform) {
    SetDefaults(settings, platform);
    const QString settingsProblem = LoadSettings(settings, folders);
    if (!settingsProblem.isEmpty())
        platform.showMessage(MessageKind::Warning, settingsProblem);
    QString installProblem;
    const bool firstRun = RunFirstRunCheck(folders, settings, &installProblem);
    if (!installProblem.isEmpty())
        platform.showMessage(MessageKind::Warning, installProblem);
    return firstRun;
}

} // namespace varnix
