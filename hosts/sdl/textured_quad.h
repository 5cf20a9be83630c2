#pragma once
// One textured quad drawn through SDL_RenderGeometry, the single drawing primitive of this backend.

#include <SDL.h>
#include <engine/canvas_mapping.h>
#include <engine/texture_cache.h>
#include <hosts/sdl/quad_batch.h>
#include <hosts/sdl/texture_uploads.h>

namespace sdl_render {

// The texture rectangle shown, in normalised texture coordinates (v grows downwards).
struct TextureArea {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// On a software renderer, where a turned quad goes straight into the surface it draws on. Our fillers
// read `picture` itself: with `uploads`, it is uploaded only when SDL must draw the quad.
struct SoftwareFill {
    SDL_Surface* surface = nullptr;
    const engine::Texture* picture = nullptr;
    SDL_Rect clip{};
    TextureUploads* uploads = nullptr;
};

// Draws the quad 0..size of a local space (origin bottom-left, y up) mapped to the canvas by
// `localToCanvas`, tinted by `color` (its alpha is the opacity). With `fill`, a quad turned by other
// than whole quarters is filled by our own span filler instead of SDL's triangles, and an upright one
// stretched across only by our own blitter instead of SDL's stretch and blit. With `batch` (an accelerated
// renderer only), a quad SDL would draw as triangles joins the batch, and the batch is sent before
// anything else is drawn. `texture` may be null where `fill` has uploads.
void drawTexturedQuad(SDL_Renderer* target, SDL_Texture* texture, const engine::Affine& localToCanvas,
                      engine::Size size, TextureArea area, engine::Color color, SDL_BlendMode blend,
                      const engine::CanvasMapping& mapping, const SoftwareFill* fill = nullptr,
                      QuadBatch* batch = nullptr);

}  // namespace sdl_render
