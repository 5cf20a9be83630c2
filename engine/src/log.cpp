/*
 * Formats debug lines and hands them, with platform lines and errors, to the host services,
 * reporting repeated errors once per key.
 */
#include <engine/host.h>
#include <engine/log.h>

#include <cstdarg>
#include <cstdio>

namespace engine {

void Log::debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The first formatting pass uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    // Most lines fit the stack buffer and are formatted once; a longer one is formatted again in full.
    char shortLine[kShortLine];
    const int length = std::vsnprintf(shortLine, sizeof shortLine, format, args);
    va_end(args);
    if (length <= 0) {
        line_.clear();
    } else if (static_cast<std::size_t>(length) < sizeof shortLine) {
        line_.assign(shortLine, static_cast<std::size_t>(length));
    } else {
        line_.resize(static_cast<std::size_t>(length));
        // The extra byte is the string's own terminator slot, which vsnprintf fills with zero.
        std::vsnprintf(line_.data(), line_.size() + 1, format, again);
    }
    va_end(again);
    services_.debugLog(line_);
}

void Log::platform(const std::string& priority, const std::string& tag, const std::string& text) {
    services_.platformLog(priority, tag, text);
}

void Log::error(const std::string& sentence) {
    services_.error(sentence);
}

// The key alone decides: a different sentence under a reported key is dropped.
void Log::errorOnce(const std::string& file, const std::string& sentence) {
    if (reported_.insert(file).second) services_.error(sentence);
}

}  // namespace engine
