#pragma once
// The child's kept photos: numbered PNGs ("pizza-000007"), the last 24 kept, the oldest dropped.
// The desktop keeps them in a folder of its user's data; the headless host keeps them in memory.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace files {

// The number a photo's name carries, or 0 when `name` is not a photo's name.
std::uint64_t photoNumber(const std::string& name);
// The name of the photo numbered `number`.
std::string photoName(std::uint64_t number);

// Where the desktop keeps the photos, by the XDG rules: $XDG_DATA_HOME/pizza-kitchen/photos, else
// ~/.local/share/pizza-kitchen/photos; empty when neither variable holds an absolute path.
std::filesystem::path photoFolder();

// Photos kept in memory, for a host that writes nothing (the virtual clock, tests).
class PhotoShelf {
public:
    // Keeps `png` as the next photo and drops the oldest past the last 24; returns its name.
    std::string add(std::vector<std::uint8_t> png);
    // Gives the kept photo `name` its bytes (a photo may be named before its file is made).
    void fill(const std::string& name, std::vector<std::uint8_t> png);
    // Oldest first.
    std::vector<std::string> names() const;
    bool read(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) const;

private:
    std::map<std::uint64_t, std::vector<std::uint8_t>> photos_;
    std::uint64_t last_ = 0;
};

// Photos kept as files "NAME.png" in one folder; other files there are left alone.
class PhotoFolder {
public:
    explicit PhotoFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // Writes `png` as the next photo (made with its parent folders) and deletes the oldest past the
    // last 24; returns its name, or "" with a one-line reason in `error`.
    std::string add(const std::vector<std::uint8_t>& png, std::string& error);
    // The same in two steps, so a photo is named at once and written later: the name the next photo
    // takes (its folder made), or "" with a reason; then the photo of that name written.
    std::string nextName(std::string& error) const;
    bool write(const std::string& name, const std::vector<std::uint8_t>& png, std::string& error) const;
    // Oldest first; a folder that is not there holds none.
    std::vector<std::string> names() const;
    bool read(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace files
