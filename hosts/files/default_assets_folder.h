#pragma once
// Where a desktop program finds the game's assets when no --assets folder is given.

#include <string>

namespace files {

// The assets beside the running program, as installed (BIN/../share/pizza-kitchen/assets); `argv0` is the
// fallback when the program's own path cannot be read.
std::string defaultAssetsFolder(const char* argv0);

}  // namespace files
