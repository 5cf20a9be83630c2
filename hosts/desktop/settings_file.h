#pragma once
// The grown-ups' settings the desktop keeps beside the photos, in a small text file a parent can edit:
// one "name value" a line, as pizza_kitchen_set_setting takes them ("hint-delay 10", "easy-touch on").

#include <filesystem>
#include <string>
#include <vector>

#include "screens/grownup_settings.h"

namespace desktop {

// $XDG_DATA_HOME/pizza-kitchen/settings.txt (else under ~/.local/share); empty when neither variable
// holds an absolute path.
std::filesystem::path settingsFilePath();

// Reads `path` into `settings`. Blank lines and "#" comments are skipped; a missing file leaves the
// settings as they are. Returns one error line for each bad line ("FILE:LINE: what is wrong"), which is
// skipped, or for a file that cannot be read.
std::vector<std::string> readSettingsFile(const std::filesystem::path& path, kitchen::GrownupSettings& settings);

}  // namespace desktop
