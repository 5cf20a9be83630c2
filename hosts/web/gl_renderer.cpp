/*
 * Turns a draw list into WebGL2 draw calls. draw() walks the commands in order; addImage and
 * addText get their textures from textures_ and pass a quad to addQuad, which appends four
 * vertices and extends or starts a batch. flush() uploads the vertices once and draws the batches
 * in list order, so later commands lie over earlier ones. The frame counter stamps the masks and
 * texts in use, and the sweep of unstamped ones comes after flush(), when no batch still needs
 * their names.
 */
#include "hosts/web/gl_renderer.h"

#include <engine/label.h>
#include <engine/texture_cache.h>

#include <cmath>
#include <cstddef>

#include "hosts/web/browser.h"

namespace web {

namespace {

// 16-bit indices reach 65536 vertices: this many quads per draw call at most.
constexpr std::size_t kMaxQuadsPerDraw = 16384;

// Positions come in canvas units and leave in clip space, -1 to 1. On a canvas 800 units wide, x =
// 200 becomes 200 / 800 * 2 - 1 = -0.5. Y is not flipped, as both spaces run upwards.
const char* const kVertexShader = R"(#version 300 es
uniform vec2 u_canvas;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_mask_uv;
layout(location = 3) in vec4 a_tint;
out vec2 v_uv;
out vec2 v_mask_uv;
out vec4 v_tint;
void main() {
    v_uv = a_uv;
    v_mask_uv = a_mask_uv;
    v_tint = a_tint;
    gl_Position = vec4(a_position / u_canvas * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Picture and tint are both premultiplied, so their product is too. The mask's coverage sits in
// its red channel and scales all four components, which keeps the result premultiplied.
const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_picture;
uniform sampler2D u_mask;
in vec2 v_uv;
in vec2 v_mask_uv;
in vec4 v_tint;
out vec4 colour;
void main() {
    colour = texture(u_picture, v_uv) * v_tint * texture(u_mask, v_mask_uv).r;
}
)";

// A failed compile is logged and the shader name is still returned, so link() goes on and reports
// its own failure as well.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        consoleError(std::string("WebGL shader did not compile: ") + log);
    }
    return shader;
}

GLuint link() {
    const GLuint program = glCreateProgram();
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader attached to a program is only marked here; GL frees it when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) consoleError("WebGL program did not link");
    return program;
}

}  // namespace

GlRenderer::GlRenderer(engine::Size canvas) : canvas_(canvas) {
    program_ = link();
    // glUniform1i writes to the program in use, so this comes first. The sampler values 0 and 1
    // match the texture units that flush() binds for picture and mask.
    glUseProgram(program_);
    canvasUniform_ = glGetUniformLocation(program_, "u_canvas");
    glUniform1i(glGetUniformLocation(program_, "u_picture"), 0);
    glUniform1i(glGetUniformLocation(program_, "u_mask"), 1);

    glGenVertexArrays(1, &vertexArray_);
    // The vertex array records the attribute setup and the index buffer bound below, so binding it
    // in flush() brings both back.
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, mu)));
    glEnableVertexAttribArray(3);
    // GL_TRUE normalises the tint's bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, rgba)));

    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuadsPerDraw * 6);
    // Two triangles a quad share the corners 0 and 2: quad 0 uses 0, 1, 2, 0, 2, 3 and quad 1 uses
    // 4, 5, 6, 4, 6, 7. The pattern never changes, so it is uploaded once.
    for (std::size_t q = 0; q < kMaxQuadsPerDraw; ++q) {
        const auto base = static_cast<std::uint16_t>(q * 4);
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + corner));
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof indices[0]), indices.data(),
                 GL_STATIC_DRAW);
    glEnable(GL_BLEND);
    // The shader gives all vertices the same depth, so drawing order alone decides what lies on
    // top.
    glDisable(GL_DEPTH_TEST);
}

