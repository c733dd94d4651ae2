// Whole-process start-up, as a user meets it on X11: from the moment the process is started until its window is
// mapped, painted, and has answered the window manager's ping twice (the first answer can come before the input
// queued behind it is handled; the second shows the event loop is free). Starts a subject and a reference program
// in alternation on the display of DISPLAY, many rounds, and prints for each the median wall time to ready, the
// CPU time it used to get there (all threads, from wait4) and its resident memory once ready, then the ratios
// subject / reference. Each process is killed as soon as it is measured.
//
//   startprobe [--rounds N] [--fresh-dir DIR] [--label NAME] --subject PROGRAM [ARGS…] --reference PROGRAM [ARGS…]
//
// --fresh-dir: every start of the subject gets new, empty data folders under DIR (VARNIX_DATA_HOME and
// VARNIX_DOCUMENTS_DIR), so each one is a very first run. bench/startup.sh runs it under Xvfb with openbox.
//
// The window is found by its _NET_WM_PID; "painted" is the first damage the DAMAGE extension reports on it after
// it was mapped.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

double now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6; // milliseconds
}

struct Sample {
    bool ok = false;
    int answers = 0;   // pings answered
    double mapped = 0; // ms after the start
    double painted = 0;
    double ready = 0;
    double cpu = 0; // ms of CPU time until ready
    long rssKb = 0; // resident memory once ready
};

// Windows come and go under the probe (a damage object dies with its window): such errors are expected.
int ignoreErrors(Display *, XErrorEvent *) {
    return 0;
}

long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

class Probe {
public:
    explicit Probe(Display *display) : display_(display), root_(DefaultRootWindow(display)) {
        wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        ping_ = XInternAtom(display_, "_NET_WM_PING", False);
        wmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
        // New windows (SubstructureNotify) and the answers to pings, which clients send to the root window with
        // StructureNotify (Qt) or SubstructureNotify (the convention) in the mask.
        XSelectInput(display_, root_, SubstructureNotifyMask | StructureNotifyMask);
        XSync(display_, False);
    }

    // Starts argv with the extra environment, measures it, kills it.
    Sample measure(const std::vector<std::string> &argv, const std::map<std::string, std::string> &env,
                   double timeoutMs) {
        Sample sample;
        drain();
        const double start = now();
        const pid_t pid = fork();
        if (pid == 0) {
            for (const auto &[name, value] : env)
                setenv(name.c_str(), value.c_str(), 1);
            std::vector<char *> args;
            for (const std::string &a : argv)
                args.push_back(const_cast<char *>(a.c_str()));
            args.push_back(nullptr);
            if (FILE *devnull = std::fopen("/dev/null", "w")) {
                dup2(fileno(devnull), STDOUT_FILENO);
                dup2(fileno(devnull), STDERR_FILENO);
            }
            execvp(args[0], args.data());
            _exit(127);
        }
        Window target = 0;
        Damage damage = 0;
        std::map<Window, Damage> watched;
        long sent = 0;
        int answers = 0;
        while (now() - start < timeoutMs && answers < 2) {
            if (!XPending(display_)) {
                pollfd fd{ConnectionNumber(display_), POLLIN, 0};
                poll(&fd, 1, 20);
                if (waitpid(pid, nullptr, WNOHANG) == pid)
                    return sample; // ended before it was ready
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            const double t = now() - start;
            if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
                !event.xcreatewindow.override_redirect) {
                // Every new top-level window is watched from its creation, so no paint is missed.
                const Window w = event.xcreatewindow.window;
                XSelectInput(display_, w, StructureNotifyMask);
                watched[w] = XDamageCreate(display_, w, XDamageReportNonEmpty);
                // Mapped already, before the selection took effect: its MapNotify will not come.
                XWindowAttributes attributes;
                if (!target && XGetWindowAttributes(display_, w, &attributes) && attributes.map_state == IsViewable &&
                    pidOf(w) == pid) {
                    target = w;
                    damage = watched[w];
                    sample.mapped = t;
                }
            } else if (event.type == MapNotify && !target && watched.count(event.xmap.window) &&
                       pidOf(event.xmap.window) == pid) {
                target = event.xmap.window;
                damage = watched[target];
                sample.mapped = t;
            } else if (event.type == damageEvent_ + XDamageNotify) {
                const auto *notify = reinterpret_cast<XDamageNotifyEvent *>(&event);
                XDamageSubtract(display_, notify->damage, None, None);
                if (target && notify->damage == damage && sample.painted == 0) {
                    sample.painted = t;
                    sendPing(target, ++sent);
                }
            } else if (event.type == ClientMessage && event.xclient.message_type == wmProtocols_ &&
                       Atom(event.xclient.data.l[0]) == ping_ && Window(event.xclient.data.l[2]) == target &&
                       event.xclient.data.l[1] == sent + kTimeBase) {
                sample.answers = ++answers;
                if (answers == 2) {
                    sample.ready = t;
                    sample.rssKb = residentKb(pid);
                    sample.ok = true;
                } else {
                    sendPing(target, ++sent);
                }
            }
        }
        kill(pid, SIGKILL);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        sample.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        for (const auto &[w, d] : watched)
            XDamageDestroy(display_, d);
        XSync(display_, False);
        return sample;
    }

    bool damageAvailable() {
        int error = 0;
        return XDamageQueryExtension(display_, &damageEvent_, &error);
    }

private:
    static constexpr long kTimeBase = 1000; // our pings carry this + n as their time, to know the answers

