#pragma once
// Where the desktop host sends the game's log lines, errors and open-URL requests.

#include <engine/host.h>

#include <functional>
#include <string>

namespace desktop {

class DesktopServices : public engine::HostServices {
public:
    // Debug and platform log lines go to standard output.
    void debugLog(const std::string& line) override;
    void platformLog(const std::string& priority, const std::string& tag, const std::string& text) override;
    // Errors go to standard error.
    void error(const std::string& sentence) override;
    // A children's game never opens a browser: the request is only written down.
    void openURL(const std::string& text) override;
    void endRequested() override { ended_ = true; }
    bool ended() const { return ended_; }

private:
    bool ended_ = false;
};

}  // namespace desktop
