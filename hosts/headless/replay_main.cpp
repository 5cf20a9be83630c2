// pizza-replay [--assets DIR] [--out DIR] [--short-waits] [SCRIPT|-]: runs the game on the virtual clock
// from a script.

#include <pizza-kitchen/host/start.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "hosts/files/assets_folder.h"
#include "hosts/files/default_assets_folder.h"
#include "hosts/files/picture_workers.h"
#include "hosts/headless/headless_host.h"

namespace {

constexpr const char* kUsage = "usage: pizza-replay [--assets DIR] [--out DIR] [--short-waits] [SCRIPT|-]";
// Far more than any recorded game; a script from a pipe that never ends stops here.
constexpr std::size_t kLongestScript = std::size_t{64} << 20;

struct Options {
    std::string assetsDir;
    std::string outDir;  // where screenshots go; empty: the current folder
    std::string script = "-";
    bool shortWaits = false;  // the ad loading screen's 1 s bar, as a grown-up may choose where no ad shows
};

bool parseOptions(int argc, char** argv, Options& options) {
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        std::string* value = std::strcmp(argv[i], "--assets") == 0 ? &options.assetsDir
                             : std::strcmp(argv[i], "--out") == 0  ? &options.outDir
                                                                   : nullptr;
        if (std::strcmp(argv[i], "--short-waits") == 0) {
            options.shortWaits = true;
        } else if (value) {
            if (i + 1 == argc) return false;
            *value = argv[++i];
        } else if (haveScript || (argv[i][0] == '-' && argv[i][1] != '\0')) {
            return false;
        } else {
            options.script = argv[i];
            haveScript = true;
        }
    }
    return true;
}

// Reads the script at `path` ("-" is standard input; pipes such as `<(cat x.replay)` do too);
// false with a reason on failure.
bool readScript(const std::string& path, std::string& text, std::string& reason) {
    std::ifstream file;
    if (path != "-") {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            reason = "no such file";
            return false;
        }
        if (std::filesystem::is_directory(path, ec)) {
            reason = "a folder, not a script";
            return false;
        }
        file.open(path, std::ios::binary);
        if (!file) {
            reason = std::strerror(errno);
            return false;
        }
    }
    std::istream& in = path == "-" ? std::cin : file;
    text.clear();
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kLongestScript) {
            reason = "longer than " + std::to_string(kLongestScript >> 20) + " MB";
            return false;
        }
    }
    if (in.bad()) {
        reason = "read error";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    files::keepFreedPictureMemory();
    Options options;
    options.assetsDir = files::defaultAssetsFolder(argv[0]);
    if (!parseOptions(argc, argv, options)) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    headless::HeadlessHost host(options.assetsDir);
    host.echoTraceTo(&std::cout);
    host.keepTraceLines(false);
    const std::string assetsProblem = files::assetsFolderProblem(options.assetsDir);
    if (!assetsProblem.empty()) {
        host.record("error", assetsProblem);
        return 2;
    }
    std::error_code ec;
    if (!options.outDir.empty() && !std::filesystem::is_directory(options.outDir, ec)) {
        host.record("error", "no folder \"" + options.outDir + "\" to write screenshots to (--out DIR)");
        return 2;
    }

    std::string text, reason;
    const std::string scriptName = options.script == "-" ? "stdin" : options.script;
    if (!readScript(options.script, text, reason)) {
        host.record("error", "cannot read script \"" + scriptName + "\": " + reason);
        return 2;
    }
    pizza_kitchen_set_short_waits(options.shortWaits ? 1 : 0);
    host.decodePicturesAhead(files::pictureWorkerCount());
    host.launch();
    return headless::runReplayScript(host, text, scriptName, std::cout, options.outDir);
}
