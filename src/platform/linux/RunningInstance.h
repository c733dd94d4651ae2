#pragma once
// A second start of the program hands over to the copy that already runs: its main window comes to the front
// (out of the task bar if it was minimised) and the second process ends silently.
//
// On X11 the running copy's windows are those the window manager lists (_NET_CLIENT_LIST) with the process id the
// single-instance lock records (_NET_WM_PID); the main window is the one that belongs to no other window, and the
// window manager is asked to activate it (_NET_ACTIVE_WINDOW), as a task bar does when the user clicks it. The
// launcher's start-up notification, if any, is closed, so no busy cursor waits for a window that never comes.
// Nothing of this needs the running copy's help. Without an X11 display (Wayland only) nothing happens.

#include <QtGlobal>

namespace varnix {

// Asks the window manager to activate the main window of process `pid`, waiting up to `patienceMs` for it to
// appear (that copy may still be starting). True when the request was sent.
bool RaiseRunningInstance(qint64 pid, int patienceMs = 3000);

} // namespace varnix
