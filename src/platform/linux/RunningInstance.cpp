#include "platform/linux/RunningInstance.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

// Xlib's macros (None, Bool, Status, …) clash with Qt: X11 headers come after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace varnix {

namespace {

// The launcher's start-up id. Qt takes it out of the environment when it connects to the display, which happens
// before the lock is tried, so it is read when the program is loaded.
const QByteArray kStartupId = qgetenv("DESKTOP_STARTUP_ID");

int ignoreErrors(Display *, XErrorEvent *) {
    return 0;
}

// The values of a 32-bit property (a list of windows, a process id); empty when the window has none.
std::vector<unsigned long> longsOf(Display *display, Window window, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, property, 0, 65536, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data && format == 32) {
        const auto *items = reinterpret_cast<const unsigned long *>(data);
        values.assign(items, items + count);
    }
    if (data)
        XFree(data);
    return values;
}

QByteArray titleOf(Display *display, Window window) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    QByteArray title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display, "UTF8_STRING", False), &actualType, &format, &count, &after,
                           &data) == Success &&
        data && format == 8)
        title = QByteArray(reinterpret_cast<const char *>(data), qsizetype(count));
    if (data)
        XFree(data);
    return title;
}

// The main window of process `pid` among the windows the window manager manages: one that belongs to no other
// window (dialogs do), the one titled "Varnix…" when there are several.
Window findMainWindow(Display *display, qint64 pid) {
    const Window root = DefaultRootWindow(display);
    const Atom wmPid = XInternAtom(display, "_NET_WM_PID", False);
    Window candidate = 0;
    for (unsigned long client : longsOf(display, root, XInternAtom(display, "_NET_CLIENT_LIST", False), XA_WINDOW)) {
        const std::vector<unsigned long> owner = longsOf(display, client, wmPid, XA_CARDINAL);
        if (owner.empty() || qint64(owner.front()) != pid)
            continue;
        Window parent = 0;
        if (XGetTransientForHint(display, client, &parent) && parent != 0)
            continue;
        if (titleOf(display, client).startsWith("Varnix"))
            return client;
        if (!candidate)
            candidate = client;
    }
    return candidate;
}

// The X server time the launcher gave the start ("…_TIME123456"), so that the window manager sees the
// activation as the answer to the user's click; 0 (CurrentTime) when there is none.
unsigned long launchTime(const QByteArray &startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0)
        return 0;
    bool ok = false;
    const unsigned long time = startupId.mid(at + 5).toULong(&ok);
    return ok ? time : 0;
}

void activate(Display *display, Window window, unsigned long time) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // the request comes from the user, as a task bar's would
    event.xclient.data.l[1] = long(time);
    event.xclient.data.l[2] = 0;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Tells the launcher that this start is over (start-up notification "remove" message), in 20-byte pieces.
void endStartupNotification(Display *display, const QByteArray &startupId) {
    if (startupId.isEmpty())
        return;
    QByteArray id = startupId;
    if (id.contains(' ') || id.contains('"') || id.contains('\\'))
        id = '"' + id.replace('\\', "\\\\").replace('"', "\\\"") + '"';
    const QByteArray message = "remove: ID=" + id + '\0';
    const Window root = DefaultRootWindow(display);
    const Window sender = XCreateSimpleWindow(display, root, -100, -100, 1, 1, 0, 0, 0);
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    for (qsizetype offset = 0; offset < message.size(); offset += 20) {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = sender;
        event.xclient.message_type = offset == 0 ? begin : more;
        event.xclient.format = 8;
        std::memcpy(event.xclient.data.b, message.constData() + offset,
                    size_t(std::min<qsizetype>(20, message.size() - offset)));
        XSendEvent(display, root, False, PropertyChangeMask, &event);
    }
    XDestroyWindow(display, sender);
}

} // namespace

bool RaiseRunningInstance(qint64 pid, int patienceMs) {
    Display *display = XOpenDisplay(nullptr); // the display of DISPLAY; none without it
    if (!display)
        return false;
    const auto previousHandler = XSetErrorHandler(ignoreErrors);
    bool sent = false;
    if (pid > 0) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            if (const Window window = findMainWindow(display, pid)) {
                activate(display, window, launchTime(kStartupId));
                sent = true;
                break;
            }
            if (waited.elapsed() >= patienceMs)
                break;
            QThread::msleep(100);
        }
    }
    endStartupNotification(display, kStartupId);
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
    return sent;
}

} // namespace varnix
