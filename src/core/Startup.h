#pragma once
// The start-up steps that come before anything is built from the settings: every setting to its default, the
// settings file, and on the first run of a version the copy of the installation's data.

namespace varnix {

class Platform;
struct DataFolders;
struct Settings;

// Returns true when this was the first run of this version (the installation's data was copied).
bool StartUp(Settings &settings, DataFolders &folders, Platform &platform);

} // namespace varnix
