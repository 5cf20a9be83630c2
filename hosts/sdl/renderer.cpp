#include <engine/label.h>
#include <engine/texture_cache.h>
#include <hosts/sdl/renderer.h>
#include <hosts/sdl/textured_quad.h>

#include <cmath>

namespace sdl_render {

namespace {

SDL_BlendMode blendOf(engine::BlendMode mode) {
    return mode == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// An opaque picture at full opacity hides what lies under it: copying it gives the same pixels as
// blending it, for less than half the work.
SDL_BlendMode blendOf(const engine::DrawCommand& c) {
    const bool hides = c.texture->opaque && c.color.a == 255 && c.blend == engine::BlendMode::Alpha;
    return hides ? SDL_BLENDMODE_NONE : blendOf(c.blend);
}

bool isSoftware(SDL_Renderer* target) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(target, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Rect canvasPixels(const engine::CanvasMapping& mapping) {
    const engine::Rect& r = mapping.viewport.canvas;
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.width)) - x0,
            static_cast<int>(std::lround(r.y + r.height)) - y0};
}

// True when the canvas lies on whole pixels, so that a picture covering it in canvas units paints every
// one of its pixels.
bool onWholePixels(const engine::Rect& r) {
    return r.x == std::round(r.x) && r.y == std::round(r.y) && r.width == std::round(r.width) &&
           r.height == std::round(r.height);
}

// True when the canvas takes all of the output, with no bands around it.
bool fillsOutput(SDL_Renderer* target, const SDL_Rect& canvas) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target, &width, &height);
    return canvas.x <= 0 && canvas.y <= 0 && canvas.x + canvas.w >= width && canvas.y + canvas.h >= height;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, engine::AssetReader& assets, ErrorSink reportError)
    : target_(target),
      batching_(!isSoftware(target)),
      batch_(target),
      uploads_(target),
      text_(target, assets, std::move(reportError)),
      masks_(target) {}

void Renderer::draw(const engine::DrawList& list, const engine::CanvasMapping& mapping) {
    ++frame_;
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, bandColor_.r, bandColor_.g, bandColor_.b, 255);
    const SDL_Rect canvas = canvasPixels(mapping);
    // What is drawn is clipped to the limit, if any; the canvas is still filled as a whole.
    SDL_Rect drawn = canvas;
    if (limit_.w > 0 && !SDL_IntersectRect(&canvas, &limit_, &drawn)) drawn = {};
    clip_ = drawn;
    // Most frames start with an opaque background over the whole canvas: then only the bands are filled.
    if (!list.empty() && engine::coversCanvas(list.front(), mapping.canvas) && onWholePixels(mapping.viewport.canvas)) {
        fillBands(canvas);
    } else if (fillsOutput(target_, canvas)) {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderClear(target_);
    } else {
        SDL_RenderClear(target_);
        SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
        SDL_RenderFillRect(target_, &canvas);
    }
    // Parked controls sit off the canvas on purpose: the clip keeps them out of the bands.
    SDL_RenderSetClipRect(target_, &clip_);
    for (const engine::DrawCommand& command : list) {
        switch (command.kind) {
            case engine::DrawKind::Image:
                drawImage(command, mapping);
                break;
            case engine::DrawKind::Text:
                drawText(command, mapping);
                break;
            case engine::DrawKind::MaskedImage:
                batch_.flush();
                masks_.draw(command, mapping, frame_);
                break;
        }
    }
    batch_.flush();
    SDL_RenderSetClipRect(target_, nullptr);
    masks_.sweep(frame_);
    text_.sweep(frame_);
}

void Renderer::fillBands(const SDL_Rect& canvas) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    const int right = canvas.x + canvas.w, bottom = canvas.y + canvas.h;
    const SDL_Rect bands[4] = {{0, 0, width, canvas.y},
                               {0, bottom, width, height - bottom},
                               {0, canvas.y, canvas.x, canvas.h},
                               {right, canvas.y, width - right, canvas.h}};
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0) SDL_RenderFillRect(target_, &band);
    }
}

void Renderer::drawImage(const engine::DrawCommand& c, const engine::CanvasMapping& mapping) {
    if (!c.texture || c.texture->width <= 0 || c.texture->height <= 0) return;
    if (!TextureUploads::hasPixels(*c.texture)) return;
    // On a software surface our own fillers read the picture itself: it is uploaded only if SDL draws it.
    SDL_Texture* texture = softwareSurface_ ? nullptr : uploads_.get(*c.texture);
    if (!texture && !softwareSurface_) return;
    const float w = static_cast<float>(c.texture->width), h = static_cast<float>(c.texture->height);
    const TextureArea area{c.source.x / w, c.source.y / h, c.source.maxX() / w, c.source.maxY() / h};
    const SoftwareFill fill{softwareSurface_, c.texture, clip_, &uploads_};
    drawTexturedQuad(target_, texture, c.transform, c.size, area, c.color, blendOf(c), mapping,
                     softwareSurface_ ? &fill : nullptr, batching_ ? &batch_ : nullptr);
}

// The text is scaled to the quad's height (the label's measured line) and aligned inside the quad.
void Renderer::drawText(const engine::DrawCommand& c, const engine::CanvasMapping& mapping) {
    if (!c.label || c.size.height <= 0.0f) return;
    const TextImage image = text_.get(*c.label, c.size.height * mapping.viewport.scale, frame_);
    if (!image.texture || image.height <= 0) return;
    const float unitsPerPixel = c.size.height / static_cast<float>(image.height);
    const engine::Size drawn{image.width * unitsPerPixel, c.size.height};
    const engine::Affine placed = engine::alignedText(c, drawn.width);
    const engine::Color ink = c.label->color();
    drawTexturedQuad(target_, image.texture, placed, drawn, {}, {ink.r, ink.g, ink.b, c.color.a}, blendOf(c.blend),
                     mapping, nullptr, batching_ ? &batch_ : nullptr);
}

}  // namespace sdl_render
