#pragma once
// Engine textures uploaded to the SDL renderer once each, by texture id.

#include <SDL.h>
#include <engine/texture_cache.h>

#include <cstdint>
#include <unordered_map>

namespace sdl_render {

class TextureUploads {
public:
    explicit TextureUploads(SDL_Renderer* target) : target_(target) {}
    ~TextureUploads();
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    // The SDL texture of `texture`, uploaded on first use; null for an empty image.
    SDL_Texture* get(const engine::Texture& texture);

private:
    SDL_Renderer* target_;
    std::unordered_map<std::uint64_t, SDL_Texture*> uploaded_;
};

}  // namespace sdl_render
