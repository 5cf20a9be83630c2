/*
 * Writes log lines and open-URL requests to standard output and errors to standard error. Standard
 * output is flushed after each line, since it may be buffered in blocks when it goes to a pipe or
 * file.
 */
#include <hosts/desktop/desktop_services.h>

#include <cstdio>

namespace desktop {

void DesktopServices::debugLog(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void DesktopServices::platformLog(const std::string& priority, const std::string& tag, const std::string& text) {
    std::printf("%s %s %s\n", priority.c_str(), tag.c_str(), text.c_str());
    std::fflush(stdout);
}

void DesktopServices::error(const std::string& sentence) {
    std::fprintf(stderr, "error: %s\n", sentence.c_str());
}

void DesktopServices::openURL(const std::string& text) {
    std::printf("open-url: %s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace desktop
