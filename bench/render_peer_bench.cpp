// The busy screen (a full-canvas background and 100 sprites) and a burst of small turned sprites drawn
// on OpenGL by our SDL renderer and by SFML 2.5, the library a developer might pick instead. Needs a
// display: run it under xvfb-run. Timed by the wall clock, since the driver draws on threads of its own.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <engine/draw_list.h>
#include <engine/host.h>
#include <engine/texture_cache.h>
#include <hosts/sdl/renderer.h>

#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/gradient_texture.h"
#include "bench/quiet_host.h"
#include "bench/software_canvas.h"

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr int kVisibleSprites = 100;
// Has to stay in step with the literals in spritePosition: 672 is 768 - 96 and 928 is 1024 - 96.
constexpr int kSpriteSize = 96;

// The remainders scatter the sprites in a fixed pattern that is the same on every run and for both
// libraries. They also keep each 96-pixel square inside the canvas: sprite 10 lands at (730 % 672,
// 1310 % 928) = (58, 382). The point is the sprite's lower left corner, with y running up.
engine::Vec2 spritePosition(int i) {
    return {static_cast<float>((i * 73) % 672), static_cast<float>((i * 131) % 928)};
}

// SDL's OpenGL renderer drawing into an offscreen target the size of the canvas.
struct OpenGlTarget {
    // The members initialize in the order they are declared, and each needs the one before it. A
    // failure at any step leaves `frame` null, so that one pointer tells whether the whole chain
    // came up.
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Texture* frame =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight)
                 : nullptr;
    // Looked up after the renderer is created, because SDL finds GL functions only once a GL
    // library has been loaded.
    void (*finish)() = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));

    OpenGlTarget() {
        // From here on drawing lands in the texture, so the window can stay hidden.
        if (frame) SDL_SetRenderTarget(renderer, frame);
    }
    ~OpenGlTarget() {
        // The texture belongs to the renderer and the renderer to the window, so they go in the
        // reverse order of their creation.
        if (frame) SDL_DestroyTexture(frame);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// Draws `list` with our renderer on SDL's OpenGL renderer, each frame waited for.
void drawBySdlRenderer(benchmark::State& state, const engine::DrawList& list) {
    OpenGlTarget gl;
    if (!gl.frame) {
        // SkipWithError only marks the run; it does not leave the function, hence the return.
        state.SkipWithError("no OpenGL window (run under xvfb-run)");
        return;
    }
    QuietHost assets;
    sdl_render::Renderer renderer(gl.renderer, assets);
    const engine::CanvasMapping mapping = engine::identityMapping({kWidth, kHeight});
    for (auto _ : state) {
        renderer.draw(list, mapping);
        // SDL queues draw calls. Without the flush, glFinish could return while part of the frame
        // was still waiting in SDL's queue, and its cost would slip into a later iteration.
        SDL_RenderFlush(gl.renderer);
        gl.finish();
    }
}

void OpenGlFrameBySdlRenderer(benchmark::State& state) {
    const engine::Texture background = gradientTexture(1, kWidth, kHeight);
    const engine::Texture sprite = gradientTexture(2, kSpriteSize, kSpriteSize, true);
    engine::DrawList list;
    // One command is refilled and copied into the list for each sprite. The copies point at the
    // textures above, which therefore have to live until drawBySdlRenderer returns.
    engine::DrawCommand c;
    c.texture = &background;
    c.size = {kWidth, kHeight};
    c.source = {0, 0, kWidth, kHeight};
    // Goes in first so that the sprites are painted over it.
    list.push_back(c);
    for (int i = 0; i < kVisibleSprites; ++i) {
        const engine::Vec2 at = spritePosition(i);
        c.texture = &sprite;
        c.size = {kSpriteSize, kSpriteSize};
        c.source = {0, 0, kSpriteSize, kSpriteSize};
        // No turn and no scaling, only a shift to the sprite's place.
        c.transform = {1, 0, 0, 1, at.x, at.y};
        list.push_back(c);
    }
    drawBySdlRenderer(state, list);
}
BENCHMARK(OpenGlFrameBySdlRenderer)->UseRealTime()->Unit(benchmark::kMillisecond);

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
    // A sprite takes its rectangle from the texture's size at this moment and keeps a pointer to
    // the texture, so the texture must already be created and must outlive the sprite.
    sf::Sprite backgroundSprite(background);
    std::vector<sf::Sprite> sprites;
    for (int i = 0; i < kVisibleSprites; ++i) {
        const engine::Vec2 at = spritePosition(i);
        sprites.emplace_back(sprite);
        // SFML places the top left corner with y running down. Sprite 1, at (73, 131) in the draw
        // list, goes to y = 1024 - 131 - 96 = 797.
        sprites.back().setPosition(at.x, static_cast<float>(kHeight) - at.y - kSpriteSize);
    }
    for (auto _ : state) {
        frame.clear(sf::Color::Black);
        frame.draw(backgroundSprite);
        for (const sf::Sprite& s : sprites) frame.draw(s);
        frame.display();
        // Waits for the GPU, so that an iteration times the drawing and not just the handing over
        // of commands.
        glFinish();
    }
}
BENCHMARK(OpenGlFrameBySfml)->UseRealTime()->Unit(benchmark::kMillisecond);

