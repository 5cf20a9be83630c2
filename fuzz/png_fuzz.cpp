// Any bytes as a picture file, the way the texture cache decodes an asset.
#include <engine/texture_cache.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    engine::Texture texture;
    std::string error;
    engine::decodePng(bytes, texture, error);
    return 0;
}
