#pragma once
// The debug log, the platform log and error reports, all forwarded to the host.

#include <set>
#include <string>

namespace engine {

class HostServices;

class Log {
public:
    explicit Log(HostServices& services) : services_(services) {}
    // printf-style line of the game's debug log.
    void debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // One platform log line, e.g. ("debug", "main", "pizza_kitchen_start").
    void platform(const std::string& priority, const std::string& tag, const std::string& text);
    // One sentence naming the file or line that failed.
    void error(const std::string& sentence);
    // Like error, but only the first time for `file`: an asset that keeps failing is reported once.
    void errorOnce(const std::string& file, const std::string& sentence);

private:
    static constexpr std::size_t kShortLine = 256;
    HostServices& services_;
    std::set<std::string> reported_;
    // The last debug line, kept so that its buffer serves the next.
    std::string line_;
};

}  // namespace engine
