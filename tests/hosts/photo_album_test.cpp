// The desktop's photo folder and the headless host's shelf: numbered PNGs, the last 24 kept, the
// folder found by the XDG rules, and a missing or strange file named in one line.
#include "hosts/files/photo_album.h"

#include <engine/photo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The photos here are short texts, not PNGs: the album is expected to give back the bytes it was
// handed, whatever they are.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Sets an environment variable for the test's length, or unsets it for nullopt.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string because the pointer from getenv may no longer be
        // good once setenv or unsetenv has run.
        if (const char* old = std::getenv(name)) old_ = old;
        // An empty string sets the variable to nothing, which is a different case from unsetting
        // it; the folder rules below are tested with both.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name has to outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class PhotoFolderTest : public ::testing::Test {
protected:
    PhotoFolderTest() { fs::remove_all(dir); }
    ~PhotoFolderTest() override { fs::remove_all(dir); }
    // Must stay declared before folder, whose starting value is built from it. The album lies two
    // levels below, and neither level exists at first, so the first add has to make them all.
    const fs::path dir = fs::temp_directory_path() / ("pk-photos-" + std::to_string(getpid()));
    files::PhotoFolder folder{dir / "pizza-kitchen" / "photos"};
};

TEST_F(PhotoFolderTest, KeepsTheLast24InOrderAndDropsTheOldest) {
    std::string error;
    EXPECT_TRUE(folder.names().empty()) << "a folder that is not there holds no photos";
    // Thirty photos with room for 24 drop the first six, so the names left run from 7 to 30.
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(folder.add(bytesOf("photo " + std::to_string(i)), error), files::photoName(i)) << error;
    }
    const std::vector<std::string> names = folder.names();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(engine::kPhotosKept));
    EXPECT_EQ(names.front(), "pizza-000007");
    EXPECT_EQ(names.back(), "pizza-000030");
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(folder.read("pizza-000030", png, error)) << error;
    EXPECT_EQ(png, bytesOf("photo 30"));
    EXPECT_FALSE(fs::exists(folder.folder() / "pizza-000006.png"));
    EXPECT_FALSE(fs::exists(folder.folder() / "pizza-000031.png.part")) << "no half-written file stays";
}

// The next number comes from the largest of the album's own names; files that only look like them
// are not counted and stay as they are, and nothing already there is ever replaced.
TEST_F(PhotoFolderTest, NumbersGoOnFromTheLargestOwnNameAndNothingIsReplaced) {
    // An own name has at least six digits, at most 18, and no padding beyond six. So "pizza-12" is
    // too short, "pizza-0000050" has a zero too many and the 1 with 18 zeros has 19 digits; in
    // that row only 3 counts and the new photo gets 4. A dangling link is not listed as a photo,
    // but its number is taken: with a link at 5 the new photo gets 6.
    const struct {
        std::vector<std::string> files;  // a name ending in "@" is a dangling symbolic link
        std::string added;               // "" when no photo can be kept
        std::vector<std::string> names;
    } cases[] = {
        {{"pizza-000041.png", "notes.txt", "pizza-12.png"}, "pizza-000042", {"pizza-000041", "pizza-000042"}},
        // By number, not by text: "pizza-1000000" sorts before "pizza-999999" as a string.
        {{"pizza-999999.png", "pizza-000007.png"}, "pizza-1000000", {"pizza-000007", "pizza-999999", "pizza-1000000"}},
        {{"pizza-0000050.png", "pizza-000003.png", "pizza-1000000000000000000.png"},
         "pizza-000004",
         {"pizza-000003", "pizza-000004"}},
        {{"pizza-000004.png", "pizza-000005.png@"}, "pizza-000006", {"pizza-000004", "pizza-000006"}},
        // The longest name there is: nothing comes after it, and it stays.
        {{"pizza-999999999999999999.png"}, "", {"pizza-999999999999999999"}},
    };
    for (const auto& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(folder.folder());
        for (const std::string& file : c.files) {
            if (file.back() == '@') {
                // The target does not exist, so a check that follows links would call this number
                // free, and a plain write would go through the link and create elsewhere.png. The
                // checks after the add look for exactly that.
                fs::create_symlink(dir / "elsewhere.png", folder.folder() / file.substr(0, file.size() - 1));
            } else {
                // Each file holds its own name, so the loop below can tell an untouched file from
                // a replaced one.
                std::ofstream(folder.folder() / file) << file;
            }
        }
        std::string error;
        EXPECT_EQ(folder.add(bytesOf("new"), error), c.added) << c.files.front();
        if (c.added.empty()) {
            EXPECT_NE(error.find("no number is left"), std::string::npos) << error;
        }
        EXPECT_EQ(folder.names(), c.names) << c.files.front();
        for (const std::string& file : c.files) {
            if (file.back() == '@') {
                // is_symlink looks at the link itself, where exists would follow it and report
                // nothing there.
                EXPECT_TRUE(fs::is_symlink(folder.folder() / file.substr(0, file.size() - 1))) << file;
                EXPECT_FALSE(fs::exists(dir / "elsewhere.png")) << "written through " << file;
                continue;
            }
            std::ifstream in(folder.folder() / file);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), file) << "replaced " << file;
        }
    }
}

