#pragma once
// The windows of other applications on an X11 desktop, through libxdo and Xlib: the active window, its title,
// its EWMH window type, activation, and synthesised keystrokes (XTEST).

#include "platform/Platform.h"

#include <QList>

#include <memory>

namespace varnix {

// Whether an X11 server answers on the display of the DISPLAY variable (a set but stale DISPLAY does not).
bool X11DisplayReachable();

class X11Windows {
public:
    // Connects to the display of the DISPLAY variable; nullptr when there is no X11 display.
    static std::unique_ptr<X11Windows> open();
    ~X11Windows();
    X11Windows(const X11Windows &) = delete;
    X11Windows &operator=(const X11Windows &) = delete;

    WindowHandle activeWindow() const;
    bool windowManagerTracksActiveWindow() const;
    QString title(WindowHandle window) const;
    bool isDesktopOrDock(WindowHandle window) const;
    bool exists(WindowHandle window) const;
    bool isViewable(WindowHandle window) const;
    bool activate(WindowHandle window);
    void sendKey(int virtualKey, bool down);

private:
    QList<unsigned long> atomList(WindowHandle window, unsigned long property) const;

    struct State;
    explicit X11Windows(std::unique_ptr<State> state);
    std::unique_ptr<State> d;
};

} // namespace varnix
