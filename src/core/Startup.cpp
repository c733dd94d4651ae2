#include "core/Startup.h"

#include "core/AppContext.h"

namespace varnix {

bool StartUp(AppContext &ctx) {
    SetDefaults(ctx.settings, ctx.platform);
    LoadSettings(ctx.settings, ctx.folders);
    return RunFirstRunCheck(ctx.folders, ctx.settings);
}

} // namespace varnix
