#pragma once
// Engine textures uploaded to the SDL renderer once each, by texture id.

#include <SDL.h>
#include <engine/texture_cache.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sdl_render {

class TextureUploads {
public:
    explicit TextureUploads(SDL_Renderer* target);
    ~TextureUploads();
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    // True when `texture` holds all its pixels, as an upload needs.
    static bool hasPixels(const engine::Texture& texture);
    // The SDL texture of `texture`, uploaded on first use; null for an empty image.
    SDL_Texture* get(const engine::Texture& texture);
    // Lets the uploads of textures the cache dropped go.
    void release(const std::vector<std::uint64_t>& ids);
    // Lets go the uploads of every texture but those of `ids`.
    void keepOnly(const std::vector<std::uint64_t>& ids);
    // Destroys every upload (on a memory warning); what is drawn next is uploaded again.
    void clear();

private:
    SDL_Renderer* target_;
    bool software_;
    std::unordered_map<std::uint64_t, SDL_Texture*> uploaded_;
};

}  // namespace sdl_render
