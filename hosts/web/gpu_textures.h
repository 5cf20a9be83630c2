#pragma once
// What the draw list points at, as WebGL textures: engine images uploaded once per texture id (the
// page's own textures for the pictures it decoded), clipping masks updated only inside the boxes of new
// dots, label text drawn by the browser once per text version and pixel size.

#include <GLES3/gl3.h>
#include <engine/clipping.h>
#include <engine/label.h>
#include <engine/texture_cache.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace web {

// A fresh texture, bound, filtered linearly and clamped at its edges, as the renderer's pictures are.
GLuint newTexture();

// A label's text as a white texture, to be tinted by the label's colour.
struct TextTexture {
    GLuint texture = 0;
    int width = 0;
    int height = 0;
};

class GpuTextures {
public:
    GpuTextures();
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The texture of an engine image, premultiplied, uploaded on first use; 0 for an empty image.
    GLuint image(const engine::Texture& texture);
    // Deletes the uploads of textures the engine's cache dropped, and the page's decodes of them.
    void release(const std::vector<std::uint64_t>& ids);
    // A one-channel texture of `mask`'s coverage, brought up to date with its dots.
    GLuint mask(const engine::AlphaMask& mask, std::uint64_t frame);
    // A 1x1 full-coverage mask for commands without one.
    GLuint fullCoverage() const { return fullCoverage_; }
    // The text of `label` at `fontPixels`, one line `heightPixels` high.
    TextTexture text(const engine::Label& label, float fontPixels, int heightPixels, std::uint64_t frame);
    // Frees masks and texts not drawn this frame (their nodes may be gone).
    void sweep(std::uint64_t frame);

    std::size_t imageCount() const { return images_.size(); }
    // Mask texels uploaded so far: grows with the area of new dots only.
    std::size_t maskTexelsUploaded() const { return maskTexels_; }
    // Times a label's text was drawn rather than taken from the cache.
    std::size_t textRenders() const { return textRenders_; }

private:
    struct MaskEntry {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        std::size_t dotsSeen = 0;
        engine::Rect lastDotSeen{};
        std::uint64_t lastFrame = 0;
    };
    struct TextEntry {
        TextTexture image;
        std::uint32_t textVersion = 0;
        float fontPixels = 0.0f;
        bool made = false;
        std::uint64_t lastFrame = 0;
    };
    // A picture the page decoded and owns the texture of (page_pictures.h), by the name and set it holds
    // it under.
    struct PagePicture {
        std::string name;
        bool dense = false;
    };
    void uploadMaskBox(MaskEntry& entry, const engine::AlphaMask& mask, const engine::Rect& box);

    std::unordered_map<std::uint64_t, GLuint> images_;
    std::unordered_map<std::uint64_t, PagePicture> pagePictures_;
    std::unordered_map<const engine::AlphaMask*, MaskEntry> masks_;
    std::unordered_map<std::uint64_t, TextEntry> texts_;
    GLuint fullCoverage_ = 0;
    std::size_t maskTexels_ = 0;
    std::size_t textRenders_ = 0;
};

}  // namespace web
