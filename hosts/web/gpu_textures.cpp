/*
 * Holds the GL textures for pictures, masks and label texts, each kind in its own map. Pictures
 * stay until release() names their ids; masks and texts are stamped with the frame on use and
 * deleted by sweep() when the stamp is not the current frame. Pictures and texts uploaded here are
 * premultiplied, while masks are a single channel of coverage. Pictures decoded by the page are
 * also listed in pagePictures_, so that they go back to the page and are not deleted here. A
 * texture name of 0 means there is nothing to draw.
 */
#include "hosts/web/gpu_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "hosts/web/browser.h"
#include "hosts/web/page_pictures.h"

namespace web {

// The new texture is left bound, so callers can upload into it directly. The linear minifying
// filter is needed because GL's default expects mipmaps, which are not made here.
GLuint newTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

namespace {

// Premultiplied texels blend without dark fringes where transparent edges are filtered.
GLuint uploadPremultiplied(const std::uint8_t* rgba, int width, int height) {
    // Works on a copy, so the caller's pixels stay straight.
    std::vector<std::uint8_t> texels(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < texels.size(); i += 4) {
        // Alpha itself is left as it is; a channel of 100 at alpha 51 becomes (5100 + 127) / 255 =
        // 20.
        const unsigned alpha = texels[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            texels[i + c] = static_cast<std::uint8_t>((texels[i + c] * alpha + 127) / 255);
    }
    const GLuint texture = newTexture();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texture;
}

bool sameBox(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

GpuTextures::GpuTextures() {
    const std::uint8_t full = 255;
    fullCoverage_ = newTexture();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &full);
}

GpuTextures::~GpuTextures() {
    for (const auto& [id, texture] : images_) {
        // Names that came from the page are not this class's to delete.
        if (pagePictures_.count(id) == 0) glDeleteTextures(1, &texture);
    }
    for (const auto& [mask, entry] : masks_) glDeleteTextures(1, &entry.texture);
    for (const auto& [id, entry] : texts_) glDeleteTextures(1, &entry.image.texture);
    glDeleteTextures(1, &fullCoverage_);
}

// The result is remembered by id even when it is 0, so a picture that could not be uploaded is not
// tried again until release() drops its id.
GLuint GpuTextures::image(const engine::Texture& texture) {
    auto found = images_.find(texture.id);
    if (found != images_.end()) return found->second;
    if (fromPage(texture)) {
        if (const int name = pageTexture(texture); name > 0) {
            images_[texture.id] = static_cast<GLuint>(name);
            // The name and density are kept because release() needs both to give the picture back.
            pagePictures_[texture.id] = {texture.name, texture.density >= 2.0f};
            return static_cast<GLuint>(name);
        }
        // Only after a lost drawing surface: one stall, as every first entry had before the page decoded.
        const engine::Texture here = decodedHere(texture);
        const GLuint uploaded = here.rgba.empty() ? 0 : uploadPremultiplied(here.rgba.data(), here.width, here.height);
        images_[texture.id] = uploaded;
        return uploaded;
    }
    // The upload reads width * height * 4 bytes, so a shorter buffer is refused: a 4 x 4 picture
    // needs 64.
    const bool usable = texture.width > 0 && texture.height > 0 &&
                        texture.rgba.size() >= static_cast<std::size_t>(texture.width) * texture.height * 4;
    const GLuint uploaded = usable ? uploadPremultiplied(texture.rgba.data(), texture.width, texture.height) : 0;
    images_[texture.id] = uploaded;
    return uploaded;
}

GLuint GpuTextures::mask(const engine::AlphaMask& mask, std::uint64_t frame) {
    // Masks are keyed by address, which a later mask may reuse, so the entry also remembers size
    // and dots to notice a change.
    MaskEntry& entry = masks_[&mask];
    entry.lastFrame = frame;
    const bool resized = entry.width != mask.width || entry.height != mask.height;
    // Another mask at the same address shows as fewer dots, or a different last dot, than seen.
    const bool replaced = entry.dotsSeen > mask.dotBoxes.size() ||
                          (entry.dotsSeen > 0 && !sameBox(mask.dotBoxes[entry.dotsSeen - 1], entry.lastDotSeen));
    if (entry.texture == 0 || resized || replaced) {
        if (entry.texture == 0) entry.texture = newTexture();
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        // Mask rows are one byte a texel. With GL's default alignment of 4, a row 5 texels wide
        // would be read as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        // When the coverage is too short to read, the texture is allocated without data, which
        // WebGL fills with zeros.
        const bool filled = mask.coverage.size() >= static_cast<std::size_t>(mask.width) * mask.height;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, mask.width, mask.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     filled ? mask.coverage.data() : nullptr);
        maskTexels_ += static_cast<std::size_t>(mask.width) * mask.height;
        entry.width = mask.width;
        entry.height = mask.height;
        // The full upload already contains the dots so far, so the loop below has none left to
        // send.
        entry.dotsSeen = mask.dotBoxes.size();
    }
    // Sends only the dots added since the last call: with 3 seen and 5 in the list, boxes 3 and 4
    // go up.
    for (; entry.dotsSeen < mask.dotBoxes.size(); ++entry.dotsSeen) {
        uploadMaskBox(entry, mask, mask.dotBoxes[entry.dotsSeen]);
    }
    if (entry.dotsSeen > 0) entry.lastDotSeen = mask.dotBoxes[entry.dotsSeen - 1];
    return entry.texture;
}

void GpuTextures::uploadMaskBox(MaskEntry& entry, const engine::AlphaMask& mask, const engine::Rect& box) {
    // The box is widened to whole texels and cut to the mask: 2.3 to 5.1 becomes 2 to 6. A box
    // wholly outside ends up empty and uploads nothing.
    const int x0 = std::clamp(static_cast<int>(std::floor(box.minX())), 0, mask.width);
    const int y0 = std::clamp(static_cast<int>(std::floor(box.minY())), 0, mask.height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(box.maxX())), 0, mask.width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(box.maxY())), 0, mask.height);
    if (x1 <= x0 || y1 <= y0) return;
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The coverage holds the whole mask, so GL is told its row length and where the box starts
    // within it.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, mask.width);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, x0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, y0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x0, y0, x1 - x0, y1 - y0, GL_RED, GL_UNSIGNED_BYTE, mask.coverage.data());
    // These settings are global to the context and would skew later uploads, which expect tightly
    // packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    maskTexels_ += static_cast<std::size_t>(x1 - x0) * (y1 - y0);
}

