// Varnix: one running copy per user; builds the data folders, creates the main window and runs the event loop.

#include "core/AppContext.h"
#include "core/DataFolders.h"
#include "platform/linux/LinuxPlatform.h"
#include "ui/MainFrm.h"

#include <QApplication>

#include <cstdio>

namespace {

// Without a display Qt would abort with a plugin error; say plainly what is missing instead.
bool displayAvailable() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[]) {
    if (!displayAvailable()) {
        std::fputs("Varnix: 画面（X11 または Wayland のディスプレイ）が見つかりません。\n"
                   "Varnix: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "        To run it on a virtual display: xvfb-run -a varnix\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnix"));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QApplication::setDesktopFileName(QStringLiteral("varnix"));

    varnix::LinuxPlatform platform;
    // A second start while the program runs ends at once, silently.
    if (!platform.acquireSingleInstanceLock())
        return 0;
    varnix::LinuxPlatform::installFontSubstitutions();
    varnix::LinuxPlatform::installJapaneseTranslation();

    varnix::AppContext context(platform);
    varnix::InitDataFolders(context.folders, platform);

    int result = 0;
    {
        varnix::TMainFrm window(context);
        window.show();
        result = QApplication::exec();
    }
    platform.releaseSingleInstanceLock();
    return result;
}
