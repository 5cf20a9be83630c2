#pragma once
// Draws upright, stretched pictures straight into an XRGB8888 surface: the pixels SDL's software renderer
// gives for a stretched copy of a texture with linear scaling, with each row's and column's texels and
// weights worked out once, and without the intermediate surfaces SDL stretches into before it blends.

#include <SDL.h>
#include <engine/texture_cache.h>

namespace sdl_render {

// An upright quad as SDL's software renderer copies it: the texels shown and where they go.
struct UprightCopy {
    SDL_Rect source;  // texels, origin top-left
    SDL_Rect placed;  // target pixels, before clipping
};

// True, with `copy` set, when SDL's software renderer would draw the upright quad `corners` (target
// pixels and normalised texture coordinates, as drawTexturedQuad hands them over) of `texture` on `target`
// inside `clip` as a stretched copy that blitStretched gives to the bit. False for a copy at its own size,
// which SDL blits without stretching, a mirrored quad, and one that SDL would stretch only in part because
// it lies inside the surface but crosses the clip.
bool stretchedCopyOf(const SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture,
                     const SDL_Vertex corners[4], UprightCopy& copy);

// Draws `copy` of `texture` into `target` inside `clip`, tinted by `tint` (its alpha is the opacity),
// blended over what is there or, with `additive`, adding light.
void blitStretched(SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture, const UprightCopy& copy,
                   SDL_Color tint, bool additive);

}  // namespace sdl_render
