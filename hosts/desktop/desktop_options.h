#pragma once
// The desktop host's command line.

#include <string>
#include <utility>
#include <vector>

namespace desktop {

struct DesktopOptions {
    std::string assetsDir;
    int windowWidth = 0;  // 0: fit the screen in portrait
    int windowHeight = 0;
    double screenshotAfter = -1.0;  // game seconds; negative: no screenshot
    std::string screenshotFile;
    std::string recordFile;
    bool verbose = false;             // the game's log lines on standard output too
    bool overwriteRecording = false;  // --force: an existing recording file is replaced
    bool shortWaits = false;          // the ad loading screen's bar holds 1 s, not 10 s: this host shows no ads
    // --setting NAME VALUE, in order: over what the settings file says, for this run only
    std::vector<std::pair<std::string, std::string>> settings;
    bool help = false;
    bool version = false;
};

// Reads `argv`; false with a one-line reason when an option is unknown or malformed, or the assets
// folder is not a readable folder with files in it.
bool parseOptions(int argc, char** argv, const std::string& defaultAssetsDir, DesktopOptions& out, std::string& error);

// The text printed by --help.
std::string usageText();

}  // namespace desktop
