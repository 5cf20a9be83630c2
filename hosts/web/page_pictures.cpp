#include "hosts/web/page_pictures.h"

#include <emscripten.h>

// The bodies call into Module.pkPictures, defined by page/pictures.js; GLctx is the game's WebGL context.

EM_JS(int, pk_take_picture, (const char* file, float density, int* size), {
    const picture = Module.pkPictures.take(UTF8ToString(file), density);
    if (!picture) return 0;
    HEAP32[size >> 2] = picture.width;
    HEAP32[(size >> 2) + 1] = picture.height;
    return picture.dense ? 2 : 1;
});
EM_JS(int, pk_upload_picture, (const char* file, int dense),
      { return Module.pkPictures.upload(GLctx, UTF8ToString(file), !!dense); });
EM_JS(void, pk_release_picture, (const char* file, int dense),
      { Module.pkPictures.release(UTF8ToString(file), !!dense); });

namespace web {

std::unique_ptr<engine::Texture> PagePictures::take(const std::string& file, float density) {
    int size[2] = {0, 0};
    const int takenDensity = pk_take_picture(file.c_str(), density, size);
    if (takenDensity == 0 || size[0] <= 0 || size[1] <= 0) return nullptr;
    auto texture = std::make_unique<engine::Texture>();
    texture->name = file;
    texture->width = size[0];
    texture->height = size[1];
    texture->density = static_cast<float>(takenDensity);
    return texture;
}

bool fromPage(const engine::Texture& texture) {
    return texture.rgba.empty() && !texture.placeholder && texture.width > 0 && texture.height > 0;
}

bool uploadPagePicture(const engine::Texture& texture) {
    return pk_upload_picture(texture.name.c_str(), texture.density >= 2.0f ? 1 : 0) != 0;
}

void releasePagePicture(const std::string& name, bool dense) {
    pk_release_picture(name.c_str(), dense ? 1 : 0);
}

}  // namespace web