// 800 small sprites (16 x 16, round), each turned by its own angle, as a burst of particles is: the frame's
// cost is the draw calls, not the pixels.
constexpr int kTurnedSprites = 800;
constexpr int kSmallSprite = 16;

struct TurnedSprite {
    float x, y, degrees;
};

// Angles run from 5 to 84 degrees, so no sprite is upright and none can take a shortcut for
// unturned images. Sprite 1 gets (45, 61) and 34 degrees.
TurnedSprite turnedSprite(int i) {
    return {static_cast<float>(8 + (i * 37) % 752), static_cast<float>(8 + (i * 53) % 1008),
            static_cast<float>(5 + (i * 29) % 80)};
}

void OpenGlTurnedSpritesBySdlRenderer(benchmark::State& state) {
    const engine::Texture sprite = gradientTexture(2, kSmallSprite, kSmallSprite, true);
    engine::DrawList list;
    engine::DrawCommand c;
    c.texture = &sprite;
    c.size = {kSmallSprite, kSmallSprite};
    c.source = {0, 0, kSmallSprite, kSmallSprite};
    for (int i = 0; i < kTurnedSprites; ++i) {
        const TurnedSprite t = turnedSprite(i);
        const float radians = t.degrees * 3.14159265f / 180.0f;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        // A counter-clockwise turn followed by the shift, with y running up. For sprite 1 this is
        // about {0.829, 0.559, -0.559, 0.829, 45, 61}.
        c.transform = {cosine, sine, -sine, cosine, t.x, t.y};
        list.push_back(c);
    }
    drawBySdlRenderer(state, list);
}
BENCHMARK(OpenGlTurnedSpritesBySdlRenderer)->UseRealTime()->Unit(benchmark::kMillisecond);

// SFML drawing the same sprites one `sf::Sprite` each (/0) or all in one `sf::VertexArray` (/1).
void OpenGlTurnedSpritesBySfml(benchmark::State& state) {
    sf::RenderTexture frame;
    if (!frame.create(kWidth, kHeight)) {
        state.SkipWithError("no OpenGL context (run under xvfb-run)");
        return;
    }
    const engine::Texture pixels = gradientTexture(2, kSmallSprite, kSmallSprite, true);
    sf::Texture texture;
    texture.create(kSmallSprite, kSmallSprite);
    texture.update(pixels.rgba.data());
    // Turned texels no longer fall on whole pixels, so they are filtered linearly; the upright
    // sprites above sit on whole pixels and do without.
    texture.setSmooth(true);
    std::vector<sf::Sprite> sprites;
    sf::VertexArray batch(sf::Quads);
    for (int i = 0; i < kTurnedSprites; ++i) {
        const TurnedSprite t = turnedSprite(i);
        sprites.emplace_back(texture);
        sprites.back().setPosition(t.x, static_cast<float>(kHeight) - t.y);
        // SFML's positive angles turn clockwise on the screen, so the sign flips to match the draw
        // list's direction.
        sprites.back().setRotation(-t.degrees);
        // The reference points into the last element and is good only until the next emplace_back
        // may move the vector's contents.
        const sf::Transform& placed = sprites.back().getTransform();
        const sf::Vector2f corners[4] = {{0, 0}, {kSmallSprite, 0}, {kSmallSprite, kSmallSprite}, {0, kSmallSprite}};
        // The corners are transformed here, ahead of the timed loop, so the batch needs no
        // transform per sprite: 800 sprites become 3200 vertices in one draw call. The
        // untransformed corner doubles as the texture coordinate, which SFML counts in pixels.
        for (const sf::Vector2f& corner : corners) batch.append({placed.transformPoint(corner), corner});
    }
    const bool batched = state.range(0) == 1;
    for (auto _ : state) {
        frame.clear(sf::Color::Black);
        if (batched) {
            frame.draw(batch, &texture);
        } else {
            for (const sf::Sprite& s : sprites) frame.draw(s);
        }
        frame.display();
        glFinish();
    }
}
BENCHMARK(OpenGlTurnedSpritesBySfml)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // OpenGlTarget's window needs SDL's video subsystem. If it cannot start, the program exits
    // with 1 before any benchmark runs, the SFML ones included.
    return runBenchmarksWithSdl(argc, argv, SDL_INIT_VIDEO);
}
