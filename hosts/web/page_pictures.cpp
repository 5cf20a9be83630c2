/*
 * Passes pictures between the game and the page's JavaScript, which holds their texels and GL
 * textures. A picture taken from the page becomes an engine texture with a name, size and density
 * but no texels, and that emptiness later marks it as the page's. Name and density together lead
 * back to the page's entry, so neither may change while the texture lives. When the game needs the
 * texels themselves, they are decoded afresh from the file.
 */
#include "hosts/web/page_pictures.h"

#include <emscripten.h>
#include <engine/photo.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "hosts/web/browser.h"

// The bodies call into Module.pkPictures, defined by page/pictures.js.

EM_JS(int, pk_take_picture, (const char* file, float density, int* size), {
    const picture = Module.pkPictures.take(UTF8ToString(file), density);
    if (!picture) return 0;
    HEAP32[size >> 2] = picture.width;
    HEAP32[(size >> 2) + 1] = picture.height;
    return picture.dense ? 2 : 1;
});
EM_JS(int, pk_picture_texture, (const char* file, int dense),
      { return Module.pkPictures.textureOf(UTF8ToString(file), !!dense); });
EM_JS(void, pk_adopt_picture, (const char* file, unsigned texture, int width, int height),
      { Module.pkPictures.adopt(UTF8ToString(file), texture, width, height); });
EM_JS(void, pk_release_picture, (const char* file, int dense),
      { Module.pkPictures.release(UTF8ToString(file), !!dense); });

namespace web {

namespace {

// Where the preloaded file system keeps the game's files.
constexpr const char* kAssetsFolder = "/assets/";

}  // namespace

std::unique_ptr<engine::Texture> PagePictures::take(const std::string& file, float density) {
    int size[2] = {0, 0};
    const int takenDensity = pk_take_picture(file.c_str(), density, size);
    // A zero size is refused too, since fromPage would not recognise such a texture as the page's.
    if (takenDensity == 0 || size[0] <= 0 || size[1] <= 0) return nullptr;
    auto texture = std::make_unique<engine::Texture>();
    texture->name = file;
    texture->width = size[0];
    texture->height = size[1];
    // The density is that of the set the page answered with, 2 or 1, not the one asked for;
    // pageTexture picks the set by it.
    texture->density = static_cast<float>(takenDensity);
    return texture;
}

bool fromPage(const engine::Texture& texture) {
    return texture.rgba.empty() && !texture.placeholder && texture.width > 0 && texture.height > 0;
}

int pageTexture(const engine::Texture& texture) {
    return pk_picture_texture(texture.name.c_str(), texture.density >= 2.0f ? 1 : 0);
}

engine::Texture decodedHere(const engine::Texture& texture) {
    // A photo the game drew on the GPU comes back from the file the page keeps of it.
    const std::string photo = engine::photoShownBy(texture.name);
    std::vector<std::uint8_t> bytes;
    if (!photo.empty()) {
        readPhoto(photo, bytes);
    } else {
        // With density 2, "a.png" is read from "/assets/@2x/a.png"; with density 1, from
        // "/assets/a.png".
        const std::string file = std::string(kAssetsFolder) + (texture.density >= 2.0f ? "@2x/" : "") + texture.name;
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    engine::Texture decoded;
    std::string ignored;
    const engine::PictureKind kind = photo.empty() ? engine::PictureKind::Asset : engine::PictureKind::Photo;
    // Failure returns a new empty texture, so nothing half-filled in `decoded` gets out.
    if (!engine::decodePng(bytes, decoded, ignored, kind)) return {};
    return decoded;
}

void adoptPagePicture(const std::string& file, unsigned texture, int width, int height) {
    pk_adopt_picture(file.c_str(), texture, width, height);
}

void releasePagePicture(const std::string& name, bool dense) {
    pk_release_picture(name.c_str(), dense ? 1 : 0);
}

}  // namespace web
