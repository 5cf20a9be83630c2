/*
 * Passes messages on to the host services, formatting the debug ones first and dropping repeats of
 * an error already reported under the same key.
 */
#include <engine/host.h>
#include <engine/log.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

void Log::debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Reading an argument list uses it up, so the length pass works on a copy and args stays fresh
    // for the second pass.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string line;
    if (length > 0) {
        // The extra char holds the terminator.
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    services_.debugLog(line);
}

void Log::platform(const std::string& priority, const std::string& tag, const std::string& text) {
    services_.platformLog(priority, tag, text);
}

void Log::error(const std::string& sentence) {
    services_.error(sentence);
}

void Log::errorOnce(const std::string& file, const std::string& sentence) {
    if (reported_.insert(file).second) services_.error(sentence);
}

}  // namespace engine
