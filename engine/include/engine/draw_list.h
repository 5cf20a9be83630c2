#pragma once
// A frame as a flat, backend-neutral list of draw commands in drawing order.

#include <engine/geometry.h>
#include <engine/label.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Texture;
struct AlphaMask;

enum class DrawKind {
    Image,        // textured quad: sprites, the filled part of a progress bar, particles
    Text,         // a label's text
    MaskedImage,  // a textured quad shown only where `mask` has coverage
};

enum class BlendMode { Alpha, Additive };

struct DrawCommand {
    DrawKind kind = DrawKind::Image;
    // Maps the quad's local space (origin bottom-left, y up, 0..size) to canvas units.
    Affine transform{};
    Size size{};
    // Image and masked image: the texture and the texel rectangle shown (origin top-left).
    const Texture* texture = nullptr;
    Rect source{};
    // Tint and opacity (a = the node's opacity).
    Color color{255, 255, 255, 255};
    BlendMode blend = BlendMode::Alpha;
    // Text: the label drawn into the quad.
    const Label* label = nullptr;
    // Masked image: coverage in the canvas space of `maskTransform`.
    const AlphaMask* mask = nullptr;
    // Maps canvas units to mask texels.
    Affine maskTransform{};
};

using DrawList = std::vector<DrawCommand>;

class Node;

// Appends the commands of the tree under `root` to `out` (cleared first), skipping hidden,
// transparent, zero-size and off-canvas nodes, and everything under the last command that covers the
// canvas (a screen laid over another costs only itself).
void buildDrawList(const Node& root, Size canvas, DrawList& out);

// True when `command` paints every point of a canvas of size `canvas` opaquely: an upright, fully opaque
// picture drawn at full opacity over all of it. Nothing drawn before it can show.
bool coversCanvas(const DrawCommand& command, Size canvas);

// Where a backend puts a rendered line of text `drawnWidth` canvas units wide inside a Text command's
// quad: aligned as its label asks, on the quad's baseline.
Affine alignedText(const DrawCommand& text, float drawnWidth);

}  // namespace engine
