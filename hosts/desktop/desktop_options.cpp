/*
 * Turns the window host's command line into a DesktopOptions in one pass from left to right, and
 * holds the text that --help prints. An option with values consumes the arguments after it, and
 * two small parsers turn text into numbers, storing a result only when the whole text passes. The
 * first argument refused ends the pass with a sentence in `error` and leaves `out` partly filled.
 * The assets folder is checked after the pass, when --assets has had its chance to replace the
 * default.
 */
#include <hosts/desktop/desktop_options.h>
#include <hosts/files/assets_folder.h>

#include <cstdio>
#include <cstdlib>

#include "screens/grownup_settings.h"

namespace desktop {

namespace {

bool parseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    // Catches leftovers: "576x768" converts two fields and passes, "576x768px" converts a third
    // into `tail` and is refused.
    char tail = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool parseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "2.5s" leaves `end` on the s. Empty
    // text needs its own test, because `end` is then already at the terminator. Written as !(value
    // >= 0.0), the range check refuses NaN too, which value < 0.0 would let through.
    if (text.empty() || *end != '\0' || !(value >= 0.0) || value > 86400.0) return false;
    seconds = value;
    return true;
}

}  // namespace

std::string usageText() {
    return "usage: pizza-kitchen [--assets DIR] [--window WxH] [--record FILE [--force]] [--short-waits]\n"
           "                     [--setting NAME VALUE]... [--screenshot-after SECONDS FILE] [--verbose] [--version]\n"
           "  --assets DIR                     the folder the game's pictures, sounds and font are read from\n"
           "  --window WxH                     the window's size in pixels (default: fits the screen, portrait)\n"
           "  --record FILE                    writes the play as a pizza-replay script that replays it exactly\n"
           "  --force                          lets --record replace a file that is already there\n"
           "  --short-waits                    the \"Loading..\" bar between stations holds 1 s instead of 10 s\n"
           "                                   (a recording made so plays back with pizza-replay --short-waits)\n"
           "  --setting NAME VALUE             a grown-up's setting for this run, over the settings file's:\n"
           "                                   hint-delay 5|10|20|off, easy-touch on|off, calm-motion on|off\n"
           "  --screenshot-after SECONDS FILE  after SECONDS of game time saves a 768x1024 PNG and quits\n"
           "  --verbose                        prints the game's log lines (every touch, the debug words)\n"
           "  --version                        prints the game's version\n"
           "  --help                           this text\n"
           "Escape or closing the window quits.\n";
}

bool parseOptions(int argc, char** argv, const std::string& defaultAssetsDir, DesktopOptions& out, std::string& error) {
    out = DesktopOptions{};
    out.assetsDir = defaultAssetsDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const int left = argc - 1 - i;
        // Counts before the index moves: for a command line ending in "--setting hint-delay",
        // `left` is 1 and two are needed, so the parse stops before argv is read past its end.
        auto missing = [&](int needed) {
            if (left >= needed) return false;
            error = "option " + arg + " needs " + (needed == 1 ? "a value" : "two values");
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--assets") {
            if (missing(1)) return false;
            out.assetsDir = argv[++i];
        } else if (arg == "--window") {
            if (missing(1)) return false;
            if (!parseSize(argv[++i], out.windowWidth, out.windowHeight)) {
                error =
                    "option --window wants WIDTHxHEIGHT in pixels, e.g. 576x768, not \"" + std::string(argv[i]) + "\"";
                return false;
            }
        } else if (arg == "--record") {
            if (missing(1)) return false;
            out.recordFile = argv[++i];
            if (out.recordFile.empty()) {
                error = "option --record needs a file name";
                return false;
            }
        } else if (arg == "--short-waits") {
            out.shortWaits = true;
        } else if (arg == "--setting") {
            if (missing(2)) return false;
            // The two initializers run in order, so the first argument is the name and the second
            // the value.
            const std::string name = argv[++i], value = argv[++i];
            const std::string problem = kitchen::settingProblem(name, value);
            if (!problem.empty()) {
                error = "option --setting: " + problem;
                return false;
            }
            out.settings.emplace_back(name, value);
        } else if (arg == "--force") {
            out.overwriteRecording = true;
        } else if (arg == "--screenshot-after") {
            if (missing(2)) return false;
            if (!parseSeconds(argv[++i], out.screenshotAfter)) {
                error = "option --screenshot-after wants seconds, not \"" + std::string(argv[i]) + "\"";
                return false;
            }
            out.screenshotFile = argv[++i];
        } else {
            error = "unknown option \"" + arg + "\" (try --help)";
            return false;
        }
    }
    // Skipped for --help, so the usage text can be had without an assets folder. The result then
    // rests on `error` alone, which the caller must pass in empty.
    if (!out.help) error = files::assetsFolderProblem(out.assetsDir);
    return error.empty();
}

}  // namespace desktop
