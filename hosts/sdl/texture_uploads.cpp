#include <hosts/sdl/texture_uploads.h>

namespace sdl_render {

TextureUploads::~TextureUploads() {
    clear();
}

void TextureUploads::clear() {
    for (auto& entry : uploaded_) SDL_DestroyTexture(entry.second);
    uploaded_.clear();
}

SDL_Texture* TextureUploads::get(const engine::Texture& texture) {
    auto found = uploaded_.find(texture.id);
    if (found != uploaded_.end()) return found->second;
    SDL_Texture* uploaded = nullptr;
    const std::size_t expected = static_cast<std::size_t>(texture.width) * texture.height * 4;
    if (texture.width > 0 && texture.height > 0 && texture.rgba.size() >= expected) {
        uploaded =
            SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height);
        if (uploaded) {
            SDL_UpdateTexture(uploaded, nullptr, texture.rgba.data(), texture.width * 4);
            SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
        }
    }
    uploaded_.emplace(texture.id, uploaded);
    return uploaded;
}

void TextureUploads::release(const std::vector<std::uint64_t>& ids) {
    for (std::uint64_t id : ids) {
        auto found = uploaded_.find(id);
        if (found == uploaded_.end()) continue;
        if (found->second) SDL_DestroyTexture(found->second);
        uploaded_.erase(found);
    }
}

}  // namespace sdl_render
