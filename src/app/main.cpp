// Varnix: one running copy per user; the application object starts up, shows the main window and shuts down
// when it closes, while the event loop runs.

#include "app/CommandLine.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/RunningInstance.h"
#include "platform/linux/TerminationSignals.h"
#include "platform/linux/X11Windows.h"
#include "ui/Application.h"
#include "ui/FontTable.h"
#include "ui/MainFrm.h"

#include <QApplication>

#include <cstdio>

namespace {

// Without a display Qt would abort with a plugin error; say plainly what is missing instead. A DISPLAY that is
// set but leads nowhere (a closed session, a stopped virtual server) counts as none.
bool displayAvailable() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    return varnix::X11DisplayReachable();
}

} // namespace

int main(int argc, char *argv[]) {
    // --help and --version answer without a display and without the lock.
    varnix::CommandLine commandLine;
    if (const std::optional<int> done = commandLine.handle(argc, argv))
        return *done;
    if (!commandLine.parser().isSet(QStringLiteral("platform")) && !displayAvailable()) {
        std::fputs("Varnix: 画面（X11 または Wayland のディスプレイ）が見つかりません。\n"
                   "Varnix: no display is available (DISPLAY and WAYLAND_DISPLAY lead to no display server).\n"
                   "        To run it on a virtual display: xvfb-run -a varnix\n",
                   stderr);
        return varnix::ExitNoDisplay;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnix"));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor"));
    QApplication::setDesktopFileName(QStringLiteral("varnix"));

    varnix::LinuxPlatform platform;
    // A second start while the program runs ends at once, silently, bringing the running copy's window forward.
    if (!platform.acquireSingleInstanceLock()) {
        varnix::RaiseRunningInstance(platform.singleInstanceOwner());
        return varnix::ExitOk;
    }
    varnix::LinuxPlatform::installFontSubstitutions();
    varnix::InstallApplicationFont(varnix::WindowFont());
    varnix::LinuxPlatform::installJapaneseTranslation();

    int result = 0;
    {
        varnix::Application application(platform);
        // A termination signal (logout, kill) closes the window as the user would, so nothing is lost. It is taken
        // from here on: one that comes while the window is being built is handled once the event loop runs.
        varnix::TMainFrm *mainWindow = nullptr;
        varnix::RouteTerminationSignals([&mainWindow] {
            if (mainWindow)
                mainWindow->close();
        });
        // The first run of a version copies the installation's data; nothing to tell here.
        (void)application.StartUp();
        varnix::TMainFrm &window = application.CreateMainWindow();
        mainWindow = &window;
        window.show();
        result = QApplication::exec();
    }
    platform.releaseSingleInstanceLock();
    return result;
}
