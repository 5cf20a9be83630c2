/*
 * Turns PNG files into RGBA textures and keeps them by name. get() looks in the map, then in
 * decoded_, then reads the file, trying the dense folder first when density_ is 2 or more. What it
 * obtains, placeholders included, enters through keep(), which adds its bytes to held_, and leaves
 * through drop(), which subtracts them. decodeNextAhead() fills the same map from a queue of
 * names, so that a later get() finds the picture ready.
 */
#include <engine/host.h>
#include <engine/texture_cache.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "png_checks.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
// Expanded inside stb_image.h, outside this namespace, hence the qualified name; it must be
// defined before the include.
#define STBI_MAX_DIMENSIONS engine::kMaxPictureSide
#include <stb_image.h>

namespace engine {

namespace {

constexpr int kPlaceholderSize = 96;
constexpr const char* kOutOfMemory = "not enough memory to decode it";
// Where the dense-screen set keeps its pictures, under the same names.
const std::string kDenseFolder = "@2x/";

// A pink and white checkerboard, so a missing picture is obvious but still tappable.
void fillPlaceholder(Texture& t) {
    t.width = t.height = kPlaceholderSize;
    // Filling with 255 gives opaque white; the loop then recolours red, green and blue in every
    // other 16-texel square and leaves alpha alone.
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
    t.opaque = true;
}

// True when no texel of straight RGBA `rgba` lets anything through.
bool everyTexelOpaque(const std::vector<std::uint8_t>& rgba) {
    // The AND stays 255 only if every alpha is 255: a single 254 turns it into 254 for good.
    std::uint8_t all = 255;
    for (std::size_t at = 3; at < rgba.size(); at += 4) all &= rgba[at];
    return all == 255;
}

// The stand-in of `file`, which could not be loaded.
std::unique_ptr<Texture> placeholderOf(const std::string& file) {
    auto texture = std::make_unique<Texture>();
    texture->name = file;
    fillPlaceholder(*texture);
    return texture;
}

bool decodeChecked(const std::vector<std::uint8_t>& bytes, Texture& out, std::string& error, PictureKind kind) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) {
        error = "not a PNG file";
        return false;
    }
    // The decoder takes the length as an int, so a longer file would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "file too large";
        return false;
    }
    std::vector<std::uint8_t> checked;
    error = pngProblem(bytes, checked, kind);
    if (!error.empty()) return false;
    // An empty `checked` means the original bytes are to be decoded as they are.
    const std::vector<std::uint8_t>& file = checked.empty() ? bytes : checked;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, &channels, STBI_rgb_alpha);
    if (pixels == nullptr) {
        // The decoder gives no reason when its own buffer could not be had.
        const char* reason = stbi_failure_reason();
        error = reason ? reason : kOutOfMemory;
        return false;
    }
    out.width = w;
    out.height = h;
    // Copied because the decoder owns `pixels`, which is released on the next line. The cast comes
    // first so that the product is computed in size_t rather than int.
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    // A file without an alpha channel is opaque by its nature; one with it is opaque if every texel says so.
    out.opaque = channels == 1 || channels == 3 || everyTexelOpaque(out.rgba);
    return true;
}

}  // namespace

bool decodePng(const std::vector<std::uint8_t>& bytes, Texture& out, std::string& error, PictureKind kind) {
    // A picture within its limit may still not fit in what memory is left: that is its error, not a crash.
    try {
        return decodeChecked(bytes, out, error, kind);
    } catch (const std::bad_alloc&) {
        out.rgba = {};
        error = kOutOfMemory;
        return false;
    }
}

std::string overTextureBudget() {
    return "the pictures in memory would take more than " + std::to_string(kTextureBudget >> 20) + " MB";
}

TextureCache::TextureCache(AssetReader& reader, HostServices& services) : reader_(reader), services_(services) {}

// Null on failure, with `reason` for the caller to report; a failed read skips the decode.
std::unique_ptr<Texture> TextureCache::load(const std::string& file, std::string& reason) const {
    auto texture = std::make_unique<Texture>();
    texture->name = file;
    std::vector<std::uint8_t> bytes;
    if (!reader_.read(file, bytes, reason) || !decodePng(bytes, *texture, reason)) return nullptr;
    return texture;
}

// `present` separates a dense picture that does not exist, which is normal, from one that exists
// but cannot be decoded. The texture is named without the folder, so both sets answer to the same
// name.
std::unique_ptr<Texture> TextureCache::loadDense(const std::string& file, std::string& reason, bool& present) const {
    std::vector<std::uint8_t> bytes;
    present = reader_.read(kDenseFolder + file, bytes, reason);
    if (!present) return nullptr;
    auto texture = std::make_unique<Texture>();
    texture->name = file;
    if (!decodePng(bytes, *texture, reason)) return nullptr;
    texture->density = 2.0f;
    return texture;
}

