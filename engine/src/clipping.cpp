#include <engine/clipping.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaskWidth = 768;
constexpr int kMaskHeight = 1024;

}  // namespace

std::unique_ptr<DotCanvas> DotCanvas::create() {
    auto canvas = std::make_unique<DotCanvas>();
    // Dots are drawn in the surface's own coordinates from its bottom-left corner, whatever its size.
    canvas->setAnchor({0.0f, 0.0f});
    canvas->mask_.width = kMaskWidth;
    canvas->mask_.height = kMaskHeight;
    canvas->mask_.coverage.assign(static_cast<std::size_t>(kMaskWidth) * kMaskHeight, 0);
    return canvas;
}

void DotCanvas::drawDot(Vec2 centre, float radius, Color color) {
    AlphaMask& m = mask_;
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(radius) || radius <= 0.0f) {
        m.dotBoxes.push_back(Rect{});
        return;
    }
    // Only the texels under the dot (plus one for the soft edge) are touched.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::max(-1.0f, centre.x - radius - 1.0f))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::max(-1.0f, centre.y - radius - 1.0f))));
    const int x1 = std::min(m.width, static_cast<int>(std::ceil(std::min(float(m.width), centre.x + radius + 1.0f))));
    const int y1 = std::min(m.height, static_cast<int>(std::ceil(std::min(float(m.height), centre.y + radius + 1.0f))));
    if (x0 >= x1 || y0 >= y1) {
        m.dotBoxes.push_back(Rect{});
        return;
    }
    const float strength = static_cast<float>(color.a);
    for (int y = y0; y < y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - centre.y;
        std::uint8_t* row = &m.coverage[static_cast<std::size_t>(y) * m.width];
        for (int x = x0; x < x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre.x;
            // One texel of anti-aliased edge around the exact circle.
            const float inside = std::min(1.0f, std::max(0.0f, radius + 0.5f - std::sqrt(dx * dx + dy * dy)));
            const auto value = static_cast<std::uint8_t>(std::lround(inside * strength));
            row[x] = std::max(row[x], value);
        }
    }
    m.dotBoxes.push_back(Rect{float(x0), float(y0), float(x1 - x0), float(y1 - y0)});
}

bool DotCanvas::covers(Vec2 p) const {
    if (!(p.x >= 0.0f && p.y >= 0.0f && p.x < float(mask_.width) && p.y < float(mask_.height))) return false;
    const std::size_t at = static_cast<std::size_t>(p.y) * mask_.width + static_cast<std::size_t>(p.x);
    return mask_.coverage[at] >= 128;
}

std::unique_ptr<ClippingRegion> ClippingRegion::create(std::unique_ptr<DotCanvas> stencil) {
    auto region = std::make_unique<ClippingRegion>();
    // A container at its parent's origin: giving it a content size must not move what it shows.
    region->setAnchor({0.0f, 0.0f});
    region->stencil_ = std::move(stencil);
    return region;
}

}  // namespace engine
