/*
 * Parses the command line, then exits with 2 if it is wrong, prints the help and returns 0, or
 * returns the window host's status.
 */
#include <hosts/desktop/desktop_host.h>
#include <hosts/desktop/desktop_options.h>

#include <cstdio>

int main(int argc, char** argv) {
    desktop::DesktopOptions options;
    std::string error;
    if (!desktop::parseOptions(argc, argv, PK_DEFAULT_ASSETS_DIR, options, error)) {
        std::fprintf(stderr, "pizza-kitchen: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(desktop::usageText().c_str(), stdout);
        return 0;
    }
    return desktop::runDesktopHost(options);
}