TEST_F(PhotoFolderTest, AMissingOrWrongPhotoIsNamedInOneLine) {
    std::vector<std::uint8_t> png;
    std::string error;
    EXPECT_FALSE(folder.read("pizza-000003", png, error));
    EXPECT_NE(error.find("pizza-000003.png"), std::string::npos) << error;
    EXPECT_FALSE(folder.read("../../etc/passwd", png, error)) << "only photos' names are read";
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(PhotoFolderTest, AFolderThatCannotBeMadeIsNamed) {
    // A plain file in the parent's place makes creating the folder fail for root as well, which
    // taking away permissions would not.
    std::ofstream(dir.string()) << "a file where the folder should be";
    std::string error;
    // An empty name is how add reports failure; the reason is in the error text.
    EXPECT_EQ(folder.add(bytesOf("x"), error), "");
    EXPECT_NE(error.find("cannot make the photo folder"), std::string::npos) << error;
    fs::remove(dir);
}

TEST(PhotoShelf, KeepsTheLast24InMemory) {
    files::PhotoShelf shelf;
    // One photo more than the shelf holds: the first is dropped and the others keep their numbers,
    // so the names start at 2 and do not move down to 1.
    for (int i = 1; i <= 25; ++i) shelf.add(bytesOf(std::to_string(i)));
    const std::vector<std::string> names = shelf.names();
    ASSERT_EQ(names.size(), 24u);
    EXPECT_EQ(names.front(), "pizza-000002");
    std::vector<std::uint8_t> png;
    std::string error;
    EXPECT_FALSE(shelf.read("pizza-000001", png, error));
    ASSERT_TRUE(shelf.read("pizza-000025", png, error));
    EXPECT_EQ(png, bytesOf("25"));
}

TEST(PhotoFolderPlace, FollowsTheXdgRules) {
    // An empty or relative XDG_DATA_HOME counts as unset and gives way to HOME, which has to be an
    // absolute path too. When neither will do, the answer is an empty path and not a folder
    // relative to wherever the program was started.
    const struct {
        std::optional<std::string> dataHome, home;
        std::string folder;
    } cases[] = {
        {"/data", "/home/kid", "/data/pizza-kitchen/photos"},
        {std::nullopt, "/home/kid", "/home/kid/.local/share/pizza-kitchen/photos"},
        {"", "/home/kid", "/home/kid/.local/share/pizza-kitchen/photos"},
        {"relative/data", "/home/kid", "/home/kid/.local/share/pizza-kitchen/photos"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, "kid", ""},
        {"relative/data", "", ""},
    };
    for (const auto& c : cases) {
        // Both variables are set or unset for each row, so the environment of whoever runs the
        // test has no say, and both are put back before the next row begins.
        ScopedEnv data("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(files::photoFolder().string(), c.folder)
            << c.dataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

}  // namespace
