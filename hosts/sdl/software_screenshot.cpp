#include <SDL.h>
#include <SDL_ttf.h>
#include <engine/photo.h>
#include <engine/texture_cache.h>
#include <hosts/sdl/renderer.h>
#include <hosts/sdl/software_screenshot.h>
#include <hosts/software/picture.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace sdl_render {

namespace {

// The commands of `list` that may paint a pixel of `area` (canvas units): a picture whose quad lies
// wholly apart from it paints none there. Texts stay, since their glyphs may reach past their quads.
engine::DrawList reaching(const engine::DrawList& list, engine::Rect area) {
    // A filtered edge reaches one texel past its quad.
    constexpr float kReach = 2;
    engine::DrawList kept;
    for (const engine::DrawCommand& c : list) {
        const engine::Rect box = c.transform.boundsOf({0, 0, c.size.width, c.size.height});
        const bool apart = box.maxX() + kReach < area.minX() || box.minX() - kReach > area.maxX() ||
                           box.maxY() + kReach < area.minY() || box.minY() - kReach > area.maxY();
        if (c.kind == engine::DrawKind::Text || !apart) kept.push_back(c);
    }
    return kept;
}

struct TtfSession {
    bool ok = TTF_Init() == 0;
    ~TtfSession() {
        if (ok) TTF_Quit();
    }
};

}  // namespace

bool renderPicture(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
                   engine::Texture& picture, std::string& error) {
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
    // Everything is drawn where it would be on the whole canvas, so the area comes out as it shows there;
    // what cannot reach the area is left out.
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
        renderer.limitTo({cut.left, cut.top, cut.width(), cut.height()});
        renderer.draw(reaching(list, area), engine::identityMapping(canvas));
        SDL_RenderPresent(software.get());
    }
    const int cutWidth = cut.width(), cutHeight = cut.height();
    picture.width = cutWidth;
    picture.height = cutHeight;
    picture.opaque = true;
    picture.rgba.resize(static_cast<std::size_t>(cutWidth) * cutHeight * 4);
    // XRGB8888 rows to RGBA: the surface's unused byte is not part of the picture.
    for (int y = 0; y < cutHeight; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   static_cast<std::size_t>(cut.top + y) * surface->pitch) +
            cut.left;
        std::uint8_t* out = &picture.rgba[static_cast<std::size_t>(y) * cutWidth * 4];
        for (int x = 0; x < cutWidth; ++x, out += 4) {
            out[0] = static_cast<std::uint8_t>(row[x] >> 16);
            out[1] = static_cast<std::uint8_t>(row[x] >> 8);
            out[2] = static_cast<std::uint8_t>(row[x]);
            out[3] = 255;
        }
    }
    return true;
}

bool renderPng(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
               std::vector<std::uint8_t>& png, std::string& error) {
    engine::Texture picture;
    return renderPicture(list, canvas, assets, area, picture, error) && software_render::encodePng(picture, png, error);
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
