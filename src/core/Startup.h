#pragma once
// The start-up steps that come before the main window builds its controls: every setting to its default, the
// settings file, and on the first run of a version the copy of the installation's data.

namespace varnix {

struct AppContext;

// Returns true when this was the first run of this version (the distribution data was copied).
bool StartUp(AppContext &context);

} // namespace varnix
