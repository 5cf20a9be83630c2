// The desktop's settings file beside the photos: what it sets, the lines it skips with one error each,
// and a file that is missing or cannot be read.

#include <gtest/gtest.h>

#ifdef PK_HAVE_DESKTOP_PARTS
#include <hosts/desktop/settings_file.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scratch_folder.h"

namespace {

using Words = std::vector<std::string>;
// Also expected after an empty, missing or unreadable file. The lists are compared element by
// element, so the order of the three settings counts too.
const Words kDefaults = {"hint-delay 5", "easy-touch off", "calm-motion off"};

TEST(SettingsFile, SetsWhatItNamesAndSkipsEachBadLineWithOneError) {
    const struct {
        const char* name;
        std::string text;
        Words settings;
        // Each entry starts with the line number, counted from 1. The loop puts the path before
        // it, as that is known only at run time.
        Words errors;  // after "FILE:"
    } cases[] = {
        {"all three",
         "hint-delay 20\neasy-touch on\ncalm-motion on\n",
         {"hint-delay 20", "easy-touch on", "calm-motion on"},
         {}},
        {"comments, blank lines, spaces, CRLF",
         "# for Mia\n\n  hint-delay   off  # she knows\r\ncalm-motion on\r\n",
         {"hint-delay off", "easy-touch off", "calm-motion on"},
         {}},
        {"the last line wins", "easy-touch on\neasy-touch off", kDefaults, {}},
        {"empty", "", kDefaults, {}},
        {"bad lines are skipped, the rest is read",
         "hint-delay 7\nspeed fast\neasy-touch\ncalm-motion on please\nHint-Delay 10\ncalm-motion on\n",
         {"hint-delay 5", "easy-touch off", "calm-motion on"},
         {"1: hint-delay takes 5, 10, 20 or off, not \"7\"",
          "2: unknown setting \"speed\" (the settings are hint-delay, easy-touch, calm-motion)",
          "3: a line holds a setting's name and its value, e.g. \"hint-delay 10\"",
          "4: a line holds a setting's name and its value, e.g. \"hint-delay 10\"",
          "5: unknown setting \"Hint-Delay\" (the settings are hint-delay, easy-touch, calm-motion)"}},
    };
    const std::string path = scratch::path("settings.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Binary mode keeps the "\r\n" of the cases as written. The unnamed stream is destroyed at
        // the end of the statement, so the file is complete and closed before it is read.
        std::ofstream(path, std::ios::binary) << c.text;
        kitchen::GrownupSettings settings;
        const Words errors = desktop::readSettingsFile(path, settings);
        EXPECT_EQ(kitchen::settingWords(settings), c.settings);
        Words expected;
        for (const std::string& e : c.errors) expected.push_back(path + ":" + e);
        EXPECT_EQ(errors, expected);
    }
}

// One settings object goes through all three calls, so the two comparisons with the defaults also
// show that no call changed it.
TEST(SettingsFile, AMissingFileMeansTheDefaultsAndOneThatCannotBeReadOneError) {
    kitchen::GrownupSettings settings;
    EXPECT_TRUE(desktop::readSettingsFile(scratch::path("no-settings.txt"), settings).empty());
    EXPECT_TRUE(desktop::readSettingsFile("", settings).empty()) << "no folder for the photos either";
    EXPECT_EQ(kitchen::settingWords(settings), kDefaults);

    const std::string folder = scratch::path("settings-folder");
    // A folder left by an earlier run is no error here: create_directory then just returns false.
    std::filesystem::create_directory(folder);
    EXPECT_EQ(desktop::readSettingsFile(folder, settings),
              Words{"cannot read the settings file " + folder + ": it is a folder"});
    EXPECT_EQ(kitchen::settingWords(settings), kDefaults);
}

TEST(SettingsFile, LiesBesideThePhotos) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string before = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/data/of/a/parent", 1);
    EXPECT_EQ(desktop::settingsFilePath(), "/data/of/a/parent/pizza-kitchen/settings.txt");
    // An unset variable is unset again and not left empty. The check above is an EXPECT, so this
    // runs even when it fails.
    if (saved) {
        setenv("XDG_DATA_HOME", before.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
#endif
