#include <engine/host.h>
#include <engine/texture_cache.h>

#include <algorithm>
#include <cstdint>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
// The canvas is 768 x 1024: a bigger picture is a broken file that would ask for gigabytes.
#define STBI_MAX_DIMENSIONS 4096
#include <stb_image.h>

namespace engine {

namespace {

constexpr int kPlaceholderSize = 96;

// A pink and white checkerboard, so a missing picture is obvious but still tappable.
void fillPlaceholder(Texture& t) {
    t.width = t.height = kPlaceholderSize;
    t.rgba.assign(static_cast<std::size_t>(t.width) * t.height * 4, 255);
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x) {
            if (((x / 16) + (y / 16)) % 2 == 0) {
                std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(y) * t.width + x) * 4];
                p[0] = 0xf4;
                p[1] = 0x8f;
                p[2] = 0xb1;
            }
        }
    }
    t.placeholder = true;
}

}  // namespace

// What the decoder would mishandle before it reads a pixel (each found by the fuzzer): a chunk that
// claims more bytes than the file has makes it allocate that much, and an empty first image data
// chunk makes it copy into a buffer it has not made. Null when the chunks are sound.
const char* chunkProblem(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t kIdat[4] = {'I', 'D', 'A', 'T'}, kIend[4] = {'I', 'E', 'N', 'D'};
    bool seenImageData = false;
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::uint32_t length = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
        const auto type = bytes.begin() + static_cast<std::ptrdiff_t>(at + 4);
        if (std::equal(kIend, kIend + 4, type)) return nullptr;
        if (length > bytes.size() - at - 8) return "a chunk runs past the end of the file";
        if (std::equal(kIdat, kIdat + 4, type)) {
            if (length == 0 && !seenImageData) return "empty image data chunk";
            seenImageData = true;
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    return nullptr;
}

bool decodePng(const std::vector<std::uint8_t>& bytes, Texture& out, std::string& error) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) {
        error = "not a PNG file";
        return false;
    }
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "file too large";
        return false;
    }
    if (const char* problem = chunkProblem(bytes)) {
        error = problem;
        return false;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, STBI_rgb_alpha);
    if (pixels == nullptr) {
        error = stbi_failure_reason();
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

TextureCache::TextureCache(AssetReader& reader, HostServices& services) : reader_(reader), services_(services) {}

const Texture* TextureCache::get(const std::string& file) {
    auto found = textures_.find(file);
    if (found != textures_.end()) return found->second.get();

    auto texture = std::make_unique<Texture>();
    texture->name = file;
    texture->id = nextId_++;
    std::vector<std::uint8_t> bytes;
    std::string reason;
    if (!reader_.read(file, bytes, reason) || !decodePng(bytes, *texture, reason)) {
        services_.error("cannot load image \"" + file + "\": " + reason);
        texture->rgba.clear();
        fillPlaceholder(*texture);
    }
    return textures_.emplace(file, std::move(texture)).first->second.get();
}

bool TextureCache::contains(const std::string& file) const {
    return textures_.count(file) != 0;
}

}  // namespace engine
