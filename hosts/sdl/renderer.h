#pragma once
// Draws the engine's draw lists with an SDL_Renderer: a window's accelerated renderer or a software one.

#include <SDL.h>
#include <engine/canvas_mapping.h>
#include <engine/draw_list.h>
#include <engine/host.h>
#include <hosts/sdl/mask_compositor.h>
#include <hosts/sdl/quad_batch.h>
#include <hosts/sdl/text_cache.h>
#include <hosts/sdl/texture_uploads.h>

#include <cstdint>

namespace sdl_render {

class Renderer {
public:
    // Draws on `target` (which must outlive this); label fonts are read through `assets`, and a font
    // that cannot be opened is reported once through `reportError`. TTF_Init must have been called.
    Renderer(SDL_Renderer* target, engine::AssetReader& assets, ErrorSink reportError = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Fills the letterbox bands in the band colour and the canvas black (unless the list's first picture
    // covers it), then draws `list` placed by `mapping`; nothing is drawn into the bands. Does not present.
    void draw(const engine::DrawList& list, const engine::CanvasMapping& mapping);
    void setBandColor(engine::Color color) { bandColor_ = color; }
    // Lets the uploads of textures the engine's cache dropped go (engine::TextureCache::takeForgotten).
    void release(const std::vector<std::uint64_t>& textureIds) { uploads_.release(textureIds); }
    // Lets go the uploads of every texture but those of `textureIds`.
    void keepUploadsOf(const std::vector<std::uint64_t>& textureIds) { uploads_.keepOnly(textureIds); }
    // Forgets the masked pictures composited so far: the next frame composites them afresh.
    void forgetMaskedPictures() { masks_.clear(); }
    // Frees the pictures uploaded so far (a memory warning); the next frame uploads what it draws.
    void dropUploadedPictures() { uploads_.clear(); }
    // The XRGB8888 surface a software renderer draws on: turned pictures are then filled straight into it,
    // many times faster than through SDL's triangles, and upright ones stretched across blitted into it
    // without SDL's intermediate surface.
    void setSoftwareSurface(SDL_Surface* surface) { softwareSurface_ = surface; }
    // Draws only inside `pixels` of the surface (a photo needs only its square); every pixel there comes
    // out as in a frame drawn whole.
    void limitTo(const SDL_Rect& pixels) { limit_ = pixels; }

    // Mask texels composited so far: grows with the area of new dots only.
    std::size_t maskTexelsUpdated() const { return masks_.texelsUpdated(); }
    // Times a label's text was rendered rather than taken from the cache.
    std::size_t textRenders() const { return text_.renders(); }

private:
    void fillBands(const SDL_Rect& canvas);
    void drawImage(const engine::DrawCommand& command, const engine::CanvasMapping& mapping);
    void drawText(const engine::DrawCommand& command, const engine::CanvasMapping& mapping);

    SDL_Renderer* target_;
    // Only an accelerated renderer batches: SDL's software renderer copies upright quads one by one and
    // must get turned ones a triangle at a time.
    bool batching_;
    QuadBatch batch_;
    TextureUploads uploads_;
    TextCache text_;
    MaskCompositor masks_;
    engine::Color bandColor_{46, 30, 24, 255};
    SDL_Surface* softwareSurface_ = nullptr;
    SDL_Rect limit_{};
    SDL_Rect clip_{};
    std::uint64_t frame_ = 0;
};

}  // namespace sdl_render
