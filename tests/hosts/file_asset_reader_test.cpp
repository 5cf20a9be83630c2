/*
 * Checks what files::FileAssetReader answers for the different things an asset name can lead to,
 * on a scratch folder of real pipes, links and locked files built afresh for each test. One test
 * runs a table of names against the exact error text, where an empty reason means the read must
 * succeed, and then compares the contents of two good reads. The other sets the size limit one
 * byte under a file's length and then exactly at it.
 */
#include "hosts/files/file_asset_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch assets folder holding one of each kind of thing a name can point at.
class AssetFolder : public ::testing::Test {
protected:
    AssetFolder() {
        fs::remove_all(dir);
        fs::create_directories(dir / "a folder.png");
        std::ofstream(dir / "Pizza (1).png", std::ios::binary) << kPicture;
        std::ofstream(dir / "empty.plist");
        std::ofstream(dir / "locked.png") << "x";
        // With no permission bits the file can still be looked at but an ordinary user cannot open
        // it, which leads to the "cannot open it" answer. Root opens it all the same, so the table
        // asks geteuid() what to expect.
        fs::permissions(dir / "locked.png", fs::perms::none);
        // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the
        // test: its kind has to be found out before it is opened.
        mkfifo((dir / "pipe.mp3").c_str(), 0600);
        // Reading /dev/zero never reaches an end, so the link's target must be refused by its kind
        // and not by what it holds.
        fs::create_symlink("/dev/zero", dir / "zero.png");
        fs::create_symlink("/dev/null", dir / "null.mp3");
        fs::create_symlink("loop.png", dir / "loop.png");
        // This link leads out of the scratch folder and is still expected to read: the name has to
        // stay inside the folder, while links in it are followed.
        fs::create_symlink(fs::path(PK_ASSETS_DIR) / "Oven.png", dir / "linked.png");
    }
    ~AssetFolder() override { fs::remove_all(dir); }

    static constexpr const char* kPicture = "not really a picture";
    // Set before the constructor's body runs, although declared below it. The process id keeps
    // test programs running side by side apart; tests within one process share the path, which is
    // why the constructor clears it first.
    const fs::path dir = fs::temp_directory_path() / ("pk-asset-folder-" + std::to_string(getpid()));
};

TEST_F(AssetFolder, ReadsPlainFilesAndNamesEverythingElse) {
    const std::string in = " in \"" + dir.string() + "\"";
    const struct {
        std::string name;
        std::string reason;  // "" when it reads
    } cases[] = {
        {"Pizza (1).png", ""},
        {"empty.plist", ""},
        {"linked.png", ""},
        {"missing.png", "no such file" + in},
        {"no folder/missing.png", "no such file" + in},
        {"Pizza (1).png/inside.png", "no such file" + in},
        {"a folder.png", "that is a folder" + in + ", not a file"},
        {".", "that is a folder" + in + ", not a file"},
        {"pipe.mp3", "that is a named pipe" + in + ", not a file"},
        {"zero.png", "that is a device" + in + ", not a file"},
        {"null.mp3", "that is a device" + in + ", not a file"},
        {"loop.png", "cannot look at it" + in + ": Too many levels of symbolic links"},
        {"locked.png", geteuid() == 0 ? "" : "cannot open it" + in + ": Permission denied"},
        {"../Pizza (1).png", "asset name leaves the assets folder"},
        {"/etc/hostname", "asset name is an absolute path"},
        {"", "empty asset name"},
    };
    files::FileAssetReader reader(dir.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand, so that the check for an empty buffer below proves a refused read
        // clears what the caller passed in.
        std::vector<std::uint8_t> bytes{1, 2, 3};
        std::string error;
        EXPECT_EQ(reader.read(c.name, bytes, error), c.reason.empty());
        EXPECT_EQ(error, c.reason);
        if (!c.reason.empty()) {
            EXPECT_TRUE(bytes.empty()) << "nothing half-read is left behind";
        }
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(reader.read("Pizza (1).png", bytes, error));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kPicture);
    ASSERT_TRUE(reader.read("linked.png", bytes, error));
    EXPECT_EQ(bytes.size(), fs::file_size(fs::path(PK_ASSETS_DIR) / "Oven.png"));
}

TEST_F(AssetFolder, AFileOverTheSizeLimitIsRefusedUnread) {
    const std::size_t size = std::char_traits<char>::length(kPicture);
    // The picture text is 20 bytes long, so a limit of 19 refuses it and a limit of 20 lets it
    // through: the limit itself is still allowed.
    files::FileAssetReader tight(dir.string(), size - 1), enough(dir.string(), size);
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(tight.read("Pizza (1).png", bytes, error));
    EXPECT_EQ(error,
              "too large (" + std::to_string(size) + " bytes; an asset has at most " + std::to_string(size - 1) + ")");
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(enough.read("Pizza (1).png", bytes, error)) << error;
    EXPECT_EQ(bytes.size(), size);
}

}  // namespace
