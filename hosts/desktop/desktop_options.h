#pragma once
// The desktop host's command line.

#include <string>

namespace desktop {

struct DesktopOptions {
    std::string assetsDir;
    int windowWidth = 0;  // 0: fit the screen in portrait
    int windowHeight = 0;
    double screenshotAfter = -1.0;  // game seconds; negative: no screenshot
    std::string screenshotFile;
    std::string recordFile;
    bool help = false;
};

// Reads `argv`; false with a one-line reason when an option is unknown or malformed.
bool parseOptions(int argc, char** argv, const std::string& defaultAssetsDir, DesktopOptions& out, std::string& error);

// The text printed by --help.
std::string usageText();

}  // namespace desktop
