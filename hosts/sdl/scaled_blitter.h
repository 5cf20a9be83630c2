#pragma once
// Draws upright pictures at their own size, or stretched across (the ad overlay's veil), straight into an
// XRGB8888 surface: the pixels SDL's software renderer gives for a copy of a texture with linear scaling,
// blended two pixels at a time in 16-bit lanes; a stretched one with each column's texels and weights
// worked out once, and without the surface the size of the whole quad that SDL stretches into before it
// blends.

#include <SDL.h>
#include <engine/texture_cache.h>

namespace sdl_render {

// An upright quad as SDL's software renderer copies it: the texels shown and where they go.
struct UprightCopy {
    SDL_Rect source;  // texels, origin top-left
    SDL_Rect placed;  // target pixels, before clipping
};

// True, with `copy` set, when SDL's software renderer would draw the upright quad `corners` (target
// pixels and normalised texture coordinates, as drawTexturedQuad hands them over) of `texture`, blended
// by `blend`, on `target` inside `clip` as a copy at its own height, stretched across or at its own size,
// which blitUprightCopy gives to the bit. Everything else is left to SDL: a stretch up or down, a mirrored
// quad, and one stretched across inside the surface that crosses the clip, which SDL stretches only in
// part.
bool uprightCopyOf(const SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture,
                   const SDL_Vertex corners[4], SDL_BlendMode blend, UprightCopy& copy);

void blitUprightCopy(SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture, const UprightCopy& copy,
                     SDL_Color tint, bool additive);

}  // namespace sdl_render
