#pragma once
// The replay script language: one command a line, parsed before anything runs.

#include <string>
#include <vector>

namespace headless {

enum class ReplayOp { Wait, Down, Move, Up, Cancel, Tap, Drag, Background, Foreground, Screenshot, Dump, Setting };

// One script line, parsed.
struct ReplayCommand {
    ReplayOp op = ReplayOp::Wait;
    std::vector<double> numbers;
    std::string file;  // screenshot only
    // setting only: a grown-up's setting by its name and value ("hint-delay", "20"), as
    // pizza_kitchen_set_setting takes them
    std::string settingName, settingValue;
    int finger = 0;  // touch commands: "down#2" is finger 2, "down2" finger 1
    int line = 0;
};

// A whole script: its commands, or the first error ("replay.txt:3: unknown command "jump"").
struct ReplayScript {
    std::vector<ReplayCommand> commands;
    std::string error;
};

// Parses `text`; `scriptName` prefixes error messages.
ReplayScript parseReplayScript(const std::string& text, const std::string& scriptName);

}  // namespace headless
