#pragma once
// SIGTERM, SIGHUP and SIGINT end the program the way closing its window does (settings written, lock released)
// instead of killing it on the spot: the signal handler only writes a byte to a pipe, and the event loop runs
// the closing when it reads it.

#include <functional>

namespace varnix {

void RouteTerminationSignals(std::function<void()> close);

} // namespace varnix
