#include <ostream>
#include <string>

#include "hosts/headless/headless_host.h"
#include "hosts/headless/replay_script.h"

namespace headless {

namespace {

float at(const ReplayCommand& c, int i) {
    return static_cast<float>(c.numbers[i]);
}

// False when the command failed (only a screenshot can), after its error line.
bool runCommand(HeadlessHost& host, const ReplayCommand& c, const std::string& outDir, std::ostream& out) {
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
            if (!host.screenshot(outDir.empty() ? c.file : outDir + "/" + c.file, error)) {
                host.record("error", error);
                return false;
            }
            break;
        }
        case ReplayOp::Dump:
            host.record("dump", "");
            out << host.dump();
            break;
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
    for (const ReplayCommand& command : script.commands) {
        if (!runCommand(host, command, outDir, out)) return 2;
    }
    out.flush();
    return 0;
}

}  // namespace headless
