#pragma once
// Consecutive quads of one texture and blend mode, sent to the renderer in one SDL_RenderGeometry call:
// on an accelerated renderer each call is a draw of its own, and a burst of small pictures is bound by
// their number, not their pixels.

#include <SDL.h>

#include <vector>

namespace sdl_render {

class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* target) : target_(target) {}

    // Holds the quad `corners` (its triangles 0, 1, 3 and 1, 2, 3) of `texture` blended by `blend`; held
    // quads of another texture or blend mode are sent first.
    void add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex corners[4]);
    // Sends the held quads; whatever is drawn next by other calls lands over them.
    void flush();

private:
    SDL_Renderer* target_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    // Kept between frames, so a steady frame allocates nothing.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace sdl_render
