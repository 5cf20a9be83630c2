#include <SDL.h>
#include <SDL_ttf.h>
#include <engine/photo.h>
#include <hosts/sdl/renderer.h>
#include <hosts/sdl/software_screenshot.h>
#include <hosts/software/picture.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace sdl_render {

namespace {

// XRGB8888 rows to packed RGB: the surface's unused byte is not part of the picture.
std::vector<std::uint8_t> rgbRows(SDL_Surface* surface) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(surface->w) * surface->h * 3);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 static_cast<std::size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            std::uint8_t* out = &rgb[(static_cast<std::size_t>(y) * surface->w + x) * 3];
            out[0] = static_cast<std::uint8_t>(row[x] >> 16);
            out[1] = static_cast<std::uint8_t>(row[x] >> 8);
            out[2] = static_cast<std::uint8_t>(row[x]);
        }
    }
    return rgb;
}

struct TtfSession {
    bool ok = TTF_Init() == 0;
    ~TtfSession() {
        if (ok) TTF_Quit();
    }
};

}  // namespace

bool renderPng(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
               std::vector<std::uint8_t>& png, std::string& error) {
    const int width = static_cast<int>(canvas.width), height = static_cast<int>(canvas.height);
    if (width <= 0 || height <= 0) {
        error = "empty canvas";
        return false;
    }
    const engine::PixelArea cut = engine::pixelAreaOf(area, canvas);
    if (cut.empty()) {
        error = "the area lies off the canvas";
        return false;
    }
    if (SDL_Init(0) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    TtfSession ttf;
    if (!ttf.ok) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    if (!surface) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> software(SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer);
    if (!software) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return false;
    }
    {
        // A font that cannot be opened was already reported by the label that named it.
        Renderer renderer(software.get(), assets);
        renderer.setSoftwareSurface(surface.get());
        renderer.draw(list, engine::identityMapping(canvas));
        SDL_RenderPresent(software.get());
    }
    const std::vector<std::uint8_t> rgb = rgbRows(surface.get());
    const std::uint8_t* first = &rgb[(static_cast<std::size_t>(cut.top) * width + cut.left) * 3];
    return software_render::encodePng(first, cut.width(), cut.height(), width * 3, png, error);
}

bool saveScreenshot(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets,
                    const std::string& path, std::string& error) {
    std::vector<std::uint8_t> png;
    if (!renderPng(list, canvas, assets, {0, 0, canvas.width, canvas.height}, png, error)) {
        error = "cannot write screenshot \"" + path + "\": " + error;
        return false;
    }
    return software_render::writeScreenshot(path, png, error);
}

}  // namespace sdl_render
