#pragma once
// The pictures the browser decoded and uploaded ahead (page/pictures.js): the texture cache takes their
// sizes from here, and the renderer draws with the page's textures of them, so their texels never enter
// the game's memory.

#include <engine/texture_cache.h>

#include <memory>
#include <string>

namespace web {

class PagePictures : public engine::DecodedPictures {
public:
    // A texture without texels (pageTexture has them) when the page has `file` decoded at
    // `density`; null when it has not, and the cache decodes the file itself.
    std::unique_ptr<engine::Texture> take(const std::string& file, float density) override;
};

// True for a texture PagePictures made, whose texels the page holds.
bool fromPage(const engine::Texture& texture);
// The GL name of the texture the page made of `texture`'s texels (uploading them now if it has not yet);
// 0 when it has them no more (they went with a lost drawing surface).
int pageTexture(const engine::Texture& texture);
// `texture` as the game decodes it from its file itself, with its texels; none (and no error: the cache
// reported it when it took the page's) when that fails.
engine::Texture decodedHere(const engine::Texture& texture);
// The page holds `texture` (a GL name, `width` x `height`) as the picture `file`, as if it had decoded
// it: the renderer draws with it and releasePagePicture lets it go.
void adoptPagePicture(const std::string& file, unsigned texture, int width, int height);
// The page's picture `name` (of the dense set when `dense`) and its texture go: the cache dropped it.
void releasePagePicture(const std::string& name, bool dense);

}  // namespace web
