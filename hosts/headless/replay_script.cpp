/*
 * Reads a replay script and plays it on a HeadlessHost. parseReplayScript() checks the whole text
 * first, so a mistake in the last line stops the run before any command has acted; runCommand()
 * then carries the commands out in order. kCommands says how many numbers a command takes and the
 * parser enforces it, which lets runCommand() index them unchecked. A new command needs a row
 * there and a case in runCommand(), and a touch command a row in kTouches as well.
 */
#include "hosts/headless/replay_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "hosts/headless/headless_host.h"

namespace headless {

namespace {

struct CommandRow {
    const char* name;
    ReplayOp op;
    int numbers;             // how many numeric arguments
    bool takesFile = false;  // the rest of the line is a file name
    int durationIndex = -1;  // which number is a duration in seconds, if any
};

// durationIndex counts from zero, so the 4 of drag is its fifth number, after the two points. It
// has to stay below the row's count of numbers, because parseLine() uses it as an index.
constexpr CommandRow kCommands[] = {
    {"wait", ReplayOp::Wait, 1, false, 0},
    {"down", ReplayOp::Down, 2},
    {"move", ReplayOp::Move, 2},
    {"up", ReplayOp::Up, 2},
    {"down2", ReplayOp::Down2, 2},
    {"move2", ReplayOp::Move2, 2},
    {"up2", ReplayOp::Up2, 2},
    {"tap", ReplayOp::Tap, 2},
    {"drag", ReplayOp::Drag, 5, false, 4},
    {"background", ReplayOp::Background, 0},
    {"foreground", ReplayOp::Foreground, 0},
    {"screenshot", ReplayOp::Screenshot, 0, true},
    {"dump", ReplayOp::Dump, 0},
};

const CommandRow* findCommand(const std::string& name) {
    for (const CommandRow& row : kCommands) {
        // Whole names are compared, upper and lower case apart, so "down2" does not match the row
        // for "down".
        if (name == row.name) return &row;
    }
    return nullptr;
}

bool parseNumber(const std::string& token, double& value) {
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    // from_chars stops at the first character it cannot use: "1.5s" yields 1.5 but leaves ptr
    // short of the end and is refused. It also reads "inf" and "nan", which isfinite() turns away.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

std::string trim(const std::string& s) {
    // The carriage return is in the set so that scripts with Windows line ends parse the same.
    const char* space = " \t\r";
    std::size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

std::string plural(int n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// Parses one non-empty, comment-free line into `command`; returns an error without the prefix.
std::string parseLine(const std::string& line, ReplayCommand& command) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    const CommandRow* row = findCommand(name);
    if (!row) return "unknown command \"" + name + "\"";
    command.op = row->op;

    if (row->takesFile) {
        std::string rest;
        // The rest of the line is taken whole, so a file name may contain spaces, but not a '#',
        // which has already been cut off as a comment.
        std::getline(words, rest);
        command.file = trim(rest);
        if (command.file.empty()) return std::string(row->name) + " needs a file name";
        return "";
    }

    std::vector<std::string> tokens;
    for (std::string token; words >> token;) tokens.push_back(token);
    // Once this holds and the tokens parse, numbers has exactly the count from the table.
    if (static_cast<int>(tokens.size()) != row->numbers) {
        return std::string(row->name) + " takes " + plural(row->numbers, "argument") + ", got " +
               std::to_string(tokens.size());
    }
    for (const std::string& token : tokens) {
        double value = 0.0;
        if (!parseNumber(token, value)) return "bad number \"" + token + "\"";
        command.numbers.push_back(value);
    }
    // A negative duration would become a negative frame count and quietly run no frames, so it is
    // refused here. Rows without a duration hold -1 and skip the test.
    if (row->durationIndex >= 0 && command.numbers[row->durationIndex] < 0.0) {
        return "negative duration \"" + tokens[row->durationIndex] + "\"";
    }
    return "";
}

}  // namespace

ReplayScript parseReplayScript(const std::string& text, const std::string& scriptName) {
    ReplayScript script;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so the number in an error is the one an editor shows.
        ++number;
        // Without a '#' find() gives npos, and substr() then keeps the whole line.
        line = trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        ReplayCommand command;
        command.line = number;
        std::string error = parseLine(line, command);
        if (!error.empty()) {
            script.error = scriptName + ":" + std::to_string(number) + ": " + error;
            // Drops the commands parsed before the bad line, so a failed script has nothing to
            // run.
            script.commands.clear();
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

namespace {

// Finger and phase of the single-touch commands.
struct TouchRow {
    ReplayOp op;
    // Default arguments do not apply through a member pointer, so the finger is always passed.
    void (HeadlessHost::*deliver)(float, float, int);
    int finger;
};

constexpr TouchRow kTouches[] = {
    {ReplayOp::Down, &HeadlessHost::down, 0},  {ReplayOp::Move, &HeadlessHost::move, 0},
    {ReplayOp::Up, &HeadlessHost::up, 0},      {ReplayOp::Down2, &HeadlessHost::down, 1},
    {ReplayOp::Move2, &HeadlessHost::move, 1}, {ReplayOp::Up2, &HeadlessHost::up, 1},
};

float at(const ReplayCommand& c, int i) {
    // Positions are narrowed to float here; durations stay double and do not pass through.
    return static_cast<float>(c.numbers[i]);
}

void deliverTouch(HeadlessHost& host, const ReplayCommand& c) {
    for (const TouchRow& row : kTouches) {
        // The ops in the table are distinct, so at most one row fires.
        if (row.op == c.op) (host.*row.deliver)(at(c, 0), at(c, 1), row.finger);
    }
}

void runCommand(HeadlessHost& host, const ReplayCommand& c, std::ostream& out) {
    switch (c.op) {
        case ReplayOp::Down:
        case ReplayOp::Move:
        case ReplayOp::Up:
        case ReplayOp::Down2:
        case ReplayOp::Move2:
        case ReplayOp::Up2:
            deliverTouch(host, c);
            break;
        case ReplayOp::Wait:
            host.wait(c.numbers[0]);
            break;
        case ReplayOp::Tap:
            host.tap(at(c, 0), at(c, 1));
            break;
        case ReplayOp::Drag:
            host.drag(at(c, 0), at(c, 1), at(c, 2), at(c, 3), c.numbers[4]);
            break;
        case ReplayOp::Background:
            host.background();
            break;
        case ReplayOp::Foreground:
            host.foreground();
            break;
        case ReplayOp::Screenshot: {
            std::string error;
            // A failed screenshot becomes a trace line; the script goes on and the exit status
            // stays 0.
            if (!host.screenshot(c.file, error)) host.record("error", error);
            break;
        }
        case ReplayOp::Dump:
            // The heading goes out through the host's echo and the tree straight to out, so the
            // two must be the same stream for the tree to follow its heading; runReplayScript()
            // sees to that. The tree itself is not kept in the trace.
            host.record("dump", "");
            out << host.dump();
            break;
    }
}

}  // namespace

int runReplayScript(HeadlessHost& host, const std::string& scriptText, const std::string& scriptName,
                    std::ostream& out) {
    // Set before parsing, so that a script error is printed as well. The host keeps this pointer
    // after the return, so out has to outlive later recording or be replaced through
    // echoTraceTo().
    host.echoTraceTo(&out);
    ReplayScript script = parseReplayScript(scriptText, scriptName);
    if (!script.error.empty()) {
        host.record("error", script.error);
        return 2;
    }
    for (const ReplayCommand& command : script.commands) runCommand(host, command, out);
    out.flush();
    return 0;
}

}  // namespace headless
