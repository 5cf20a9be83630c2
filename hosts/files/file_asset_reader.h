#pragma once
// Reads the game's assets from a folder of files: the one reader of the desktop, headless and web hosts.

#include <engine/host.h>

#include <cstdint>
#include <string>
#include <vector>

namespace files {

// Far above the largest asset (under 1 MB), low enough that a wrong file cannot eat the memory.
constexpr std::uint64_t kLargestAsset = 32u << 20;

class FileAssetReader : public engine::AssetReader {
public:
    explicit FileAssetReader(std::string folder, std::uint64_t largest = kLargestAsset)
        : folder_(std::move(folder)), largest_(largest) {}
    // Reads regular files only, up to the size limit; names must stay inside the folder (no "..", no
    // absolute path, no NUL byte). A folder, pipe, device, missing or unreadable file gets a short reason.
    bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) override;
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::uint64_t largest_;
};

}  // namespace files
