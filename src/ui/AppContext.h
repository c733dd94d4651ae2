#pragma once
// The process-wide records of one run, composed from every subsystem's state. The application object owns the
// one of the program; the main window, where the subsystems meet, receives it, and everything else receives only
// the records it uses. A test builds its own context over a FakePlatform in a temporary folder.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "hangul/SorelEngine.h"
#include "phonetic/PhoneticEngine.h"
#include "transfer/TransferTarget.h"
#include "wordbook/WordBookState.h"

namespace varnix {

class Platform;

struct AppContext {
    explicit AppContext(Platform &p) : platform(p) {}
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    Platform &platform;
    DataFolders folders;
    Settings settings;
    // The window transfers are pasted into; lives for the run and is never saved.
    TransferTarget target;
    // The ソレル selection shared by every palette, the current palette host and the hosts' fields.
    SorelEngine sorel{platform};
    // The phonetic tables, candidate buffer and target, loaded once at start-up.
    PhoneticEngine phonetic{platform, settings};
    WordBookState wordbook; // the open word book and the word book menu's state
};

} // namespace varnix
