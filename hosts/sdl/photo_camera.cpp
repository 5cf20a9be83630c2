#include <SDL_ttf.h>
#include <engine/photo.h>
#include <hosts/sdl/photo_camera.h>

#include <cstdint>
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

std::vector<std::uint64_t> textureIdsOf(const engine::DrawList& list) {
    std::vector<std::uint64_t> ids;
    for (const engine::DrawCommand& c : list) {
        if (c.texture) ids.push_back(c.texture->id);
    }
    return ids;
}

// XRGB8888 rows of `cut` to an opaque RGBA picture: the surface's unused byte is not part of it.
void copyOut(const SDL_Surface& surface, const engine::PixelArea& cut, engine::Texture& picture) {
    const int width = cut.width(), height = cut.height();
    picture.width = width;
    picture.height = height;
    picture.opaque = true;
    picture.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                   static_cast<std::size_t>(cut.top + y) * surface.pitch) +
            cut.left;
        std::uint8_t* out = &picture.rgba[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x, out += 4) {
            out[0] = static_cast<std::uint8_t>(row[x] >> 16);
            out[1] = static_cast<std::uint8_t>(row[x] >> 8);
            out[2] = static_cast<std::uint8_t>(row[x]);
            out[3] = 255;
        }
    }
}

}  // namespace

PhotoCamera::PhotoCamera(engine::AssetReader& assets) : assets_(assets) {}

PhotoCamera::~PhotoCamera() {
    renderer_.reset();
    software_.reset();
    surface_.reset();
    if (ttfStarted_) TTF_Quit();
}

bool PhotoCamera::prepare(int width, int height, std::string& error) {
    if (!sdlStarted_) {
        if (SDL_Init(0) != 0) {
            error = std::string("cannot start SDL: ") + SDL_GetError();
            return false;
        }
        sdlStarted_ = true;
    }
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
            return false;
        }
        ttfStarted_ = true;
    }
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    renderer_.reset();
    software_.reset();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface_) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    software_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!software_) {
        surface_.reset();
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return false;
    }
    // A font that cannot be opened was already reported by the label that named it.
    renderer_ = std::make_unique<Renderer>(software_.get(), assets_);
    renderer_->setSoftwareSurface(surface_.get());
    return true;
}

void PhotoCamera::prepare(engine::Size canvas) {
    std::string ignored;
    const int width = static_cast<int>(canvas.width), height = static_cast<int>(canvas.height);
    if (width > 0 && height > 0) prepare(width, height, ignored);
}

void PhotoCamera::dropPictures() {
    if (renderer_) renderer_->dropUploadedPictures();
}

bool PhotoCamera::shoot(const engine::DrawList& list, engine::Size canvas, engine::Rect area, engine::Texture& picture,
                        std::string& error) {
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
    if (!prepare(width, height, error)) return false;
    // Everything is drawn where it would be on the whole canvas, so the area comes out as it shows there;
    // what cannot reach the area is left out.
    const engine::DrawList drawn = reaching(list, area);
    renderer_->limitTo({cut.left, cut.top, cut.width(), cut.height()});
    renderer_->draw(drawn, engine::identityMapping(canvas));
    SDL_RenderPresent(software_.get());
    // Masks are known by their address only, which a later mask may take over.
    renderer_->forgetMaskedPictures();
    renderer_->keepUploadsOf(textureIdsOf(drawn));
    copyOut(*surface_, cut, picture);
    return true;
}

}  // namespace sdl_render
