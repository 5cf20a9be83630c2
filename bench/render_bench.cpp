// The software renderer's frame costs: a busy screen of sprites against raw SDL calls, and the sauce
// region after few and after many dots.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <engine/clipping.h>
#include <engine/draw_list.h>
#include <engine/host.h>
#include <engine/texture_cache.h>
#include <hosts/sdl/renderer.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr engine::Size kCanvas{768, 1024};
constexpr int kVisibleSprites = 100;
constexpr int kSpriteSize = 96;

class NoAssets : public engine::AssetReader {
public:
    bool read(const std::string&, std::vector<std::uint8_t>&, std::string& error) override {
        error = "no assets in this benchmark";
        return false;
    }
};

// A software renderer on an XRGB8888 surface, as the screenshots use.
struct SoftwareCanvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareCanvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// An opaque background and a round, soft-edged sprite, like the game's tools.
engine::Texture makeTexture(std::uint64_t id, int width, int height, bool round) {
    engine::Texture t;
    t.id = id;
    t.width = width;
    t.height = height;
    t.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            const float dx = (x + 0.5f) / width - 0.5f, dy = (y + 0.5f) / height - 0.5f;
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 160;
            p[3] = !round || dx * dx + dy * dy < 0.25f ? 255 : 0;
        }
    }
    return t;
}

engine::Vec2 spritePosition(int i) {
    return {static_cast<float>((i * 73) % 672), static_cast<float>((i * 131) % 928)};
}

// The draw list a screen with a background and 100 visible sprites produces.
engine::DrawList busyScreen(const engine::Texture& background, const engine::Texture& sprite) {
    engine::DrawList list;
    engine::DrawCommand c;
    c.texture = &background;
    c.size = kCanvas;
    c.source = {0, 0, kCanvas.width, kCanvas.height};
    list.push_back(c);
    for (int i = 0; i < kVisibleSprites; ++i) {
        const engine::Vec2 at = spritePosition(i);
        c.texture = &sprite;
        c.size = {kSpriteSize, kSpriteSize};
        c.source = {0, 0, kSpriteSize, kSpriteSize};
        c.transform = {1, 0, 0, 1, at.x, at.y};
        list.push_back(c);
    }
    return list;
}

void SoftwareFrameOfDrawList(benchmark::State& state) {
    SoftwareCanvas canvas;
    NoAssets assets;
    sdl_render::Renderer renderer(canvas.renderer, assets);
    const engine::Texture background = makeTexture(1, 768, 1024, false);
    const engine::Texture sprite = makeTexture(2, kSpriteSize, kSpriteSize, true);
    const engine::DrawList list = busyScreen(background, sprite);
    const sdl_render::CanvasMapping mapping = sdl_render::identityMapping(kCanvas);
    for (auto _ : state) {
        renderer.draw(list, mapping);
        SDL_RenderPresent(canvas.renderer);
    }
}
BENCHMARK(SoftwareFrameOfDrawList)->Unit(benchmark::kMillisecond);

// The same picture with plain SDL calls: the floor that our renderer is measured against.
void SoftwareFrameOfRawRenderCopyEx(benchmark::State& state) {
    SoftwareCanvas canvas;
    const engine::Texture backgroundPixels = makeTexture(1, 768, 1024, false);
    const engine::Texture spritePixels = makeTexture(2, kSpriteSize, kSpriteSize, true);
    auto upload = [&](const engine::Texture& t) {
        SDL_Texture* texture =
            SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        SDL_UpdateTexture(texture, nullptr, t.rgba.data(), t.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    };
    SDL_Texture* background = upload(backgroundPixels);
    SDL_Texture* sprite = upload(spritePixels);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
        SDL_RenderClear(canvas.renderer);
        SDL_RenderCopyEx(canvas.renderer, background, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_NONE);
        for (int i = 0; i < kVisibleSprites; ++i) {
            const engine::Vec2 at = spritePosition(i);
            const SDL_Rect where{static_cast<int>(at.x), static_cast<int>(kCanvas.height - at.y) - kSpriteSize,
                                 kSpriteSize, kSpriteSize};
            SDL_RenderCopyEx(canvas.renderer, sprite, nullptr, &where, 0.0, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(canvas.renderer);
    }
    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(background);
}
BENCHMARK(SoftwareFrameOfRawRenderCopyEx)->Unit(benchmark::kMillisecond);

void addDot(engine::AlphaMask& mask, engine::Vec2 centre, float radius) {
    const engine::Rect box{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
        for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
            const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
            if (x >= 0 && y >= 0 && x < mask.width && y < mask.height && dx * dx + dy * dy <= radius * radius) {
                mask.coverage[static_cast<std::size_t>(y) * mask.width + x] = 255;
            }
        }
    }
    mask.dotBoxes.push_back(box);
}

engine::Vec2 dotPosition(std::size_t i) {
    return {150.0f + static_cast<float>((i * 37) % 460), 300.0f + static_cast<float>((i * 53) % 420)};
}

// One frame of finger painting: one new dot, then the frame drawn, after range(0) earlier dots; with
// range(1) = 1 the frame also has the screen's full-canvas background under the region, as in the game.
void SauceFrameAfterDots(benchmark::State& state) {
    SoftwareCanvas canvas;
    NoAssets assets;
    sdl_render::Renderer renderer(canvas.renderer, assets);
    const engine::Texture picture = makeTexture(1, 768, 1024, false);
    engine::AlphaMask mask;
    mask.width = 768;
    mask.height = 1024;
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
    // Two dots mark the corners of the painted area, so both cases cover the same area and differ in count only.
    addDot(mask, {150, 300}, 12);
    addDot(mask, {610, 720}, 12);
    for (std::size_t i = 2; i < static_cast<std::size_t>(state.range(0)); ++i) addDot(mask, dotPosition(i), 12);
    engine::DrawCommand sauce;
    sauce.kind = engine::DrawKind::MaskedImage;
    sauce.texture = &picture;
    sauce.size = kCanvas;
    sauce.source = {0, 0, kCanvas.width, kCanvas.height};
    sauce.mask = &mask;
    const engine::Texture backgroundPixels = makeTexture(2, 768, 1024, false);
    engine::DrawCommand background = sauce;
    background.kind = engine::DrawKind::Image;
    background.texture = &backgroundPixels;
    const engine::DrawList list = state.range(1) ? engine::DrawList{background, sauce} : engine::DrawList{sauce};
    const sdl_render::CanvasMapping mapping = sdl_render::identityMapping(kCanvas);
    renderer.draw(list, mapping);
    std::size_t next = mask.dotBoxes.size();
    for (auto _ : state) {
        addDot(mask, dotPosition(next++), 12);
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
    SDL_Init(0);
    TTF_Init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
