#pragma once
// A drawing surface of filled dots, and a region that shows its content only inside them.

#include <engine/node.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// An 8-bit coverage mask over the canvas, 1 texel per canvas unit, row 0 at the bottom.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    // One box per dot drawn (canvas units, clipped to the mask), in drawing order, so a
    // renderer can update only what changed since the dots it has already seen.
    std::vector<Rect> dotBoxes;
};

class DotCanvas : public Node {
public:
    static std::unique_ptr<DotCanvas> create();
    const char* kindName() const override { return "DotCanvas"; }
    // Adds a filled circle; dots are never removed.
    void drawDot(Vec2 centre, float radius, Color color);
    std::size_t dotCount() const { return mask_.dotBoxes.size(); }
    // True when the point lies inside any dot.
    bool covers(Vec2 p) const;
    const AlphaMask& mask() const { return mask_; }

private:
    AlphaMask mask_;
};

class ClippingRegion : public Node {
public:
    ClippingRegion() : Node(DrawRole::Clip) {}
    // The region takes ownership of its stencil.
    static std::unique_ptr<ClippingRegion> create(std::unique_ptr<DotCanvas> stencil);
    const char* kindName() const override { return "ClippingRegion"; }
    DotCanvas* stencil() const { return stencil_.get(); }

private:
    std::unique_ptr<DotCanvas> stencil_;
};

}  // namespace engine
