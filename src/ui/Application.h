#pragma once
// One run of the program: the state of every subsystem, start-up, the main window and shut-down. main owns one;
// a test builds one over a FakePlatform in a temporary folder.
//
//   Application app(platform);      the data folders are known and the per-user folders exist
//   app.StartUp();                  settings, first-run copy of the installation's data, phonetic tables
//   app.CreateMainWindow().show();
//   … when the main window closes, ShutDown runs: tables freed, keyboard layout restored, settings written

#include "ui/AppContext.h"

#include <memory>

namespace varnix {

class PasteGuard;
class Platform;
class TMainFrm;

class Application {
public:
    explicit Application(Platform &platform);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    AppContext &context() { return context_; }

    // Every setting to its default, the settings file, the first-run copy of the installation's data and the
    // phonetic tables. Returns true when this was the first run of this version.
    bool StartUp();
    // Builds the main window from what StartUp left; its closing runs ShutDown.
    TMainFrm &CreateMainWindow();
    TMainFrm *mainWindow() const { return window_.get(); }
    // Frees the phonetic tables, brings back the keyboard layout of the start and writes the settings file, unless
    // a reset was requested. Runs once; later calls do nothing.
    void ShutDown();

private:
    AppContext context_;
    std::unique_ptr<PasteGuard> pasteGuard_; // every text field of the run pastes only what the clipboard holds
    std::unique_ptr<TMainFrm> window_;
    bool shutDown_ = false;
};

// The warning shown when the settings file could not be written at the end.
QString SettingsSaveFailedMessage(const QString &reason);

} // namespace varnix
