#pragma once
// Decoded images, loaded once per file through the host's asset reader.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetReader;
class HostServices;

// A decoded image: straight (not premultiplied) RGBA, rows from the top.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t id = 0;
    // True when the file could not be loaded and a visible stand-in is used.
    bool placeholder = false;
};

class TextureCache {
public:
    TextureCache(AssetReader& reader, HostServices& services);
    // The texture of `file`; a failed load logs one error and yields a visible placeholder.
    const Texture* get(const std::string& file);
    // True once `file` has been asked for.
    bool contains(const std::string& file) const;
    std::size_t count() const { return textures_.size(); }

private:
    AssetReader& reader_;
    HostServices& services_;
    std::map<std::string, std::unique_ptr<Texture>> textures_;
    std::uint64_t nextId_ = 1;
};

// Decodes PNG bytes; false with a reason on failure.
bool decodePng(const std::vector<std::uint8_t>& bytes, Texture& out, std::string& error);

}  // namespace engine
