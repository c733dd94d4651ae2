#include "core/Startup.h"

#include "core/AppContext.h"
#include "platform/Platform.h"

namespace varnix {

bool StartUp(AppContext &ctx) {
    SetDefaults(ctx.settings, ctx.platform);
    const QString settingsProblem = LoadSettings(ctx.settings, ctx.folders);
    if (!settingsProblem.isEmpty())
        ctx.platform.showMessage(MessageKind::Warning, settingsProblem);
    QString installProblem;
    const bool firstRun = RunFirstRunCheck(ctx.folders, ctx.settings, &installProblem);
    if (!installProblem.isEmpty())
        ctx.platform.showMessage(MessageKind::Warning, installProblem);
    return firstRun;
}

} // namespace varnix
