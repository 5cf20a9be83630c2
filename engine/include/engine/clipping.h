#pragma once
// A drawing surface of filled dots, and a region that shows its content only inside them.

#include <engine/node.h>

#include <array>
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
    // An empty surface of `size` canvas units, rounded up to whole texels.
    static std::unique_ptr<DotCanvas> create(Size size);
    const char* kindName() const override { return "DotCanvas"; }
    // Adds a filled circle; dots are never removed.
    void drawDot(Vec2 centre, float radius, Color color);
    std::size_t dotCount() const { return mask_.dotBoxes.size(); }
    // True when the point lies inside any dot.
    bool covers(Vec2 p) const;
    const AlphaMask& mask() const { return mask_; }

private:
    // The coverage of one dot, worked out once: a finger paints the same dot hundreds of times.
    struct DiscStamp {
        int left = 0, bottom = 0;  // its lower-left texel, relative to the texel under the centre
        int width = 0, height = 0;
        std::vector<std::uint8_t> coverage;  // rows from the bottom
    };
    // The stamps of one radius and strength, one for each eighth of a texel the centre may sit at.
    struct DiscStamps {
        float radius;
        std::uint8_t strength;
        std::array<DiscStamp, 64> phases;
    };
    static constexpr int kPhasesPerTexel = 8;
    // The stamp of a dot centred at (phaseX, phaseY) eighths inside a texel; null for a radius or a
    // shape not worth keeping.
    const DiscStamp* stamp(float radius, std::uint8_t strength, int phaseX, int phaseY);

    AlphaMask mask_;
    std::vector<DiscStamps> stamps_;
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
