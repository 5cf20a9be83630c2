#pragma once
// Draws the engine's draw lists with an SDL_Renderer: a window's accelerated renderer or a software one.

#include <SDL.h>
#include <engine/draw_list.h>
#include <engine/host.h>
#include <hosts/sdl/canvas_mapping.h>
#include <hosts/sdl/mask_compositor.h>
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

    // Clears the surface, the letterbox bands in the band colour and the canvas black, then draws
    // `list` placed by `mapping`; nothing is drawn into the bands. Does not present.
    void draw(const engine::DrawList& list, const CanvasMapping& mapping);
    void setBandColor(engine::Color color) { bandColor_ = color; }

    // Mask texels composited so far: grows with the area of new dots only.
    std::size_t maskTexelsUpdated() const { return masks_.texelsUpdated(); }
    // Times a label's text was rendered rather than taken from the cache.
    std::size_t textRenders() const { return text_.renders(); }

private:
    void drawImage(const engine::DrawCommand& command, const CanvasMapping& mapping);
    void drawText(const engine::DrawCommand& command, const CanvasMapping& mapping);

    SDL_Renderer* target_;
    TextureUploads uploads_;
    TextCache text_;
    MaskCompositor masks_;
    engine::Color bandColor_{46, 30, 24, 255};
    std::uint64_t frame_ = 0;
};

}  // namespace sdl_render
