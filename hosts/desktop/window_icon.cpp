/*
 * Reads and decodes the icon's PNG, wraps its pixels in a temporary SDL surface and hands that to
 * the window; each failure returns before the window is changed.
 */
#include <SDL.h>
#include <engine/texture_cache.h>
#include <hosts/desktop/window_icon.h>

#include <memory>
#include <vector>

namespace desktop {

bool setWindowIcon(SDL_Window* window, engine::AssetReader& assets, std::string& error) {
    std::vector<std::uint8_t> bytes;
    engine::Texture icon;
    std::string reason;
    if (!assets.read(kWindowIconFile, bytes, reason) || !engine::decodePng(bytes, icon, reason)) {
        error = std::string("cannot load the window icon \"") + kWindowIconFile + "\": " + reason;
        return false;
    }
    // The surface borrows the pixels in `icon`, which is declared earlier and so outlives it. Rows
    // are packed at four bytes a pixel, so a 64 pixel wide icon has 256 byte rows.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32, icon.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        error = std::string("cannot make the window icon \"") + kWindowIconFile + "\": " + SDL_GetError();
        return false;
    }
    // SDL copies the pixels, so the surface can go at once.
    SDL_SetWindowIcon(window, surface.get());
    return true;
}

}  // namespace desktop
