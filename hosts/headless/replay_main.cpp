// pizza-replay [--assets DIR] [SCRIPT|-]: runs the game on the virtual clock from a script.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "hosts/headless/headless_host.h"

namespace {

constexpr const char* kUsage = "usage: pizza-replay [--assets DIR] [SCRIPT|-]";

// Without arguments the default assets are used and the script comes from standard input.
struct Options {
    std::string assetsDir = PK_DEFAULT_ASSETS_DIR;
    std::string script = "-";
};

bool parseOptions(int argc, char** argv, Options& options) {
    bool haveScript = false;
    for (int i = 1; i < argc; ++i) {
        // Accepted before or after the script name; when repeated, the last directory wins.
        if (std::strcmp(argv[i], "--assets") == 0) {
            if (i + 1 == argc) return false;
            options.assetsDir = argv[++i];
        } else if (haveScript || (argv[i][0] == '-' && argv[i][1] != '\0')) {
            // Reached by a second script name or an unknown option. A lone "-" gets past, because
            // its second character is the terminator.
            return false;
        } else {
            options.script = argv[i];
            haveScript = true;
        }
    }
    return true;
}

// Reads the script at `path` ("-" is standard input); false with a reason on failure.
bool readScript(const std::string& path, std::string& text, std::string& reason) {
    std::ostringstream content;
    if (path == "-") {
        content << std::cin.rdbuf();
    } else {
        std::error_code ec;
        // On some systems a directory can be opened as a stream, so anything but a regular file is
        // turned away first.
        if (!std::filesystem::is_regular_file(path, ec)) {
            reason = "no such file";
            return false;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            reason = std::strerror(errno);
            return false;
        }
        // An empty file sets the fail state of content, but str() still gives the empty text, so
        // it counts as a script without commands.
        content << in.rdbuf();
    }
    text = content.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    headless::HeadlessHost host(options.assetsDir);
    // Set before the script is read, so that a read error is printed too.
    host.echoTraceTo(&std::cout);

    std::string text, reason;
    const std::string scriptName = options.script == "-" ? "stdin" : options.script;
    // Read before launch(), so an unreadable script ends the program without starting the game.
    if (!readScript(options.script, text, reason)) {
        host.record("error", "cannot read script \"" + scriptName + "\": " + reason);
        return 2;
    }
    // runReplayScript() does not launch the game itself.
    host.launch();
    return headless::runReplayScript(host, text, scriptName, std::cout);
}
