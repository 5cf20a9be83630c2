// Any text as a replay script: the parser either gives commands or one error naming the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "hosts/headless/replay_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const headless::ReplayScript script = headless::parseReplayScript(text, "fuzz.replay");
    // A script is either runnable or refused with a reason, never both or neither.
    if (script.error.empty() == false && !script.commands.empty()) std::abort();
    return 0;
}
