// The busy screen (a full-canvas background and 100 sprites) drawn on OpenGL by our SDL renderer and by
// SFML 2.5, the library a developer might pick instead. Needs a display: run it under xvfb-run.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <engine/draw_list.h>
#include <engine/host.h>
#include <engine/texture_cache.h>
#include <hosts/sdl/renderer.h>

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <cstdint>
#include <vector>

#include "bench/gradient_texture.h"
#include "bench/quiet_host.h"
#include "bench/software_canvas.h"

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kVisibleSprites = 100;
constexpr int kSpriteSize = 96;

engine::Vec2 spritePosition(int i) {
    return {static_cast<float>((i * 73) % 672), static_cast<float>((i * 131) % 928)};
}

void OpenGlFrameBySdlRenderer(benchmark::State& state) {
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* target = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!target) {
        state.SkipWithError("no OpenGL window (run under xvfb-run)");
        if (window) SDL_DestroyWindow(window);
        return;
    }
    SDL_Texture* frame = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    SDL_SetRenderTarget(target, frame);
    auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    QuietHost assets;
    {
        sdl_render::Renderer renderer(target, assets);
        const engine::Texture background = gradientTexture(1, kWidth, kHeight);
        const engine::Texture sprite = gradientTexture(2, kSpriteSize, kSpriteSize, true);
        engine::DrawList list;
        engine::DrawCommand c;
        c.texture = &background;
        c.size = {kWidth, kHeight};
        c.source = {0, 0, kWidth, kHeight};
        list.push_back(c);
        for (int i = 0; i < kVisibleSprites; ++i) {
            const engine::Vec2 at = spritePosition(i);
            c.texture = &sprite;
            c.size = {kSpriteSize, kSpriteSize};
            c.source = {0, 0, kSpriteSize, kSpriteSize};
            c.transform = {1, 0, 0, 1, at.x, at.y};
            list.push_back(c);
        }
        const engine::CanvasMapping mapping = engine::identityMapping({kWidth, kHeight});
        for (auto _ : state) {
            renderer.draw(list, mapping);
            SDL_RenderFlush(target);
            finish();
        }
    }
    SDL_DestroyTexture(frame);
    SDL_DestroyRenderer(target);
    SDL_DestroyWindow(window);
}
BENCHMARK(OpenGlFrameBySdlRenderer)->Unit(benchmark::kMillisecond);

void OpenGlFrameBySfml(benchmark::State& state) {
    sf::RenderTexture frame;
    if (!frame.create(kWidth, kHeight)) {
        state.SkipWithError("no OpenGL context (run under xvfb-run)");
        return;
    }
    const engine::Texture backgroundPixels = gradientTexture(1, kWidth, kHeight);
    const engine::Texture spritePixels = gradientTexture(2, kSpriteSize, kSpriteSize, true);
    sf::Texture background, sprite;
    background.create(kWidth, kHeight);
    background.update(backgroundPixels.rgba.data());
    sprite.create(kSpriteSize, kSpriteSize);
    sprite.update(spritePixels.rgba.data());
    sf::Sprite backgroundSprite(background);
    std::vector<sf::Sprite> sprites;
    for (int i = 0; i < kVisibleSprites; ++i) {
        const engine::Vec2 at = spritePosition(i);
        sprites.emplace_back(sprite);
        sprites.back().setPosition(at.x, static_cast<float>(kHeight) - at.y - kSpriteSize);
    }
    for (auto _ : state) {
        frame.clear(sf::Color::Black);
        frame.draw(backgroundSprite);
        for (const sf::Sprite& s : sprites) frame.draw(s);
        frame.display();
        glFinish();
    }
}
BENCHMARK(OpenGlFrameBySfml)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksWithSdl(argc, argv, SDL_INIT_VIDEO);
}