    long pidOf(Window w) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        long pid = 0;
        if (XGetWindowProperty(display_, w, wmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
                Success &&
            data && count == 1)
            pid = long(*reinterpret_cast<unsigned long *>(data));
        if (data)
            XFree(data);
        return pid;
    }

    void sendPing(Window w, long n) {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = wmProtocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(ping_);
        event.xclient.data.l[1] = kTimeBase + n;
        event.xclient.data.l[2] = long(w);
        XSendEvent(display_, w, False, NoEventMask, &event);
        XFlush(display_);
    }

    void drain() {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    Display *display_;
    Window root_;
    Atom wmProtocols_ = 0, ping_ = 0, wmPid_ = 0;
    int damageEvent_ = 0;
};

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    std::vector<double> ready, cpu, rss, mapped, painted;
    void add(const Sample &s) {
        ready.push_back(s.ready);
        cpu.push_back(s.cpu);
        rss.push_back(double(s.rssKb));
        mapped.push_back(s.mapped);
        painted.push_back(s.painted);
    }
};

int usage() {
    std::fputs("usage: startprobe [--rounds N] [--fresh-dir DIR] [--label NAME] --subject PROGRAM [ARGS...] "
               "--reference PROGRAM [ARGS...]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    int rounds = 15;
    std::string freshDir;
    std::string label = "start-up";
    std::vector<std::string> subject, reference;
    std::vector<std::string> *collecting = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc && !collecting)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--fresh-dir" && i + 1 < argc && !collecting)
            freshDir = argv[++i];
        else if (a == "--label" && i + 1 < argc && !collecting)
            label = argv[++i];
        else if (a == "--subject")
            collecting = &subject;
        else if (a == "--reference")
            collecting = &reference;
        else if (collecting)
            collecting->push_back(a);
        else
            return usage();
    }
    if (subject.empty() || reference.empty())
        return usage();

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("startprobe: cannot open the display (DISPLAY)\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    Probe probe(display);
    if (!probe.damageAvailable()) {
        std::fputs("startprobe: the X server has no DAMAGE extension\n", stderr);
        return 1;
    }

    Series subjectSeries, referenceSeries;
    int failures = 0;
    std::printf("%-10s %5s %-10s %9s %9s %9s %9s %9s\n", "run", "round", "program", "mapped", "painted", "ready", "cpu",
                "rss");
    for (int round = 1; round <= rounds && failures < 3; ++round) {
        // Alternating which goes first cancels a slow drift of the machine.
        for (int k = 0; k < 2; ++k) {
            const bool isSubject = (round + k) % 2 == 0;
            std::map<std::string, std::string> env;
            std::filesystem::path fresh;
            if (isSubject && !freshDir.empty()) {
                fresh = std::filesystem::path(freshDir) / ("round" + std::to_string(round));
                std::filesystem::remove_all(fresh);
                env["VARNIX_DATA_HOME"] = (fresh / "appdata").string();
                env["VARNIX_DOCUMENTS_DIR"] = (fresh / "documents").string();
            }
            const Sample s = probe.measure(isSubject ? subject : reference, env, 30000);
            if (!fresh.empty())
                std::filesystem::remove_all(fresh);
            const char *name = isSubject ? "subject" : "reference";
            if (!s.ok) {
                std::fprintf(stderr,
                             "startprobe: round %d: %s was not ready within 30 s (window %s, painted %s, %d of 2 "
                             "pings answered)\n",
                             round, name, s.mapped > 0 ? "mapped" : "never mapped", s.painted > 0 ? "yes" : "no",
                             s.answers);
                ++failures;
                continue;
            }
            (isSubject ? subjectSeries : referenceSeries).add(s);
            std::printf("%-10s %5d %-10s %7.1fms %7.1fms %7.1fms %7.1fms %7.1fMB\n", label.c_str(), round, name,
                        s.mapped, s.painted, s.ready, s.cpu, double(s.rssKb) / 1024);
            std::fflush(stdout);
        }
    }
    if (subjectSeries.ready.empty() || referenceSeries.ready.empty()) {
        std::fputs("startprobe: no complete measurement\n", stderr);
        return 1;
    }
    const auto line = [&](const char *what, const std::vector<double> &s, const std::vector<double> &r,
                          const char *unit, double scale) {
        const double ms = median(s) * scale, mr = median(r) * scale;
        std::printf("%-10s %-8s subject %8.1f %s  reference %8.1f %s  ratio %.2fx\n", label.c_str(), what, ms, unit, mr,
                    unit, mr > 0 ? ms / mr : 0.0);
    };
    std::printf("\n%s: medians of %zu subject and %zu reference runs\n", label.c_str(), subjectSeries.ready.size(),
                referenceSeries.ready.size());
    line("mapped", subjectSeries.mapped, referenceSeries.mapped, "ms", 1);
    line("painted", subjectSeries.painted, referenceSeries.painted, "ms", 1);
    line("ready", subjectSeries.ready, referenceSeries.ready, "ms", 1);
    line("cpu", subjectSeries.cpu, referenceSeries.cpu, "ms", 1);
    line("memory", subjectSeries.rss, referenceSeries.rss, "MB", 1.0 / 1024);
    XCloseDisplay(display);
    return failures < 3 ? 0 : 1;
}
