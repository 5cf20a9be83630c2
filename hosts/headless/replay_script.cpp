#include "hosts/headless/replay_script.h"

#include <engine/c_number.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "hosts/headless/script_text.h"
#include "screens/grownup_settings.h"

namespace headless {

namespace {

// How a command names its finger.
enum class Finger {
    None,      // not a touch
    Numbered,  // finger 0, or the one named by a "#N" suffix: "down#2"
    Second,    // the older spellings "down2", "move2", "up2": finger 1
};

struct CommandRow {
    const char* name;
    ReplayOp op;
    int numbers;             // how many numeric arguments
    bool takesFile = false;  // the rest of the line is a file name
    int durationIndex = -1;  // which number is a duration in seconds, if any
    Finger finger = Finger::None;
    bool takesSetting = false;  // a setting's name and value, checked before anything runs
};

constexpr CommandRow kCommands[] = {
    {"wait", ReplayOp::Wait, 1, false, 0},
    {"down", ReplayOp::Down, 2, false, -1, Finger::Numbered},
    {"move", ReplayOp::Move, 2, false, -1, Finger::Numbered},
    {"up", ReplayOp::Up, 2, false, -1, Finger::Numbered},
    {"cancel", ReplayOp::Cancel, 2, false, -1, Finger::Numbered},
    {"down2", ReplayOp::Down, 2, false, -1, Finger::Second},
    {"move2", ReplayOp::Move, 2, false, -1, Finger::Second},
    {"up2", ReplayOp::Up, 2, false, -1, Finger::Second},
    {"tap", ReplayOp::Tap, 2, false, -1, Finger::Numbered},
    {"drag", ReplayOp::Drag, 5, false, 4, Finger::Numbered},
    {"background", ReplayOp::Background, 0},
    {"foreground", ReplayOp::Foreground, 0},
    {"screenshot", ReplayOp::Screenshot, 0, true},
    {"dump", ReplayOp::Dump, 0},
    {"setting", ReplayOp::Setting, 0, false, -1, Finger::None, true},
};

const CommandRow* findCommand(const std::string& name) {
    for (const CommandRow& row : kCommands) {
        // Whole names are compared, upper and lower case apart, so "down2" does not match the row
        // for "down".
        if (name == row.name) return &row;
    }
    return nullptr;
}

// A number as every script writes it: an optional minus, digits with at most one point, an optional
// exponent. No plus sign, no spaces, no hexadecimal, no inf or nan, whatever the C library would take.
bool isPlainDecimal(const std::string& token) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    const auto skipDigits = [&] {
        const std::size_t first = at;
        while (at < token.size() && isDigit(token[at])) ++at;
        return at - first;
    };
    if (at < token.size() && token[at] == '-') ++at;
    std::size_t digits = skipDigits();
    if (at < token.size() && token[at] == '.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0) return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        if (skipDigits() == 0) return false;
    }
    return at == token.size();
}

bool parseNumber(const std::string& token, double& value) {
    if (!isPlainDecimal(token)) return false;
    char* end = nullptr;
    errno = 0;
    value = engine::readCNumber(token.c_str(), &end);
    // A number too small for a double reads as zero and is refused; one that ends up subnormal is kept.
    const bool underflow = errno == ERANGE && value == 0.0;
    return end == token.c_str() + token.size() && !underflow && std::isfinite(value);
}

// A finger number: decimal digits only, within the range of an int.
bool parseFinger(const std::string& digits, int& finger) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, finger);
    return ec == std::errc() && ptr == end;
}

// A "#" starts a comment at the start of a word; inside one it names a finger ("down#2").
std::string withoutComment(const std::string& line) {
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
        if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') return line.substr(0, at);
    }
    return line;
}

