/*
 * Holds one run's context and loads the settings and phonetic tables at start. It builds the main
 * window, and when that window closes it frees the tables, restores the keyboard layout and saves
 * the settings.
 */
#include "ui/Application.h"

#include "core/KeyboardLayout.h"
#include "core/Startup.h"
#include "platform/Platform.h"
#include "ui/MainFrm.h"
#include "ui/PasteGuard.h"

using namespace Qt::StringLiterals;

namespace varnix {

QString SettingsSaveFailedMessage(const QString &reason) {
    return u"設定ファイルを保存できませんでした。\r\n"_s + reason;
}

Application::Application(Platform &platform) : context_(platform), pasteGuard_(std::make_unique<PasteGuard>()) {
    InitDataFolders(context_.folders, platform);
    pasteGuard_->watchApplication();
}

Application::~Application() = default;

bool Application::StartUp() {
    const bool firstRun = varnix::StartUp(context_.settings, context_.folders, context_.platform);
    context_.phonetic.LoadPhoneticTables(context_.folders.ActiveTableFolder);
    return firstRun;
}

TMainFrm &Application::CreateMainWindow() {
    window_ = std::make_unique<TMainFrm>(context_);
    // The window is the connection's context, so the hookup ends when the window is destroyed.
    QObject::connect(window_.get(), &TMainFrm::closing, window_.get(), [this] { ShutDown(); });
    return *window_;
}

void Application::ShutDown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    Settings &settings = context_.settings;
    context_.phonetic.FreePhoneticTables();
    // The layout that was active at start-up comes back.
    if (context_.platform.activeKeyboardLayout() != settings.StartupKeyboardLayout)
        RestoreKeyboardLayout(context_.platform, settings);
    // A requested reset skips only the save; the tables are already freed and the layout restored.
    if (settings.ResetRequested)
        return;
    QString error;
    if (!SaveSettings(settings, context_.folders, &error))
        context_.platform.showMessage(MessageKind::Warning, SettingsSaveFailedMessage(error));
}

} // namespace varnix
