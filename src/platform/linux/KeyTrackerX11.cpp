// Caps Lock from the X server. Kept apart because the X11 headers define macros (KeyPress, Bool, None, …) that
// clash with Qt's names.

#include "platform/linux/KeyTracker.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace varnix {

std::optional<bool> X11CapsLockState() {
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return std::nullopt;
    auto *x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    Display *display = x11->display();
    if (!display)
        return std::nullopt;
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return std::nullopt;
    return (state.locked_mods & LockMask) != 0;
}

} // namespace varnix