TextTexture GpuTextures::text(const engine::Label& label, float fontPixels, int heightPixels, std::uint64_t frame) {
    TextEntry& entry = texts_[label.labelId()];
    entry.lastFrame = frame;
    // The picture is reused while the label's text version and the font's pixel size stay the
    // same.
    if (entry.made && entry.textVersion == label.textVersion() && entry.fontPixels == fontPixels) return entry.image;
    if (entry.image.texture != 0) glDeleteTextures(1, &entry.image.texture);
    // Cleared at once, so the deleted name is not returned if no new picture comes.
    entry.image = {};
    entry.textVersion = label.textVersion();
    entry.fontPixels = fontPixels;
    ++textRenders_;
    const TextPixels pixels = rasteriseText(label.fontFile(), label.text(), fontPixels, heightPixels);
    // While the font loads the entry stays unmade and the next call asks again. Other empty
    // results count as made and wait for a change of text or size.
    entry.made = !pixels.fontLoading;
    if (pixels.rgba) {
        if (pixels.width > 0) {
            entry.image = {uploadPremultiplied(pixels.rgba, pixels.width, pixels.height), pixels.width, pixels.height};
        }
        // The buffer is freed here even when its width was 0 and nothing was uploaded.
        std::free(pixels.rgba);
    }
    return entry.image;
}

void GpuTextures::release(const std::vector<std::uint64_t>& ids) {
    for (std::uint64_t id : ids) {
        auto found = images_.find(id);
        // Ids that were never drawn have no upload and are passed over.
        if (found == images_.end()) continue;
        auto fromThePage = pagePictures_.find(id);
        if (fromThePage != pagePictures_.end()) {
            releasePagePicture(fromThePage->second.name, fromThePage->second.dense);
            pagePictures_.erase(fromThePage);
        } else {
            glDeleteTextures(1, &found->second);
        }
        images_.erase(found);
    }
}

// `frame` must be the number given to mask() and text() while this frame was built; otherwise
// entries still in use would be deleted.
void GpuTextures::sweep(std::uint64_t frame) {
    for (auto it = masks_.begin(); it != masks_.end();) {
        if (it->second.lastFrame == frame) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.texture);
        // erase returns the next entry, which keeps the loop valid after a removal.
        it = masks_.erase(it);
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastFrame == frame) {
            ++it;
            continue;
        }
        if (it->second.image.texture != 0) glDeleteTextures(1, &it->second.image.texture);
        it = texts_.erase(it);
    }
}

}  // namespace web