// Never null: a picture that fails to load or fit is kept as a placeholder, so it is reported once
// and not retried on each call until it is dropped.
const Texture* TextureCache::get(const std::string& file) {
    auto found = textures_.find(file);
    if (found != textures_.end()) return found->second.get();
    std::unique_ptr<Texture> texture = decoded_ ? decoded_->take(file, density_) : nullptr;
    if (!texture) texture = loadReportingErrors(file);
    if (!fits(*texture)) {
        services_.error("cannot load image \"" + file + "\": " + overTextureBudget());
        texture = placeholderOf(file);
    }
    return keep(file, std::move(texture));
}

// The name must not be in the map yet: emplace would leave the old texture there and discard this
// one, while held_ would still grow. Each texture gets a fresh id, even when the same file is
// loaded again.
const Texture* TextureCache::keep(const std::string& file, std::unique_ptr<Texture> texture) {
    texture->id = nextId_++;
    held_ += textureBytes(*texture);
    return textures_.emplace(file, std::move(texture)).first->second.get();
}

// Pointers handed out for this texture dangle afterwards. Its id and size are read before the
// erase destroys it, and the returned iterator lets a loop carry on.
std::map<std::string, std::unique_ptr<Texture>>::iterator TextureCache::drop(
    std::map<std::string, std::unique_ptr<Texture>>::iterator it) {
    forgotten_.push_back(it->second->id);
    held_ -= textureBytes(*it->second);
    return textures_.erase(it);
}

// An absent dense picture falls back to the plain one silently, a broken one with an error; only
// when the plain one fails too does the placeholder stand in.
std::unique_ptr<Texture> TextureCache::loadReportingErrors(const std::string& file) const {
    std::string reason;
    std::unique_ptr<Texture> texture;
    if (density_ >= 2.0f) {
        bool present = false;
        texture = loadDense(file, reason, present);
        if (!texture && present) {
            services_.error("cannot load image \"" + kDenseFolder + file + "\": " + reason + "; using \"" + file +
                            "\"");
        }
    }
    if (!texture) texture = load(file, reason);
    if (!texture) {
        services_.error("cannot load image \"" + file + "\": " + reason);
        texture = placeholderOf(file);
    }
    return texture;
}

// A texture already held under this name wins and the new one is discarded. Null means it did not
// fit the budget, where get() would give a placeholder.
const Texture* TextureCache::adopt(const std::string& file, Texture texture) {
    auto found = textures_.find(file);
    if (found != textures_.end()) return found->second.get();
    if (!fits(texture)) return nullptr;
    auto kept = std::make_unique<Texture>(std::move(texture));
    kept->name = file;
    return keep(file, std::move(kept));
}

void TextureCache::forgetExcept(const std::string& prefix, const std::vector<std::string>& keep) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // An empty prefix matches every name, leaving only those listed in `keep`.
        const bool dropped = it->first.compare(0, prefix.size(), prefix) == 0 &&
                             std::find(keep.begin(), keep.end(), it->first) == keep.end();
        if (!dropped) {
            ++it;
            continue;
        }
        it = drop(it);
    }
}

// Compares by address, so `inUse` must hold every texture still referred to. Placeholders go as
// well, which lets a later get() try their files again.
std::size_t TextureCache::keepOnly(const std::set<const Texture*>& inUse) {
    std::size_t freed = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (inUse.count(it->second.get()) != 0) {
            ++it;
        } else {
            it = drop(it);
            ++freed;
        }
    }
    return freed;
}

void TextureCache::decodeAhead(const std::vector<std::string>& files) {
    // The queue is served from its back, so names go in reversed at the front: a, b and then c are
    // stored as c, b, a and taken as a, b, c.
    ahead_.insert(ahead_.begin(), files.rbegin(), files.rend());
}

// Decodes at most one file per call, passing over names already held. True means one was tried,
// even if it failed or did not fit; false means the queue has run out.
bool TextureCache::decodeNextAhead() {
    while (!ahead_.empty()) {
        const std::string file = std::move(ahead_.back());
        ahead_.pop_back();
        if (textures_.count(file) != 0) continue;
        std::unique_ptr<Texture> texture = decodeQuietly(file, density_);
        // One past the budget waits for get(), which says so.
        if (texture && fits(*texture)) keep(file, std::move(texture));
        return true;
    }
    return false;
}

// Reports nothing and returns null on failure, so the error is raised only if get() is asked for
// the file.
std::unique_ptr<Texture> TextureCache::decodeQuietly(const std::string& file, float density) const {
    std::string reason;
    bool densePresent = false;
    std::unique_ptr<Texture> texture = density >= 2.0f ? loadDense(file, reason, densePresent) : nullptr;
    // A dense picture that is there but broken is left to get(), which reports it and falls back.
    if (!texture && !densePresent) texture = load(file, reason);
    return texture;
}

bool TextureCache::contains(const std::string& file) const {
    return textures_.count(file) != 0;
}

}  // namespace engine
