// The desktop's photo folder and the headless host's shelf: numbered PNGs, the last 24 kept, the
// folder found by the XDG rules, and a missing or strange file named in one line.
#include "hosts/files/photo_album.h"

#include <engine/photo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Sets an environment variable for the test's length, or unsets it for nullopt.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class PhotoFolderTest : public ::testing::Test {
protected:
    PhotoFolderTest() { fs::remove_all(dir); }
    ~PhotoFolderTest() override { fs::remove_all(dir); }
    const fs::path dir = fs::temp_directory_path() / ("pk-photos-" + std::to_string(getpid()));
    files::PhotoFolder folder{dir / "pizza-kitchen" / "photos"};
};

TEST_F(PhotoFolderTest, KeepsTheLast24InOrderAndDropsTheOldest) {
    std::string error;
    EXPECT_TRUE(folder.names().empty()) << "a folder that is not there holds no photos";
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

TEST_F(PhotoFolderTest, NumbersGoOnFromTheNewestLeftAndOtherFilesAreLeftAlone) {
    fs::create_directories(folder.folder());
    std::ofstream(folder.folder() / "pizza-000041.png") << "old";
    std::ofstream(folder.folder() / "notes.txt") << "mine";
    std::ofstream(folder.folder() / "pizza-12.png") << "not ours";
    std::string error;
    EXPECT_EQ(folder.add(bytesOf("new"), error), "pizza-000042");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"pizza-000041", "pizza-000042"}));
    EXPECT_TRUE(fs::exists(folder.folder() / "notes.txt"));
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
    std::ofstream(dir.string()) << "a file where the folder should be";
    std::string error;
    EXPECT_EQ(folder.add(bytesOf("x"), error), "");
    EXPECT_NE(error.find("cannot make the photo folder"), std::string::npos) << error;
    fs::remove(dir);
}

TEST(PhotoShelf, KeepsTheLast24InMemory) {
    files::PhotoShelf shelf;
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
    const struct {
        std::optional<std::string> dataHome, home;
        std::string folder;
    } cases[] = {
        {"/data", "/home/kid", "/data/pizza-kitchen/photos"},
        {std::nullopt, "/home/kid", "/home/kid/.local/share/pizza-kitchen/photos"},
        {"", "/home/kid", "/home/kid/.local/share/pizza-kitchen/photos"},
        {"relative/data", "/home/kid", "/home/kid/.local/share/pizza-kitchen/photos"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        ScopedEnv data("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(files::photoFolder().string(), c.folder) << c.dataHome.value_or("(unset)");
    }
}

}  // namespace
