#pragma once
// One textured quad drawn through SDL_RenderGeometry, the single drawing primitive of this backend.

#include <SDL.h>
#include <hosts/sdl/canvas_mapping.h>

namespace sdl_render {

// The texture rectangle shown, in normalised texture coordinates (v grows downwards).
struct TextureArea {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// Draws the quad 0..size of a local space (origin bottom-left, y up) mapped to the canvas by
// `localToCanvas`, tinted by `color` (its alpha is the opacity).
void drawTexturedQuad(SDL_Renderer* target, SDL_Texture* texture, const engine::Affine& localToCanvas,
                      engine::Size size, TextureArea area, engine::Color color, SDL_BlendMode blend,
                      const CanvasMapping& mapping);

}  // namespace sdl_render
