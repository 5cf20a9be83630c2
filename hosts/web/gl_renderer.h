#pragma once
// Draws the engine's draw lists with WebGL2: one vertex buffer a frame, one draw call per run of
// commands that share a texture, a mask and a blend mode.

#include <GLES3/gl3.h>
#include <engine/draw_list.h>

#include <cstdint>
#include <vector>

#include "hosts/web/gpu_textures.h"

namespace web {

class GlRenderer {
public:
    // Needs a current WebGL2 context; `canvas` is the design canvas in units.
    explicit GlRenderer(engine::Size canvas);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Clears the drawing buffer of `pixelWidth` x `pixelHeight` (the fitted canvas) and draws `list`.
    void draw(const engine::DrawList& list, int pixelWidth, int pixelHeight);
    const GpuTextures& textures() const { return textures_; }
    // Lets the uploads of textures the engine's cache dropped go (engine::TextureCache::takeForgotten).
    void release(const std::vector<std::uint64_t>& textureIds) { textures_.release(textureIds); }

private:
    struct Vertex {
        float x, y;            // canvas units
        float u, v;            // picture texels, 0..1
        float mu, mv;          // mask texels, 0..1
        std::uint8_t rgba[4];  // premultiplied tint
    };
    // How a batch meets what lies under it: an opaque picture at full opacity is copied, with the same
    // pixels as blended and no read of the frame.
    enum class Compose { Copy, Blend, Add };
    struct Batch {
        GLuint texture = 0;
        GLuint mask = 0;
        Compose compose = Compose::Blend;
        std::size_t firstQuad = 0;
        std::size_t quads = 0;
    };
    static Compose composeOf(engine::BlendMode blend) {
        return blend == engine::BlendMode::Additive ? Compose::Add : Compose::Blend;
    }
    void addImage(const engine::DrawCommand& c);
    void addText(const engine::DrawCommand& c, float pixelsPerUnit);
    void addQuad(GLuint texture, GLuint mask, Compose compose, const engine::Affine& transform, engine::Size size,
                 float u0, float v0, float u1, float v1, engine::Color tint, const engine::DrawCommand* masked);
    void flush();

    engine::Size canvas_;
    GpuTextures textures_;
    GLuint program_ = 0;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLint canvasUniform_ = -1;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::uint64_t frame_ = 0;
};

}  // namespace web
