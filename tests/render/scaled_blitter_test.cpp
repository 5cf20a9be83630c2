// Upright pictures stretched across or at their own size on the software path go through our own blitter:
// it must give exactly the pixels SDL's copy gives, whatever the stretch, position, tint, blend, texture
// rectangle or clip.
#include <gtest/gtest.h>
#include <hosts/sdl/renderer.h>
#include <hosts/sdl/scaled_blitter.h>

#include "render_fixture.h"

namespace {

using namespace render_test;

// The four scale terms come first in the matrix and the offset last, the reverse of the
// parameters. With both cross terms zero the picture stays upright, and local x lands at x +
// scaleX * local x: a picture 40 wide under scaled(-8, 30, 5.6f, 1) covers -8 to 216, past both
// sides of a canvas 200 wide.
engine::Affine scaled(float x, float y, float scaleX, float scaleY) {
    return {scaleX, 0, 0, scaleY, x, y};
}

// Whether the software path hands `quad` to our blitter: its corners as the renderer works them out.
bool takenByOurBlitter(const engine::DrawCommand& quad, const engine::CanvasMapping& mapping, SDL_Surface* surface) {
    const engine::Texture& t = *quad.texture;
    // The source rectangle is in texels but vertices carry fractions of the texture: {11, 5, 19,
    // 13} of a 40 x 24 texture gives u from 0.275 to 0.75 and v from about 0.208 to 0.75.
    const float u0 = quad.source.x / t.width, v0 = quad.source.y / t.height;
    const float u1 = quad.source.maxX() / t.width, v1 = quad.source.maxY() / t.height;
    const SDL_Color tint{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
    // A corner goes from the quad's own units through its transform to canvas units, then through
    // the mapping to surface pixels, so the letterbox offset is already in the result.
    const auto corner = [&](float x, float y, float u, float v) {
        const engine::Vec2 p = mapping.toPixels(quad.transform.apply({x, y}));
        return SDL_Vertex{{p.x, p.y}, tint, {u, v}};
    };
    // The corners go round the quad from the lower left. Canvas y grows upwards while texture rows
    // run down, so local y 0 takes v1, the bottom of the source; swapping v0 and v1 would turn the
    // picture upside down.
    const SDL_Vertex corners[4] = {corner(0, 0, u0, v1), corner(quad.size.width, 0, u1, v1),
                                   corner(quad.size.width, quad.size.height, u1, v0),
                                   corner(0, quad.size.height, u0, v0)};
    const engine::Rect& canvas = mapping.viewport.canvas;
    // The clip is the canvas in surface pixels, not the whole surface: letterboxed it is 20, 18,
    // 200, 160. The casts drop fractions, which loses nothing for the whole-numbered canvases used
    // here.
    const SDL_Rect clip{static_cast<int>(canvas.x), static_cast<int>(canvas.y), static_cast<int>(canvas.width),
                        static_cast<int>(canvas.height)};
    const SDL_BlendMode blend = quad.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Only the yes or no answer matters here; the details put in `copy` are dropped.
    sdl_render::UprightCopy copy{};
    return sdl_render::uprightCopyOf(surface, clip, t, corners, blend, copy);
}

// Our blitter takes upright pictures at their own height, stretched across (as the ad overlay's veil) or
// at their own size; the rest (`ours` false) it leaves to SDL.
TEST(ScaledBlitter, GivesTheSamePixelsAsSdlsStretchedCopy) {
    // The backdrop is opaque and as large as the canvas, so faded and additive quads have colours
    // beneath them to mix with.
    const engine::Texture picture = patterned(1, 40, 24);
    const engine::Texture backdrop = solidTexture(2, 200, 160, {40, 90, 160, 255}, {200, 120, 30, 255});
    constexpr engine::Color kUntinted{255, 255, 255, 255};
    constexpr engine::BlendMode kAlpha = engine::BlendMode::Alpha;
    constexpr engine::Rect kWhole{0, 0, 40, 24};
    // The canvas letterboxed: 200 x 160 units in the middle of a 240 x 196 surface.
    engine::CanvasMapping letterbox = engine::identityMapping({200, 160});
    letterbox.viewport = {1, {20, 18, 200, 160}};
    const engine::CanvasMapping whole = engine::identityMapping({200, 160});
    struct Case {
        const char* what;
        engine::Affine transform;
        engine::Color tint;
        engine::BlendMode blend;
        engine::Rect source;
        // Held by reference because the loop tells the letterbox by its address; a copy here would
        // make every case run on the smaller surface.
        const engine::CanvasMapping& mapping;
        bool ours;
    };
    // Two of the cases left to SDL change the height as well. The third keeps its height but is
    // narrowed to 20 units from x 190, so it crosses the canvas edge at 200 while ending at pixel
    // 230 of a surface 240 wide.
    const Case cases[] = {
        {"widened, overhanging both sides as the ad overlay's veil", scaled(-8, 30, 5.6f, 1), kUntinted, kAlpha, kWhole,
         whole, true},
        {"widened a little, at a fraction of a pixel", scaled(100.37f, 70, 1.37f, 1), kUntinted, kAlpha, kWhole, whole,
         true},
        {"narrowed", scaled(120, 20, 0.6f, 1), kUntinted, kAlpha, kWhole, whole, true},
        {"part of the texture, as a progress bar shows",
         scaled(50, 60, 1.5f, 1),
         kUntinted,
         kAlpha,
         {0, 0, 17, 24},
         whole,
         true},
        {"an inner part of the texture", scaled(50, 60, 2.5f, 1), kUntinted, kAlpha, {11, 5, 19, 13}, whole, true},
        {"hanging off the top and left", scaled(-30.5f, 140, 2.2f, 1), kUntinted, kAlpha, kWhole, whole, true},
        {"hanging off the letterboxed canvas and the surface", scaled(-30, 20, 1.6f, 1), kUntinted, kAlpha, kWhole,
         letterbox, true},
        {"inside the letterboxed canvas", scaled(40, 40, 1.6f, 1), kUntinted, kAlpha, kWhole, letterbox, true},
        {"across the canvas's edge, inside the surface", scaled(190, 40, 0.5f, 1), kUntinted, kAlpha, kWhole, letterbox,
         false},
        {"enlarged both ways", scaled(30, 40, 2.3f, 2.3f), kUntinted, kAlpha, kWhole, whole, false},
        {"shrunk both ways", scaled(120, 20, 0.6f, 0.75f), kUntinted, kAlpha, kWhole, whole, false},
        {"tinted and faded", scaled(60, 50, 1.45f, 1), {250, 180, 60, 140}, kAlpha, kWhole, whole, true},
        {"faded only, odd width", scaled(60, 50, 3.1f, 1), {255, 255, 255, 90}, kAlpha, {0, 0, 39, 24}, whole, true},
        {"tinted only", scaled(60, 50, 1.2f, 1), {200, 255, 255, 255}, kAlpha, kWhole, whole, true},
        {"faded, hanging off the right", scaled(150, 90, 2.7f, 1), {255, 255, 255, 170}, kAlpha, kWhole, whole, true},
        {"at its own size", scaled(30, 40, 1, 1), kUntinted, kAlpha, kWhole, whole, true},
        {"at its own size, at a fraction of a pixel", scaled(100.37f, 70.6f, 1, 1), kUntinted, kAlpha, kWhole, whole,
         true},
        {"at its own size, an inner part, odd width",
         scaled(50, 60, 1, 1),
         kUntinted,
         kAlpha,
         {11, 5, 19, 13},
         whole,
         true},
        {"at its own size, across the canvas's edge, inside the surface", scaled(185, 40, 1, 1), kUntinted, kAlpha,
         kWhole, letterbox, true},
        {"at its own size, hanging off the top and left", scaled(-13, 150, 1, 1), kUntinted, kAlpha, kWhole, whole,
         true},
        {"at its own size, tinted and faded", scaled(60, 50, 1, 1), {250, 180, 60, 140}, kAlpha, kWhole, whole, true},
        {"at its own size, adding tinted light",
         scaled(60, 50, 1, 1),
         {255, 220, 120, 200},
         engine::BlendMode::Additive,
         kWhole,
         whole,
         true},
        {"adding light", scaled(20, 30, 1.9f, 1), kUntinted, engine::BlendMode::Additive, kWhole, whole, true},
        {"adding tinted light",
         scaled(20, 30, 1.9f, 1),
         {255, 220, 120, 200},
         engine::BlendMode::Additive,
         kWhole,
         whole,
         true},
    };
    for (const Case& c : cases) {
        engine::DrawCommand quad = imageCommand(picture, c.transform);
        // The quad is as large as its source, so the transform's scale is the whole stretch: 17
        // texels at 1.5 cover 25.5 units. With the full 40 as width, a partial source would be
        // stretched further than its case says.
        quad.size = {c.source.width, c.source.height};
        quad.source = c.source;
        quad.color = c.tint;
        quad.blend = c.blend;
        // The list is drawn in order, so the backdrop must come first.
        const engine::DrawList list{imageCommand(backdrop, translation(0, 0)), quad};
        const bool letterboxed = &c.mapping == &letterbox;
        // The letterboxed surface adds the margins on both sides: 200 + 2 * 20 and 160 + 2 * 18.
        const int width = letterboxed ? 240 : 200, height = letterboxed ? 196 : 160;
        TableAssets assets;
        SoftwareTarget probe(width, height);
        // Checked apart from the pixels, which would also agree if our blitter refused the quad
        // and SDL drew it on both targets.
        EXPECT_EQ(takenByOurBlitter(quad, c.mapping, probe.surface()), c.ours) << c.what;
        SoftwareTarget bySdl(width, height), byOurs(width, height);
        for (SoftwareTarget* target : {&bySdl, &byOurs}) {
            sdl_render::Renderer renderer(target->renderer(), assets);
            // This call is the only difference between the two runs; without it the renderer has
            // no surface to write to itself and everything goes through SDL.
            if (target == &byOurs) renderer.setSoftwareSurface(target->surface());
            renderer.draw(list, c.mapping);
            // SDL may hold drawing commands back in a batch; presenting carries them out before
            // the surfaces are compared.
            SDL_RenderPresent(target->renderer());
        }
        EXPECT_EQ(differingPixels(bySdl, byOurs), 0) << c.what;
    }
}

}  // namespace
