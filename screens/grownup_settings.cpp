/*
 * Turns setting names and words into values and back, all from the one table kSettings.
 * chooseSetting() finds the row and lets it write to the settings it is given; settingProblem()
 * runs the same path on a scratch copy to get just the message. settingWords() goes the other way
 * by trying each word and seeing which one changes nothing.
 */
#include "screens/grownup_settings.h"

#include <cstddef>

namespace kitchen {

namespace {

// One word a setting accepts and what it sets.
struct ValueRow {
    const char* word;
    void (*choose)(GrownupSettings&);
};

struct SettingRow {
    const char* name;
    // Tried in order; the row whose word matches is the setting's value now.
    ValueRow values[4];
    // Loops must stop here: an on/off setting fills 2 of the 4 slots, and the other two hold null
    // pointers.
    std::size_t valueCount;
};

const SettingRow kSettings[] = {
    {"hint-delay",
     {{"5", [](GrownupSettings& s) { s.hintDelaySeconds = 5.0; }},
      {"10", [](GrownupSettings& s) { s.hintDelaySeconds = 10.0; }},
      {"20", [](GrownupSettings& s) { s.hintDelaySeconds = 20.0; }},
      {"off", [](GrownupSettings& s) { s.hintDelaySeconds = 0.0; }}},
     4},
    {"easy-touch",
     {{"on", [](GrownupSettings& s) { s.easyTouch = true; }}, {"off", [](GrownupSettings& s) { s.easyTouch = false; }}},
     2},
    {"calm-motion",
     {{"on", [](GrownupSettings& s) { s.calmMotion = true; }},
      {"off", [](GrownupSettings& s) { s.calmMotion = false; }}},
     2},
};

// A new field must be compared here too. Otherwise holds() finds that each of its words changes
// nothing, and settingWords() reports the first one whatever the value is.
bool same(const GrownupSettings& a, const GrownupSettings& b) {
    return a.hintDelaySeconds == b.hintDelaySeconds && a.easyTouch == b.easyTouch && a.calmMotion == b.calmMotion;
}

// True when choosing `row` changes nothing: it is its setting's value now.
bool holds(const GrownupSettings& settings, const ValueRow& row) {
    GrownupSettings chosen = settings;
    row.choose(chosen);
    return same(chosen, settings);
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// "5, 10, 20 or off".
std::string choices(const SettingRow& row) {
    std::string out;
    for (std::size_t i = 0; i < row.valueCount; ++i) {
        // The last word gets " or " and those between get a comma, so two words read "on or off".
        if (i > 0) out += i + 1 == row.valueCount ? " or " : ", ";
        out += row.values[i].word;
    }
    return out;
}

}  // namespace

GrownupSettings& grownupSettings() {
    static GrownupSettings chosen;
    return chosen;
}

// Returns an empty string on success, otherwise a message, with the settings left as they were.
// Words must match exactly, case included.
std::string chooseSetting(const std::string& name, const std::string& value, GrownupSettings& settings) {
    for (const SettingRow& setting : kSettings) {
        if (name != setting.name) continue;
        for (std::size_t i = 0; i < setting.valueCount; ++i) {
            if (value != setting.values[i].word) continue;
            setting.values[i].choose(settings);
            return "";
        }
        return name + " takes " + choices(setting) + ", not " + quoted(value);
    }
    std::string known;
    for (const SettingRow& setting : kSettings) known += std::string(known.empty() ? "" : ", ") + setting.name;
    return "unknown setting " + quoted(name) + " (the settings are " + known + ")";
}

std::string settingProblem(const std::string& name, const std::string& value) {
    GrownupSettings scratch;
    return chooseSetting(name, value, scratch);
}

std::vector<std::string> settingWords(const GrownupSettings& settings) {
    std::vector<std::string> words;
    for (const SettingRow& setting : kSettings) {
        for (std::size_t i = 0; i < setting.valueCount; ++i) {
            // With a delay of 10, trying "5" alters the copy and "10" does not, so "hint-delay 10"
            // is listed. A value that no row sets, such as 7, leaves its setting out.
            if (!holds(settings, setting.values[i])) continue;
            words.push_back(std::string(setting.name) + " " + setting.values[i].word);
            break;
        }
    }
    return words;
}

}  // namespace kitchen
