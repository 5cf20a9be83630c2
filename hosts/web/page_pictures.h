#pragma once
// The pictures the browser decoded ahead (page/pictures.js): the texture cache takes their sizes from
// here, and the renderer uploads their texels straight from the page, so they never enter the game's
// memory.

#include <engine/texture_cache.h>

#include <memory>
#include <string>

namespace web {

class PagePictures : public engine::DecodedPictures {
public:
    // A texture without texels (uploadPagePicture gives them) when the page has `file` decoded at
    // `density`; null when it has not, and the cache decodes the file itself.
    std::unique_ptr<engine::Texture> take(const std::string& file, float density) override;
};

// True for a texture PagePictures made, whose texels the page holds.
bool fromPage(const engine::Texture& texture);
// Uploads the page's texels of `texture` into the texture bound to GL_TEXTURE_2D, premultiplied; false
// when the page has them not.
bool uploadPagePicture(const engine::Texture& texture);
// The page's picture `name` (of the dense set when `dense`) is no longer needed: the cache dropped it.
void releasePagePicture(const std::string& name, bool dense);

}  // namespace web
