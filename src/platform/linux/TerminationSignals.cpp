/*
 * Turns SIGTERM, SIGHUP and SIGINT into one call of the given closing on the Qt event loop. The
 * handler writes a byte into one end of a socket pair. A QSocketNotifier on the other end wakes
 * the loop, which reads the byte, disables the notifier and runs the closing.
 */
#include "platform/linux/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace varnix {

namespace {

// Index 0 is the end the handler writes to and index 1 the end the notifier reads; -1 means not
// yet set up.
int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const char byte = 1;
    // write() is async-signal-safe; a full pipe means a closing is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

void RouteTerminationSignals(std::function<void()> close) {
    // A second call, or a failed socketpair, returns at once and that call's closing is never
    // used.
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, close = std::move(close)] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[1], &byte, 1);
        notifier->setEnabled(false); // one closing is enough
        close();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace varnix
