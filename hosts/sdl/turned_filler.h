#pragma once
// Fills turned pictures straight into an XRGB8888 surface: the pixels SDL's software renderer gives for
// the quad's two triangles, worked out span by span instead of testing every pixel of their boxes, and
// four pixels at a time.

#include <SDL.h>
#include <engine/texture_cache.h>

namespace sdl_render {

// True when `target` is a surface that fillTurned can draw into.
bool canFillTurned(const SDL_Surface* target);

// Draws the triangles (0, 1, 3) and (1, 2, 3) of the quad `corners` (target pixels and normalised
// texture coordinates) of `texture` into `target` inside `clip`, tinted by `tint` (its alpha is the
// opacity), as SDL_RenderGeometry on a software renderer would: the same covered pixels, texels and
// blending, `additive` adding light.
void fillTurned(SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture, const SDL_Vertex corners[4],
                SDL_Color tint, bool additive);

}  // namespace sdl_render