std::string trim(const std::string& s) {
    // The carriage return is in the set so that scripts with Windows line ends parse the same.
    const char* space = " \t\r";
    std::size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// A day of game time is more than any bug report needs; longer would run for hours of real time.
constexpr double kLongestDuration = 24 * 60 * 60;
// And a week in all, however many commands it takes: a script of many long waits would play for days.
constexpr double kLongestPlay = 7 * kLongestDuration;
// Far more than any recording (a finger dragged for hours); each command is kept until the script ends.
constexpr int kMostLines = 1'000'000;
// Far more than any command with the longest file name needs.
constexpr std::size_t kLongestLine = 8192;
// Far enough off the canvas for any test of the edges, and inside float range.
constexpr double kFarthestPoint = 1e12;

// A received script may write only below the folder it is played in.
std::string screenshotFileProblem(const std::string& file) {
    if (file.find('\0') != std::string::npos) return "screenshot file name holds a NUL byte";
    if (file.front() == '/') return "screenshot file " + quotedScriptText(file) + " must be a relative path";
    for (std::size_t start = 0; start <= file.size();) {
        const std::size_t slash = std::min(file.find('/', start), file.size());
        const std::string part = file.substr(start, slash - start);
        if (part == "..") return "screenshot file " + quotedScriptText(file) + " must not leave the folder (\"..\")";
        // A hidden folder (.git, .ssh) holds what a program keeps for itself.
        if (slash < file.size() && part.size() > 1 && part[0] == '.') {
            return "screenshot file " + quotedScriptText(file) + " must not go into a hidden folder (" +
                   quotedScriptText(part) + ")";
        }
        start = slash + 1;
    }
    return "";
}

std::string plural(int n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// A setting's two words, checked now, so a bad one stops the script before anything runs. Escaping leaves
// every good word as it is, and keeps a stranger's bytes off the terminal.
std::string settingLineProblem(const std::vector<std::string>& tokens, ReplayCommand& command) {
    if (tokens.size() != 2) {
        return "setting takes a name and a value, got " + plural(static_cast<int>(tokens.size()), "word");
    }
    const std::string problem = kitchen::settingProblem(escapedScriptText(tokens[0]), escapedScriptText(tokens[1]));
    if (!problem.empty()) return "setting: " + problem;
    command.settingName = tokens[0];
    command.settingValue = tokens[1];
    return "";
}

// Parses one non-empty, comment-free line into `command`; returns an error without the prefix.
std::string parseLine(const std::string& line, ReplayCommand& command) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    const std::size_t hash = name.find('#');
    const CommandRow* row = findCommand(name.substr(0, hash));
    if (!row) return "unknown command " + quotedScriptText(name);
    command.op = row->op;
    if (hash != std::string::npos) {
        if (row->finger != Finger::Numbered) return std::string(row->name) + " takes no finger number";
        if (!parseFinger(name.substr(hash + 1), command.finger)) return "bad finger number " + quotedScriptText(name);
    } else if (row->finger == Finger::Second) {
        command.finger = 1;
    }

    if (row->takesFile) {
        std::string rest;
        std::getline(words, rest);
        command.file = trim(rest);
        if (command.file.empty()) return std::string(row->name) + " needs a file name";
        return screenshotFileProblem(command.file);
    }

    std::vector<std::string> tokens;
    for (std::string token; words >> token;) tokens.push_back(token);
    if (row->takesSetting) return settingLineProblem(tokens, command);
    if (static_cast<int>(tokens.size()) != row->numbers) {
        return std::string(row->name) + " takes " + plural(row->numbers, "argument") + ", got " +
               std::to_string(tokens.size());
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        double value = 0.0;
        const std::string token = quotedScriptText(tokens[i]);
        if (!parseNumber(tokens[i], value)) return "bad number " + token;
        if (static_cast<int>(i) == row->durationIndex) {
            if (value < 0.0) return "negative duration " + token;
            if (value > kLongestDuration) return "duration " + token + " is longer than 24 hours";
        } else if (std::fabs(value) > kFarthestPoint) {
            return "point " + token + " is too far off the canvas";
        }
        command.numbers.push_back(value);
    }
    return "";
}

// The game time a parsed command plays: its duration, if it has one.
double secondsPlayed(const ReplayCommand& command) {
    for (const CommandRow& row : kCommands) {
        if (row.op == command.op && row.durationIndex >= 0) return command.numbers[row.durationIndex];
    }
    return 0.0;
}

}  // namespace

ReplayScript parseReplayScript(const std::string& text, const std::string& scriptName) {
    ReplayScript script;
    int number = 0;
    double played = 0.0;
    // Line by line where the text lies: a copy of it all would double what a long script costs.
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        ++number;
        ReplayCommand command;
        command.line = number;
        std::string error;
        if (end - start > kLongestLine) {
            error = "a line may be at most " + std::to_string(kLongestLine) + " bytes";
        } else {
            const std::string line = trim(withoutComment(text.substr(start, end - start)));
            if (line.empty()) continue;
            error = number > kMostLines ? "a script may have at most " + std::to_string(kMostLines) + " lines"
                                        : parseLine(line, command);
        }
        played += error.empty() ? secondsPlayed(command) : 0.0;
        if (error.empty() && played > kLongestPlay) error = "the script plays more than 7 days of game time";
        if (!error.empty()) {
            script.error = scriptName + ":" + std::to_string(number) + ": " + error;
            script.commands.clear();
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace headless
