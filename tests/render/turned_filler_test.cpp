// Turned pictures on the software path are filled by our own span filler: it must give exactly the
// pixels SDL's triangles give, whatever the angle, size, tint, blend, texture rectangle or clipping.
#include <gtest/gtest.h>
#include <hosts/sdl/renderer.h>

#include <cmath>
#include <vector>

#include "render_fixture.h"

namespace {

using namespace render_test;

// Every texel different, with alpha from clear to opaque, so a texel or a rounding off by one shows.
engine::Texture patterned(std::uint64_t id, int width, int height) {
    engine::Texture t;
    t.id = id;
    t.width = width;
    t.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = (x * 37 + y * 91) % 320;
            t.rgba.push_back(static_cast<std::uint8_t>(x * 255 / width));
            t.rgba.push_back(static_cast<std::uint8_t>(y * 255 / height));
            t.rgba.push_back(static_cast<std::uint8_t>((x * 7 + y * 13) % 256));
            t.rgba.push_back(static_cast<std::uint8_t>(alpha > 255 ? 255 : alpha));
        }
    }
    return t;
}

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
        std::vector<std::vector<engine::Color>> drawn;
        for (bool ourFiller : {false, true}) {
            SoftwareTarget target(200, 160);
            sdl_render::Renderer renderer(target.renderer(), assets);
            if (ourFiller) renderer.setSoftwareSurface(target.surface());
            renderer.draw(list, engine::identityMapping({200, 160}));
            SDL_RenderPresent(target.renderer());
            std::vector<engine::Color> pixels;
            for (int y = 0; y < 160; ++y) {
                for (int x = 0; x < 200; ++x) pixels.push_back(target.pixel(x, y));
            }
            drawn.push_back(pixels);
        }
        int differing = 0;
        for (std::size_t i = 0; i < drawn[0].size(); ++i) {
            const engine::Color a = drawn[0][i], b = drawn[1][i];
            differing += a.r == b.r && a.g == b.g && a.b == b.b ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << c.what;
    }
}

}  // namespace
