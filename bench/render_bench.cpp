// The software renderer's frame costs: a busy scene of sprites, draw list included, against raw SDL
// calls, and the sauce region after few and after many dots.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <engine/clipping.h>
#include <engine/draw_list.h>
#include <engine/engine.h>
#include <engine/host.h>
#include <engine/particles.h>
#include <engine/scene.h>
#include <engine/sprite.h>
#include <engine/texture_cache.h>
#include <hosts/sdl/renderer.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "bench/gradient_texture.h"
#include "bench/quiet_host.h"
#include "bench/software_canvas.h"

namespace {

constexpr engine::Size kCanvas{768, 1024};
constexpr int kVisibleSprites = 100;

// A station's worth of nodes: a full-canvas background and 800 sprites, of which only 100 are showing;
// the rest wait at opacity 0, as the screens' hidden tools and pieces do.
struct BusyScene {
    static constexpr int kSprites = 800;
    QuietHost host{PK_ASSETS_DIR};
    engine::Engine engine{{host, host, host}};
    std::unique_ptr<engine::Scene> scene = engine::Scene::create();
    engine::Sprite* background = nullptr;
    std::vector<engine::Sprite*> visible;

    BusyScene() {
        background = scene->addChild(engine::Sprite::create("GW_LOADDING_SCREEN_BG.png"));
        background->setPosition({kCanvas.width / 2, kCanvas.height / 2});
        for (int i = 0; i < kSprites; ++i) {
            engine::Sprite* sprite = scene->addChild(engine::Sprite::create(i % 2 ? "Mushrooms.png" : "Onion.png"));
            sprite->setPosition(
                {60.0f + static_cast<float>((i * 73) % 648), 60.0f + static_cast<float>((i * 131) % 904)});
            if (i % (kSprites / kVisibleSprites) == 0) {
                visible.push_back(sprite);
            } else {
                sprite->setOpacity(0);
            }
        }
    }
};

void SoftwareFrameOfBusyScene(benchmark::State& state) {
    SoftwareCanvas canvas;
    BusyScene busy;
    sdl_render::Renderer renderer(canvas.renderer, busy.host);
    const engine::CanvasMapping mapping = engine::identityMapping(kCanvas);
    engine::DrawList list;
    for (auto _ : state) {
        engine::buildDrawList(*busy.scene, kCanvas, list);
        renderer.draw(list, mapping);
        SDL_RenderPresent(canvas.renderer);
    }
    state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(SoftwareFrameOfBusyScene)->Unit(benchmark::kMillisecond);

// The same picture with plain SDL calls for the visible sprites only: the floor our renderer is held to.
void SoftwareFrameOfRawRenderCopyEx(benchmark::State& state) {
    SoftwareCanvas canvas;
    BusyScene busy;
    auto upload = [&](const engine::Texture& t) {
        SDL_Texture* texture =
            SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        SDL_UpdateTexture(texture, nullptr, t.rgba.data(), t.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    };
    struct Quad {
        SDL_Texture* texture;
        SDL_Rect where;
    };
    std::vector<Quad> quads;
    std::vector<SDL_Texture*> uploaded;
    for (engine::Sprite* sprite : busy.visible) {
        uploaded.push_back(upload(*sprite->texture()));
        const engine::Rect box = sprite->boundingBox();
        quads.push_back({uploaded.back(),
                         {static_cast<int>(box.minX()), static_cast<int>(kCanvas.height - box.maxY()),
                          static_cast<int>(box.width), static_cast<int>(box.height)}});
    }
    SDL_Texture* background = upload(*busy.background->texture());
    for (auto _ : state) {
        SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
        SDL_RenderClear(canvas.renderer);
        SDL_RenderCopyEx(canvas.renderer, background, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_NONE);
        for (const Quad& q : quads)
            SDL_RenderCopyEx(canvas.renderer, q.texture, nullptr, &q.where, 0.0, nullptr, SDL_FLIP_NONE);
        SDL_RenderPresent(canvas.renderer);
    }
    for (SDL_Texture* t : uploaded) SDL_DestroyTexture(t);
    SDL_DestroyTexture(background);
}
BENCHMARK(SoftwareFrameOfRawRenderCopyEx)->Unit(benchmark::kMillisecond);

// Draws the frame of `scene` over and over: through our own fillers when `ours`, or the frame without its
// commands (the clear of the canvas that all pay) when `empty`.
void drawFrames(benchmark::State& state, SoftwareCanvas& canvas, engine::AssetReader& assets, const engine::Node& scene,
                bool ours, bool empty) {
    sdl_render::Renderer renderer(canvas.renderer, assets);
    if (ours) renderer.setSoftwareSurface(canvas.surface);
    const engine::CanvasMapping mapping = engine::identityMapping(kCanvas);
    engine::DrawList list;
    engine::buildDrawList(scene, kCanvas, list);
    if (empty) list.clear();
    for (auto _ : state) {
        renderer.draw(list, mapping);
        SDL_RenderPresent(canvas.renderer);
    }
    state.counters["commands"] = static_cast<double>(list.size());
}

// The finale's turning stars (its particle file, two seconds in, every star turned and tinted), drawn
// through SDL's triangles (/0) and through our own span filler (/1); /2 is the frame without them (the
// clear of the canvas that both pay).
void SoftwareFrameOfTurnedStars(benchmark::State& state) {
    SoftwareCanvas canvas;
    QuietHost host{PK_ASSETS_DIR};
    engine::Engine engine{{host, host, host}};
    std::unique_ptr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(engine::ParticleEmitter::create("star123.plist"))->setPosition({384, 512});
    for (int frame = 0; frame < 120; ++frame) engine.frame(1.0 / 60.0);
    drawFrames(state, canvas, host, *scene, state.range(0) == 1, state.range(0) == 2);
}
BENCHMARK(SoftwareFrameOfTurnedStars)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// 100 vegetables (104 x 104, soft alpha) widened 1.4 times, as the ad overlay's veil is, through SDL's
// stretch and blit (/0) and through our own blitter (/1); the same at opacity 200 (/2 and /3); /4 is the
// frame without them (the clear of the canvas that all pay).
void SoftwareFrameOfWidenedSprites(benchmark::State& state) {
    SoftwareCanvas canvas;
    QuietHost host{PK_ASSETS_DIR};
    engine::Engine engine{{host, host, host}};
    std::unique_ptr<engine::Scene> scene = engine::Scene::create();
    for (int i = 0; i < kVisibleSprites; ++i) {
        engine::Sprite* sprite = scene->addChild(engine::Sprite::create(i % 2 ? "Mushrooms.png" : "Onion.png"));
        sprite->setPosition({60.0f + static_cast<float>((i * 73) % 648), 60.0f + static_cast<float>((i * 131) % 904)});
        sprite->setScaleX(1.4f);
        if (state.range(0) == 2 || state.range(0) == 3) sprite->setOpacity(200);
    }
    drawFrames(state, canvas, host, *scene, state.range(0) == 1 || state.range(0) == 3, state.range(0) == 4);
}
BENCHMARK(SoftwareFrameOfWidenedSprites)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// 100 vegetables (104 x 104, soft alpha) upright at their own size, blended over the canvas: through SDL's
// blit (/0), through our own blitter (/1); /2 is the frame without them. The rate counts their pixels.
void SoftwareFrameOfUprightSprites(benchmark::State& state) {
    SoftwareCanvas canvas;
    QuietHost host{PK_ASSETS_DIR};
    engine::Engine engine{{host, host, host}};
    std::unique_ptr<engine::Scene> scene = engine::Scene::create();
    double pixels = 0;
    for (int i = 0; i < kVisibleSprites; ++i) {
        engine::Sprite* sprite = scene->addChild(engine::Sprite::create(i % 2 ? "Mushrooms.png" : "Onion.png"));
        sprite->setPosition({60.0f + static_cast<float>((i * 73) % 648), 60.0f + static_cast<float>((i * 131) % 904)});
        pixels += static_cast<double>(sprite->texture()->width) * sprite->texture()->height;
    }
    drawFrames(state, canvas, host, *scene, state.range(0) == 1, state.range(0) == 2);
    state.counters["pixels"] =
        benchmark::Counter(state.range(0) == 2 ? 0 : pixels, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(SoftwareFrameOfUprightSprites)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

#if defined(__x86_64__)
// The floor for blending: a plain loop with AVX2, four pixels at a time, d + (s - d) * a / 256 in 16-bit
// lanes, with neither SDL's channel order nor its roundings to keep.
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));

[[gnu::target("avx2")]] void blendPlainly(std::uint32_t* under, const std::uint8_t* texels, int count) {
    for (int i = 0; i + 4 <= count; i += 4) {
        Bytes16 d, s;
        std::memcpy(&d, under + i, sizeof d);
        std::memcpy(&s, texels + 4 * i, sizeof s);
        const Lanes16 dl = __builtin_convertvector(d, Lanes16), sl = __builtin_convertvector(s, Lanes16);
        const Lanes16 a = __builtin_shufflevector(sl, sl, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
        const Bytes16 out = __builtin_convertvector((dl * (256 - a) + sl * a) >> 8, Bytes16);
        std::memcpy(under + i, &out, sizeof out);
    }
}

// The same 100 vegetables blended over the canvas by that loop.
void PlainAvx2BlendOfUprightSprites(benchmark::State& state) {
    if (!__builtin_cpu_supports("avx2")) {
        state.SkipWithError("no AVX2 on this CPU");
        return;
    }
    SoftwareCanvas canvas;
    QuietHost host{PK_ASSETS_DIR};
    engine::Engine engine{{host, host, host}};
    std::unique_ptr<engine::Scene> scene = engine::Scene::create();
    struct Placed {
        const engine::Texture* texture;
        int x, y;
    };
    std::vector<Placed> placed;
    double pixels = 0;
    for (int i = 0; i < kVisibleSprites; ++i) {
        engine::Sprite* sprite = scene->addChild(engine::Sprite::create(i % 2 ? "Mushrooms.png" : "Onion.png"));
        const engine::Texture* t = sprite->texture();
        placed.push_back({t, 8 + (i * 73) % 648, 8 + (i * 131) % 904});
        pixels += static_cast<double>(t->width) * t->height;
    }
    for (auto _ : state) {
        SDL_FillRect(canvas.surface, nullptr, 0);
        for (const Placed& p : placed) {
            for (int y = 0; y < p.texture->height; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(canvas.surface->pixels) +
                                                             (p.y + y) * canvas.surface->pitch) +
                            p.x;
                blendPlainly(row, p.texture->rgba.data() + static_cast<std::size_t>(y) * p.texture->width * 4,
                             p.texture->width);
            }
        }
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PlainAvx2BlendOfUprightSprites)->Unit(benchmark::kMicrosecond);
#endif

// A full-canvas opaque background, as every screen starts with: drawn by our renderer (/0), and copied
// with SDL_BlitSurface from a surface of the canvas's own layout (/1), the floor of a copy.
void SoftwareFrameOfOpaqueBackground(benchmark::State& state) {
    SoftwareCanvas canvas;
    QuietHost assets;
    sdl_render::Renderer renderer(canvas.renderer, assets);
    const engine::Texture picture = gradientTexture(1, 768, 1024);
    engine::DrawCommand background;
    background.texture = &picture;
    background.size = kCanvas;
    background.source = {0, 0, kCanvas.width, kCanvas.height};
    const engine::DrawList list{background};
    const engine::CanvasMapping mapping = engine::identityMapping(kCanvas);
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGB888);
    SDL_ConvertPixels(768, 1024, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), 768 * 4, SDL_PIXELFORMAT_RGB888,
                      copy->pixels, copy->pitch);
    SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            renderer.draw(list, mapping);
            SDL_RenderPresent(canvas.renderer);
        } else {
            SDL_BlitSurface(copy, nullptr, canvas.surface, nullptr);
        }
        benchmark::ClobberMemory();
    }
    SDL_FreeSurface(copy);
}
BENCHMARK(SoftwareFrameOfOpaqueBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

engine::Vec2 dotPosition(std::size_t i) {
    return {150.0f + static_cast<float>((i * 37) % 460), 300.0f + static_cast<float>((i * 53) % 420)};
}

// One frame of finger painting: one new dot, then the frame drawn, after range(0) earlier dots; with
// range(1) = 1 the frame also has the screen's full-canvas background under the region, as in the game.
void SauceFrameAfterDots(benchmark::State& state) {
    SoftwareCanvas canvas;
    QuietHost assets;
    sdl_render::Renderer renderer(canvas.renderer, assets);
    const engine::Texture picture = gradientTexture(1, 768, 1024);
    // The assembly screen's painting surface, painted the way a finger paints it.
    const auto stencil = engine::DotCanvas::create({768, 1024});
    const auto paint = [&](engine::Vec2 at) { stencil->drawDot(at, 12, {255, 255, 255, 255}); };
    // Two dots mark the corners of the painted area, so both cases cover the same area and differ in count only.
    paint({150, 300});
    paint({610, 720});
    for (std::size_t i = 2; i < static_cast<std::size_t>(state.range(0)); ++i) paint(dotPosition(i));
    engine::DrawCommand sauce;
    sauce.kind = engine::DrawKind::MaskedImage;
    sauce.texture = &picture;
    sauce.size = kCanvas;
    sauce.source = {0, 0, kCanvas.width, kCanvas.height};
    sauce.mask = &stencil->mask();
    const engine::Texture backgroundPixels = gradientTexture(2, 768, 1024);
    engine::DrawCommand background = sauce;
    background.kind = engine::DrawKind::Image;
    background.texture = &backgroundPixels;
    const engine::DrawList list = state.range(1) ? engine::DrawList{background, sauce} : engine::DrawList{sauce};
    const engine::CanvasMapping mapping = engine::identityMapping(kCanvas);
    renderer.draw(list, mapping);
    std::size_t next = stencil->dotCount();
    for (auto _ : state) {
        paint(dotPosition(next++));
        renderer.draw(list, mapping);
        SDL_RenderPresent(canvas.renderer);
    }
}
BENCHMARK(SauceFrameAfterDots)
    ->ArgsProduct({{10, 10000}, {0, 1}})
    ->ArgNames({"dots", "background"})
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksWithSdl(argc, argv, 0);
}
