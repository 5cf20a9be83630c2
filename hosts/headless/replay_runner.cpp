#include <pizza-kitchen/host/start.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "hosts/headless/replay_script.h"
#include "hosts/headless/script_text.h"

namespace headless {

namespace {

float at(const ReplayCommand& c, int i) {
    return static_cast<float>(c.numbers[i]);
}

// Far more than any game's trace (a full game's is 8 KB), and a limit on the disk a script can fill.
constexpr std::uint64_t kLongestTrace = std::uint64_t{64} << 20;

// False when the command failed (only a screenshot can), after its error line; `dumped` counts the
// bytes of the node trees it printed.
bool runCommand(HeadlessHost& host, const ReplayCommand& c, const std::string& outDir, std::ostream& out,
                std::uint64_t& dumped) {
    switch (c.op) {
        case ReplayOp::Down:
            host.down(at(c, 0), at(c, 1), c.finger);
            break;
        case ReplayOp::Move:
            host.move(at(c, 0), at(c, 1), c.finger);
            break;
        case ReplayOp::Up:
            host.up(at(c, 0), at(c, 1), c.finger);
            break;
        case ReplayOp::Cancel:
            host.cancel(at(c, 0), at(c, 1), c.finger);
            break;
        case ReplayOp::Wait:
            host.wait(c.numbers[0]);
            break;
        case ReplayOp::Tap:
            host.tap(at(c, 0), at(c, 1), c.finger);
            break;
        case ReplayOp::Drag:
            host.drag(at(c, 0), at(c, 1), at(c, 2), at(c, 3), c.numbers[4], c.finger);
            break;
        case ReplayOp::Background:
            host.background();
            break;
        case ReplayOp::Foreground:
            host.foreground();
            break;
        case ReplayOp::Screenshot: {
            std::string error;
            if (!host.screenshot(outDir, c.file, error)) {
                host.record("error", error);
                return false;
            }
            host.record("screenshot", escapedScriptText(c.file));
            break;
        }
        case ReplayOp::Setting:
            // Checked when the script was read.
            pizza_kitchen_set_setting(c.settingName.c_str(), c.settingValue.c_str());
            break;
        case ReplayOp::Dump: {
            host.record("dump", "");
            const std::string tree = host.dump();
            out << tree;
            dumped += tree.size();
            break;
        }
    }
    return true;
}

}  // namespace

int runReplayScript(HeadlessHost& host, const std::string& scriptText, const std::string& scriptName, std::ostream& out,
                    const std::string& outDir) {
    // The echo ends with the run: `out` may not outlive it, and the host may play on.
    struct Echo {
        HeadlessHost& host;
        ~Echo() { host.echoTraceTo(nullptr); }
    } echo{host};
    host.echoTraceTo(&out);
    ReplayScript script = parseReplayScript(scriptText, scriptName);
    if (!script.error.empty()) {
        host.record("error", script.error);
        return 2;
    }
    std::uint64_t dumped = 0;
    for (const ReplayCommand& command : script.commands) {
        if (!runCommand(host, command, outDir, out, dumped)) return 2;
        if (host.echoedBytes() + dumped > kLongestTrace) {
            host.record("error", scriptName + ":" + std::to_string(command.line) + ": the trace passed " +
                                     std::to_string(kLongestTrace >> 20) + " MB; the run stops here");
            return 2;
        }
    }
    out.flush();
    return 0;
}

}  // namespace headless
