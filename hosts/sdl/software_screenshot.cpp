/*
 * Builds three outputs on one another: a camera made for the single call shoots the picture, the
 * PNG bytes are encoded from that picture, and a screenshot is those bytes for the whole canvas,
 * written to a path.
 */
#include <hosts/sdl/photo_camera.h>
#include <hosts/sdl/software_screenshot.h>
#include <hosts/software/picture.h>

namespace sdl_render {

bool renderPicture(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
                   engine::Texture& picture, std::string& error) {
    PhotoCamera camera(assets);
    return camera.shoot(list, canvas, area, picture, error);
}

bool renderPng(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
               std::vector<std::uint8_t>& png, std::string& error) {
    engine::Texture picture;
    // The encoder runs only after a successful render, so it cannot replace the error of a failed
    // one.
    return renderPicture(list, canvas, assets, area, picture, error) && software_render::encodePng(picture, png, error);
}

bool saveScreenshot(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets,
                    const std::string& path, std::string& error) {
    std::vector<std::uint8_t> png;
    if (!renderPng(list, canvas, assets, {0, 0, canvas.width, canvas.height}, png, error)) {
        // A failed write, further down, returns its error without this prefix.
        error = "cannot write screenshot \"" + path + "\": " + error;
        return false;
    }
    return software_render::writeScreenshot(path, png, error);
}

}  // namespace sdl_render
