/*
 * Keeps a map from texture ids to SDL textures that the object owns: the first request for an id
 * fills its entry, in a layout chosen by whether the picture is opaque, and the entry stays until
 * its id is released, left out of a keep list, or everything is cleared. The renderer must outlive
 * the object, whose destructor still destroys textures made with it.
 */
#include <hosts/sdl/texture_uploads.h>

#include <algorithm>
#include <cstdint>

namespace sdl_render {

namespace {

SDL_Texture* uploadWithAlpha(SDL_Renderer* target, const engine::Texture& texture) {
    SDL_Texture* uploaded =
        SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height);
    if (uploaded) SDL_UpdateTexture(uploaded, nullptr, texture.rgba.data(), texture.width * 4);
    return uploaded;
}

// An opaque picture is kept in the layout of the surfaces the software renderer draws on (XRGB8888), so
// that its copy there is a copy of rows, with nothing to convert. A software renderer's texture is a
// surface in memory that a lock hands out: the picture is converted straight into it.
SDL_Texture* uploadOpaque(SDL_Renderer* target, const engine::Texture& texture, bool software) {
    SDL_Texture* uploaded = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGB888,
                                              software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                              texture.width, texture.height);
    if (!uploaded) return nullptr;
    const int pitch = texture.width * 4;
    void* locked = nullptr;
    int lockedPitch = 0;
    // Locking needs the streaming access chosen above. If the lock fails, the buffer below takes
    // over, since SDL_UpdateTexture accepts a streaming texture too.
    if (software && SDL_LockTexture(uploaded, nullptr, &locked, &lockedPitch) == 0) {
        SDL_ConvertPixels(texture.width, texture.height, SDL_PIXELFORMAT_RGBA32, texture.rgba.data(), pitch,
                          SDL_PIXELFORMAT_RGB888, locked, lockedPitch);
        SDL_UnlockTexture(uploaded);
        return uploaded;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * texture.height);
    SDL_ConvertPixels(texture.width, texture.height, SDL_PIXELFORMAT_RGBA32, texture.rgba.data(), pitch,
                      SDL_PIXELFORMAT_RGB888, pixels.data(), pitch);
    SDL_UpdateTexture(uploaded, nullptr, pixels.data(), pitch);
    return uploaded;
}

bool isSoftware(SDL_Renderer* target) {
    // A failed query counts as not software, which selects the static texture and the buffer.
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

TextureUploads::TextureUploads(SDL_Renderer* target) : target_(target), software_(isSoftware(target)) {}

TextureUploads::~TextureUploads() {
    clear();
}

void TextureUploads::clear() {
    for (auto& entry : uploaded_) SDL_DestroyTexture(entry.second);
    uploaded_.clear();
}

bool TextureUploads::hasPixels(const engine::Texture& texture) {
    // The sizes are tested first because a negative one would turn huge as a size_t. A 2 by 3
    // picture needs 2 * 3 * 4 = 24 bytes; extra bytes are accepted.
    return texture.width > 0 && texture.height > 0 &&
           texture.rgba.size() >= static_cast<std::size_t>(texture.width) * texture.height * 4;
}

SDL_Texture* TextureUploads::get(const engine::Texture& texture) {
    // The id alone decides: pixels changed under the same id are not uploaded again while its
    // entry stands.
    auto found = uploaded_.find(texture.id);
    if (found != uploaded_.end()) return found->second;
    SDL_Texture* uploaded = nullptr;
    if (hasPixels(texture)) {
        uploaded = texture.opaque ? uploadOpaque(target_, texture, software_) : uploadWithAlpha(target_, texture);
        if (uploaded) SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    }
    // A null is stored as well, so an empty picture or a failed upload is not tried again until
    // its entry goes.
    uploaded_.emplace(texture.id, uploaded);
    return uploaded;
}

void TextureUploads::release(const std::vector<std::uint64_t>& ids) {
    for (std::uint64_t id : ids) {
        auto found = uploaded_.find(id);
        // An id never requested has no entry, nor has one listed twice by its second turn.
        if (found == uploaded_.end()) continue;
        if (found->second) SDL_DestroyTexture(found->second);
        uploaded_.erase(found);
    }
}

void TextureUploads::keepOnly(const std::vector<std::uint64_t>& ids) {
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        if (std::find(ids.begin(), ids.end(), it->first) != ids.end()) {
            ++it;
            continue;
        }
        if (it->second) SDL_DestroyTexture(it->second);
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = uploaded_.erase(it);
    }
}

}  // namespace sdl_render
