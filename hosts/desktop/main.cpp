#include <hosts/desktop/desktop_host.h>
#include <hosts/desktop/desktop_options.h>
#include <hosts/desktop/desktop_services.h>
#include <hosts/desktop/replay_recorder.h>
#include <hosts/files/default_assets_folder.h>

#include <cstdio>

int main(int argc, char** argv) {
    desktop::DesktopOptions options;
    std::string error;
    if (!desktop::parseOptions(argc, argv, files::defaultAssetsFolder(argv[0]), options, error)) {
        std::fprintf(stderr, "pizza-kitchen: %s\n", error.c_str());
        return 2;
    }
    if (options.version) {
        std::puts("pizza-kitchen " PK_VERSION);
        return 0;
    }
    if (options.help) {
        std::fputs(desktop::usageText().c_str(), stdout);
        return 0;
    }
    // Opened before the window, so a recording is never lost to a second run by accident, and a file
    // that can never be written stops the start, not the first frame.
    desktop::ReplayRecorder recorder(desktop::printError);
    const std::string refusal =
        options.recordFile.empty() ? "" : recorder.open(options.recordFile, options.overwriteRecording);
    if (!refusal.empty()) {
        std::fprintf(stderr, "pizza-kitchen: %s\n", refusal.c_str());
        return 2;
    }
    return desktop::runDesktopHost(options, recorder);
}
