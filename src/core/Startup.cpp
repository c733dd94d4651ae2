#include "core/Startup.h"

#include "core/DataFolders.h"
#include "core/Settings.h"

namespace varnix {

bool StartUp(Settings &settings, DataFolders &folders, const Platform &platform) {
    SetDefaults(settings, platform);
    LoadSettings(settings, folders);
    return RunFirstRunCheck(folders, settings);
}

} // namespace varnix
