#include "platform/linux/X11Windows.h"

#include <QByteArray>

// Xlib's macros (None, Bool, Status, …) clash with Qt: X11 headers come after every Qt header.
extern "C" {
#include <xdo.h>
}
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace varnix {

namespace {

// A window can disappear between two requests; such errors must not end the program.
int ignoreXErrors(Display *, XErrorEvent *) {
    return 0;
}

const char *keysymFor(int virtualKey) {
    switch (virtualKey) {
    case vk::Control: return "Control_L";
    case vk::Shift: return "Shift_L";
    case vk::V: return "v";
    default: return nullptr;
    }
}

} // namespace

bool X11DisplayReachable() {
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty())
        return false;
    Display *display = XOpenDisplay(name.constData());
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

struct X11Windows::State {
    xdo_t *xdo = nullptr;
    Display *display = nullptr;
    Atom netWmWindowType = 0;
    Atom typeDesktop = 0;
    Atom typeDock = 0;
    Atom netSupported = 0;
    Atom netActiveWindow = 0;
};

std::unique_ptr<X11Windows> X11Windows::open() {
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty())
        return nullptr;
    xdo_t *xdo = xdo_new(name.constData());
    if (!xdo)
        return nullptr;
    XSetErrorHandler(ignoreXErrors);
    auto state = std::make_unique<State>();
    state->xdo = xdo;
    state->display = xdo->xdpy;
    state->netWmWindowType = XInternAtom(state->display, "_NET_WM_WINDOW_TYPE", False);
    state->typeDesktop = XInternAtom(state->display, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    state->typeDock = XInternAtom(state->display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    state->netSupported = XInternAtom(state->display, "_NET_SUPPORTED", False);
    state->netActiveWindow = XInternAtom(state->display, "_NET_ACTIVE_WINDOW", False);
    return std::unique_ptr<X11Windows>(new X11Windows(std::move(state)));
}

X11Windows::X11Windows(std::unique_ptr<State> state) : d(std::move(state)) {}

X11Windows::~X11Windows() {
    if (d && d->xdo)
        xdo_free(d->xdo);
}

// The atoms of a window property of type ATOM (an EWMH list); empty when the window has no such property.
QList<unsigned long> X11Windows::atomList(WindowHandle window, unsigned long property) const {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    QList<unsigned long> atoms;
    if (XGetWindowProperty(d->display, Window(window), Atom(property), 0, 4096, False, XA_ATOM, &actualType, &format,
                           &count, &after, &data) != Success ||
        !data)
        return atoms;
    const auto *values = reinterpret_cast<const Atom *>(data);
    for (unsigned long i = 0; i < count; ++i)
        atoms.append(values[i]);
    XFree(data);
    return atoms;
}

bool X11Windows::windowManagerTracksActiveWindow() const {
    // Without an EWMH window manager there is no active window to ask for (and libxdo would complain on every
    // call); the window manager may also start after the program, so this is asked each time.
    return atomList(WindowHandle(DefaultRootWindow(d->display)), d->netSupported).contains(d->netActiveWindow);
}

WindowHandle X11Windows::activeWindow() const {
    if (!windowManagerTracksActiveWindow())
        return 0;
    Window window = 0;
    if (xdo_get_active_window(d->xdo, &window) != XDO_SUCCESS)
        return 0;
    return WindowHandle(window);
}

QString X11Windows::title(WindowHandle window) const {
    unsigned char *name = nullptr;
    int length = 0;
    int type = 0;
    if (xdo_get_window_name(d->xdo, Window(window), &name, &length, &type) != XDO_SUCCESS || !name)
        return QString();
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(name), length);
    XFree(name);
    return text.left(254);
}

bool X11Windows::isDesktopOrDock(WindowHandle window) const {
    const QList<unsigned long> types = atomList(window, d->netWmWindowType);
    return types.contains(d->typeDesktop) || types.contains(d->typeDock);
}

bool X11Windows::exists(WindowHandle window) const {
    XWindowAttributes attributes;
    return window != 0 && XGetWindowAttributes(d->display, Window(window), &attributes) != 0;
}

bool X11Windows::isViewable(WindowHandle window) const {
    XWindowAttributes attributes;
    return window != 0 && XGetWindowAttributes(d->display, Window(window), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

bool X11Windows::activate(WindowHandle window) {
    // A window that is gone, or hidden (unmapped, e.g. into a tray), cannot come forward: the caller then
    // forgets it.
    if (!isViewable(window))
        return false;
    const bool sent = xdo_activate_window(d->xdo, Window(window)) == XDO_SUCCESS;
    XFlush(d->display);
    return sent;
}

void X11Windows::sendKey(int virtualKey, bool down) {
    const char *keysym = keysymFor(virtualKey);
    if (!keysym)
        return;
    if (down)
        xdo_send_keysequence_window_down(d->xdo, CURRENTWINDOW, keysym, 0);
    else
        xdo_send_keysequence_window_up(d->xdo, CURRENTWINDOW, keysym, 0);
    XFlush(d->display);
}

} // namespace varnix