// The GL context must still be current here, and also for textures_, whose destructor runs after
// this body.
GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void GlRenderer::draw(const engine::DrawList& list, int pixelWidth, int pixelHeight) {
    ++frame_;
    vertices_.clear();
    batches_.clear();
    // Taken from the width alone, so the drawing buffer should have the canvas's proportions. A
    // buffer 1600 pixels wide on an 800-unit canvas gives 2.
    const float pixelsPerUnit = static_cast<float>(pixelWidth) / canvas_.width;
    for (const engine::DrawCommand& command : list) {
        switch (command.kind) {
            case engine::DrawKind::Image:
            case engine::DrawKind::MaskedImage:
                addImage(command);
                break;
            case engine::DrawKind::Text:
                addText(command, pixelsPerUnit);
                break;
        }
    }
    glViewport(0, 0, pixelWidth, pixelHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    flush();
    textures_.sweep(frame_);
}

void GlRenderer::addImage(const engine::DrawCommand& c) {
    if (!c.texture || c.texture->width <= 0 || c.texture->height <= 0) return;
    const GLuint texture = textures_.image(*c.texture);
    if (texture == 0) return;
    const bool masked = c.kind == engine::DrawKind::MaskedImage && c.mask && c.mask->width > 0 && c.mask->height > 0;
    // A masked picture without a usable mask is left out, not drawn whole.
    if (c.kind == engine::DrawKind::MaskedImage && !masked) return;
    const GLuint mask = masked ? textures_.mask(*c.mask, frame_) : textures_.fullCoverage();
    const float w = static_cast<float>(c.texture->width), h = static_cast<float>(c.texture->height);
    // With no mask, an opaque picture and full opacity, normal blending would multiply what lies
    // beneath by zero, so a plain copy gives the same result.
    const bool hides = !masked && c.texture->opaque && c.color.a == 255 && c.blend == engine::BlendMode::Alpha;
    // The source rectangle is divided by the picture's size to give 0..1 coordinates: x 32 and
    // width 64 in a picture 256 wide run from 0.125 to 0.375.
    addQuad(texture, mask, hides ? Compose::Copy : composeOf(c.blend), c.transform, c.size, c.source.x / w,
            c.source.y / h, c.source.maxX() / w, c.source.maxY() / h, c.color, masked ? &c : nullptr);
}

// The text is scaled to the quad's height (the label's measured line) and aligned inside the quad.
void GlRenderer::addText(const engine::DrawCommand& c, float pixelsPerUnit) {
    if (!c.label || c.size.height <= 0.0f || c.label->text().empty()) return;
    const float fontPixels = c.label->fontSize() * pixelsPerUnit;
    // Rounded up to whole pixels: 24.3 units at 2 pixels a unit are 48.6, so 49 rows are asked
    // for.
    const int heightPixels = static_cast<int>(std::ceil(c.size.height * pixelsPerUnit));
    const TextTexture image = textures_.text(*c.label, fontPixels, heightPixels, frame_);
    // There is no texture while the font is loading or when nothing could be drawn; the label is
    // then skipped for this frame.
    if (image.texture == 0) return;
    // Uses the height of the picture received, which can be a cached one made for another height.
    // A picture 98 x 49 on a quad 24.3 units high is drawn 48.6 units wide, keeping its
    // proportions.
    const float unitsPerPixel = c.size.height / static_cast<float>(image.height);
    const engine::Size drawn{image.width * unitsPerPixel, c.size.height};
    const engine::Affine placed = engine::alignedText(c, drawn.width);
    const engine::Color ink = c.label->color();
    // The text picture is white, so the tint supplies the ink. Opacity comes from the command's
    // colour, not from the label's own alpha.
    addQuad(image.texture, textures_.fullCoverage(), composeOf(c.blend), placed, drawn, 0.0f, 0.0f, 1.0f, 1.0f,
            {ink.r, ink.g, ink.b, c.color.a}, nullptr);
}

void GlRenderer::addQuad(GLuint texture, GLuint mask, Compose compose, const engine::Affine& transform,
                         engine::Size size, float u0, float v0, float u1, float v1, engine::Color tint,
                         const engine::DrawCommand* masked) {
    // Only neighbouring commands can share a batch, because merging across others would change
    // what covers what. Textures A, A, B, A make three batches.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().mask != mask ||
        batches_.back().compose != compose || batches_.back().quads == kMaxQuadsPerDraw) {
        // firstQuad is read before this quad's vertices are appended, so it is the index of the
        // batch's first quad.
        batches_.push_back({texture, mask, compose, vertices_.size() / 4, 0});
    }
    ++batches_.back().quads;
    const unsigned alpha = tint.a;
    // Premultiplies the tint, with 127 added to round to the nearest value: 255 at alpha 128 gives
    // (32640 + 127) / 255 = 128.
    const std::uint8_t rgba[4] = {static_cast<std::uint8_t>((tint.r * alpha + 127) / 255),
                                  static_cast<std::uint8_t>((tint.g * alpha + 127) / 255),
                                  static_cast<std::uint8_t>((tint.b * alpha + 127) / 255), tint.a};
    // Local space is y up from the bottom-left; texel rows run from the top.
    struct Corner {
        engine::Vec2 local;
        float u, v;
    };
    // The corners go round the quad from the bottom-left, the order the index pattern relies on.
    const Corner corners[4] = {
        {{0.0f, 0.0f}, u0, v1},
        {{size.width, 0.0f}, u1, v1},
        {{size.width, size.height}, u1, v0},
        {{0.0f, size.height}, u0, v0},
    };
    for (const Corner& corner : corners) {
        const engine::Vec2 at = transform.apply(corner.local);
        Vertex vertex{at.x, at.y, corner.u, corner.v, 0.0f, 0.0f, {rgba[0], rgba[1], rgba[2], rgba[3]}};
        if (masked) {
            // The mask is looked up from the corner's place on the canvas, after the quad's own
            // transform, so moving the picture does not move the mask with it.
            const engine::Vec2 texel = masked->maskTransform.apply(at);
            vertex.mu = texel.x / static_cast<float>(masked->mask->width);
            vertex.mv = texel.y / static_cast<float>(masked->mask->height);
        }
        vertices_.push_back(vertex);
    }
}

void GlRenderer::flush() {
    if (batches_.empty()) return;
    glUseProgram(program_);
    glUniform2f(canvasUniform_, canvas_.width, canvas_.height);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
        // Both units are bound for each batch, since creating or updating textures changes what
        // the active unit holds.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, batch.mask);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        if (batch.compose == Compose::Copy) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Colours are already multiplied by alpha, so the source factor is GL_ONE in both
            // cases. Add keeps all of what lies beneath; Blend keeps 1 - alpha of it.
            glBlendFunc(GL_ONE, batch.compose == Compose::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        }
        // Indices restart at 0 for every draw, so each draw's vertices start at its first quad.
        const std::size_t firstVertexByte = batch.firstQuad * 4 * sizeof(Vertex);
        // The pointers refer to the vertex buffer bound above. A vertex takes 28 bytes, so a batch
        // whose first quad is 10 starts at vertex 40, byte 1120.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(firstVertexByte + offsetof(Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(firstVertexByte + offsetof(Vertex, u)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(firstVertexByte + offsetof(Vertex, mu)));
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(firstVertexByte + offsetof(Vertex, rgba)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

}  // namespace web
