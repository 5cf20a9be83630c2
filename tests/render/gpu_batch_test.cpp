// On an accelerated renderer our renderer sends runs of quads in one call: the pixels must be those of
// the same quads drawn one SDL call each, in drawing order.
#include <SDL.h>
#include <hosts/sdl/renderer.h>
#include <hosts/sdl/textured_quad.h>

#include <cmath>
#include <vector>

#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

constexpr int kSide = 96;

// SDL's OpenGL renderer on the offscreen video driver (EGL), drawing into a target texture.
class GpuTarget {
public:
    // Each step needs the one before it. When one fails, the remaining handles stay null, and
    // renderer() shows that to the test. The hint must be set before the video subsystem starts,
    // as the driver is chosen then.
    GpuTarget() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("batch", 0, 0, kSide, kSide, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_) {
            frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
            // From here on all drawing and reading goes to this texture and not to the hidden
            // window.
            SDL_SetRenderTarget(renderer_, frame_);
        }
    }
    // In reverse order of creation: the texture belongs to the renderer and the renderer to the
    // window.
    ~GpuTarget() {
        if (frame_) SDL_DestroyTexture(frame_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A copy would destroy the same SDL handles a second time.
    GpuTarget(const GpuTarget&) = delete;
    GpuTarget& operator=(const GpuTarget&) = delete;

    // Null unless every step succeeded, the target texture included, so the caller has one thing
    // to check.
    SDL_Renderer* renderer() const { return frame_ ? renderer_ : nullptr; }
    // Reads the current render target, 4 bytes a pixel and so 384 bytes a row. Call it only when
    // renderer() is not null.
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out(static_cast<std::size_t>(kSide) * kSide);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), kSide * 4);
        return out;
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;
};

// Cosine and sine fill the matrix, and x and y are the shift. For 30 degrees it starts 0.866, 0.5,
// -0.5, 0.866.
engine::Affine turned(float degrees, float x, float y) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), x, y};
}

TEST(GpuBatch, GivesThePixelsOfOneSdlCallPerQuad) {
    GpuTarget gpu;
    if (!gpu.renderer()) GTEST_SKIP() << "no OpenGL renderer on the offscreen driver: " << SDL_GetError();
    engine::Texture ground = solidTexture(1, kSide, kSide, {40, 90, 160, 255}, {200, 120, 30, 255});
    // Set only on textures whose colours all have alpha 255, the ground and c. The colour of b has
    // alpha 180, so it must not carry the flag.
    ground.opaque = true;
    const engine::Texture a = patterned(2, 24, 20);
    const engine::Texture b = solidTexture(3, 16, 16, {250, 40, 90, 180});
    engine::Texture c = solidTexture(4, 12, 30, {20, 220, 60, 255});
    c.opaque = true;
    // Runs of one texture broken by others where they overlap, so a quad drawn out of order shows; a
    // turned quad, a tint, an additive quad and an opaque picture at part opacity among them.
    std::vector<engine::DrawCommand> list = {
        imageCommand(ground, translation(0, 0)), imageCommand(a, translation(10, 10)),
        imageCommand(a, turned(30, 30, 20)),     imageCommand(b, translation(20, 15)),
        imageCommand(a, translation(25, 25)),    imageCommand(c, turned(-50, 40, 40)),
        imageCommand(b, translation(35, 30)),    imageCommand(b, translation(60, 60)),
        imageCommand(c, translation(50, 55)),    imageCommand(a, translation(45, 50))};
    list[4].color = {255, 160, 90, 200};
    // The same texture as the command before it but another blend mode, so the two cannot share
    // one call.
    list[7].blend = engine::BlendMode::Additive;
    // The picture is opaque but the command is not: it must still be blended with what lies under
    // it.
    list[8].color.a = 128;
    // Canvas and target have the same size, so one canvas unit is one pixel. Both ways of drawing
    // use this mapping.
    const engine::CanvasMapping mapping = engine::identityMapping({kSide, kSide});

    TableAssets assets;
    {
        // The block ends the renderer's life before the second drawing begins, while the SDL
        // renderer it draws with lives on.
        sdl_render::Renderer renderer(gpu.renderer(), assets);
        renderer.draw(list, mapping);
    }
    // SDL queues draw calls, and the flush carries them out before the pixels are read.
    SDL_RenderFlush(gpu.renderer());
    const std::vector<std::uint32_t> batched = gpu.pixels();

    // The second picture starts from black and not on top of the first.
    SDL_SetRenderDrawColor(gpu.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(gpu.renderer());
    std::vector<SDL_Texture*> uploads;
    for (const engine::DrawCommand& command : list) {
        const engine::Texture& t = *command.texture;
        SDL_Texture* texture =
            SDL_CreateTexture(gpu.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
        SDL_UpdateTexture(texture, nullptr, t.rgba.data(), t.width * 4);
        // Turned quads fall between the pixels of their texture, so the filter decides their
        // colours. It must be the one the batched renderer uses for the pixels to agree.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        uploads.push_back(texture);
        const SDL_BlendMode blend =
            command.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        sdl_render::drawTexturedQuad(gpu.renderer(), texture, command.transform, command.size, {}, command.color, blend,
                                     mapping);
    }
    SDL_RenderFlush(gpu.renderer());
    const std::vector<std::uint32_t> oneByOne = gpu.pixels();
    // The textures are kept until the pixels have been read, as queued calls may still need them.
    for (SDL_Texture* texture : uploads) SDL_DestroyTexture(texture);

    int differing = 0;
    // Compares all 96 * 96 = 9216 pixels exactly, alpha included. Counting them tells a single
    // stray pixel from a whole quad in the wrong order.
    for (std::size_t i = 0; i < batched.size(); ++i) differing += batched[i] != oneByOne[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace render_test
