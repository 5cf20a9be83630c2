#pragma once
// Reads the game's assets from a folder on disk.

#include <engine/host.h>

#include <string>

namespace desktop {

class FileAssetReader : public engine::AssetReader {
public:
    explicit FileAssetReader(std::string folder) : folder_(std::move(folder)) {}
    // Names are plain file names inside the folder: "..", absolute paths and NUL bytes are refused.
    bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) override;

private:
    std::string folder_;
};

}  // namespace desktop
