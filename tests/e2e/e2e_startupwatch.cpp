// Listens on the X display for start-up notification messages (_NET_STARTUP_INFO_BEGIN / _NET_STARTUP_INFO on the
// root window) and prints each complete message on its own line, until it is killed. The end-to-end test reads
// them to see that a launch is closed.

#include <X11/Xlib.h>

#include <cstdio>
#include <map>
#include <string>

int main() {
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window root = DefaultRootWindow(display);
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    XSelectInput(display, root, PropertyChangeMask);
    std::printf("ready\n");
    std::fflush(stdout);
    std::map<Window, std::string> pending; // by sending window: the pieces so far
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ClientMessage || event.xclient.format != 8)
            continue;
        if (event.xclient.message_type != begin && event.xclient.message_type != more)
            continue;
        std::string &text = pending[event.xclient.window];
        if (event.xclient.message_type == begin)
            text.clear();
        for (int i = 0; i < 20; ++i) {
            const char c = event.xclient.data.b[i];
            if (c == '\0') {
                std::printf("%s\n", text.c_str());
                std::fflush(stdout);
                pending.erase(event.xclient.window);
                break;
            }
            text.push_back(c);
        }
    }
}
