// Turned pictures on the software path are filled by our own span filler: it must give exactly the
// pixels SDL's triangles give, whatever the angle, size, tint, blend, texture rectangle or clipping.
#include <gtest/gtest.h>
#include <hosts/sdl/renderer.h>
#include <hosts/sdl/turned_filler.h>

#include <cmath>
#include <vector>

#include "render_fixture.h"

namespace {

using namespace render_test;

// A quad of `size` centred at `centre`, turned clockwise by `degrees` and scaled.
engine::Affine turned(engine::Vec2 centre, engine::Size size, float degrees, float scaleX, float scaleY) {
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    const engine::Affine t{c * scaleX, -s * scaleX, s * scaleY, c * scaleY, 0, 0};
    const engine::Vec2 half = t.apply({size.width / 2, size.height / 2});
    return {t.a, t.b, t.c, t.d, centre.x - half.x, centre.y - half.y};
}

TEST(TurnedFiller, GivesTheSamePixelsAsSdlsTriangles) {
    const engine::Texture picture = patterned(1, 40, 24);
    const engine::Texture backdrop = solidTexture(2, 200, 160, {40, 90, 160, 255}, {200, 120, 30, 255});
    const engine::Size size{40, 24};
    struct Case {
        const char* what;
        engine::Affine transform;
        engine::Color tint;
        engine::BlendMode blend;
        engine::Rect source;
    };
    const Case cases[] = {
        {"a sixth of a turn, enlarged",
         turned({60, 60}, size, 30, 1.5f, 1.5f),
         {255, 255, 255, 255},
         engine::BlendMode::Alpha,
         {0, 0, 40, 24}},
        {"back an eighth, stretched",
         turned({140, 90}, size, -45, 2, 1),
         {255, 255, 255, 255},
         engine::BlendMode::Alpha,
         {0, 0, 40, 24}},
        {"a little, at a fraction of a pixel",
         turned({100.37f, 70.61f}, size, 7.3f, 1, 1),
         {255, 255, 255, 255},
         engine::BlendMode::Alpha,
         {0, 0, 40, 24}},
        {"tinted and faded",
         turned({80, 110}, size, 123, 0.7f, 0.7f),
         {250, 180, 60, 140},
         engine::BlendMode::Alpha,
         {0, 0, 40, 24}},
        {"adding light",
         turned({120, 50}, size, 200, 1.2f, 1.2f),
         {255, 220, 120, 200},
         engine::BlendMode::Additive,
         {0, 0, 40, 24}},
        {"hanging over the edge",
         turned({5, 150}, size, 60, 2, 2),
         {255, 255, 255, 255},
         engine::BlendMode::Alpha,
         {0, 0, 40, 24}},
        {"mirrored",
         turned({100, 80}, size, 20, -1.5f, 1.5f),
         {255, 255, 255, 255},
         engine::BlendMode::Alpha,
         {0, 0, 40, 24}},
        // Long spans over a large triangle, where the stepped texel coordinates drift furthest.
        {"far larger than the target",
         turned({100, 80}, size, 17, 12, 12),
         {255, 255, 255, 255},
         engine::BlendMode::Alpha,
         {0, 0, 40, 24}},
        // Thin triangles, whose texel coordinates change by many texels a pixel.
        {"squashed to a sliver",
         turned({100, 80}, size, 10, 4, 0.06f),
         {255, 255, 255, 255},
         engine::BlendMode::Alpha,
         {0, 0, 40, 24}},
        {"part of the texture",
         turned({100, 80}, {20, 12}, 75, 3, 3),
         {255, 255, 255, 255},
         engine::BlendMode::Alpha,
         {10, 6, 20, 12}},
    };
    for (const Case& c : cases) {
        engine::DrawCommand quad = imageCommand(picture, c.transform);
        quad.size = {c.source.width, c.source.height};
        quad.source = c.source;
        quad.color = c.tint;
        quad.blend = c.blend;
        const engine::DrawList list{imageCommand(backdrop, translation(0, 0)), quad};
        TableAssets assets;
        SoftwareTarget bySdl(200, 160), byOurs(200, 160);
        for (SoftwareTarget* target : {&bySdl, &byOurs}) {
            sdl_render::Renderer renderer(target->renderer(), assets);
            if (target == &byOurs) renderer.setSoftwareSurface(target->surface());
            renderer.draw(list, engine::identityMapping({200, 160}));
            SDL_RenderPresent(target->renderer());
        }
        EXPECT_EQ(differingPixels(bySdl, byOurs), 0) << c.what;
    }
}

// A 30 x 30 quad turned by the angle of the 3-4-5 triangle, its corners on whole pixels, showing 100 texels
// along each side: texels step by 8/3 and 2 across a row, and in every third row and column the pixel
// centres fall exactly on whole texels, where a stepped coordinate a hair low would take the texel before.
TEST(TurnedFiller, TexelsExactlyAtPixelCentresAreNotTakenFromTheirNeighbours) {
    const engine::Texture picture = patterned(1, 101, 101);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[4] = {
        {{40, 40}, white, {0, 0}}, {{64, 58}, white, {1, 0}}, {{46, 82}, white, {1, 1}}, {{22, 64}, white, {0, 1}}};
    SoftwareTarget bySdl(100, 100), byOurs(100, 100);
    for (SoftwareTarget* target : {&bySdl, &byOurs}) SDL_FillRect(target->surface(), nullptr, 0x305080);
    SDL_Texture* texture = SDL_CreateTexture(bySdl.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.width, picture.height);
    SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const int triangles[2][3] = {{0, 1, 3}, {1, 2, 3}};
    for (const auto& triangle : triangles) SDL_RenderGeometry(bySdl.renderer(), texture, corners, 4, triangle, 3);
    SDL_RenderPresent(bySdl.renderer());
    SDL_DestroyTexture(texture);
    sdl_render::fillTurned(byOurs.surface(), {0, 0, 100, 100}, picture, corners, white, false);
    EXPECT_EQ(differingPixels(bySdl, byOurs), 0);
}

}  // namespace
