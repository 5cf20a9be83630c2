#include <engine/clipping.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::size_t kDotsBeforeGrowing = 8192;

// Far wider than any canvas and than any brush the game paints with: it keeps the sums below in range.
constexpr float kLargestRadius = 4096.0f;
// Dots up to this radius are painted from stamps; the few shapes a screen uses are kept.
constexpr float kLargestStampedRadius = 64.0f;
constexpr std::size_t kMostStampedShapes = 8;

// Coverage of the texel whose centre is (dx, dy) from the dot's: one texel of anti-aliased edge
// around the exact circle.
std::uint8_t discCoverage(float dx, float dy, float radius, float level) {
    const float inside = std::min(1.0f, std::max(0.0f, radius + 0.5f - std::sqrt(dx * dx + dy * dy)));
    return static_cast<std::uint8_t>(std::lround(inside * level));
}

// Floor division by a positive divisor.
long floorDiv(long value, long divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

}  // namespace

std::unique_ptr<DotCanvas> DotCanvas::create(Size size) {
    auto canvas = std::make_unique<DotCanvas>();
    // Dots are drawn in the surface's own coordinates from its bottom-left corner, whatever its size.
    canvas->setAnchor({0.0f, 0.0f});
    const auto texels = [](float units) { return std::isfinite(units) && units > 0.0f ? int(std::ceil(units)) : 0; };
    canvas->mask_.width = texels(size.width);
    canvas->mask_.height = texels(size.height);
    canvas->mask_.coverage.assign(static_cast<std::size_t>(canvas->mask_.width) * canvas->mask_.height, 0);
    // Room for over two minutes of a finger painting at one dot a frame before the list first grows.
    canvas->mask_.dotBoxes.reserve(kDotsBeforeGrowing);
    return canvas;
}

const DotCanvas::DiscStamp* DotCanvas::stamp(float radius, std::uint8_t strength, int phaseX, int phaseY) {
    if (radius > kLargestStampedRadius) return nullptr;
    auto shape = std::find_if(stamps_.begin(), stamps_.end(),
                              [&](const DiscStamps& d) { return d.radius == radius && d.strength == strength; });
    if (shape == stamps_.end()) {
        if (stamps_.size() >= kMostStampedShapes) return nullptr;
        shape = stamps_.insert(stamps_.end(), DiscStamps{radius, strength, {}});
    }
    DiscStamp& out = shape->phases[static_cast<std::size_t>(phaseY * kPhasesPerTexel + phaseX)];
    if (!out.coverage.empty()) return &out;
    // The centre sits at (fx, fy) inside the texel at the origin; the stamp holds every texel the dot
    // reaches, plus one for the soft edge.
    const float fx = static_cast<float>(phaseX) / kPhasesPerTexel, fy = static_cast<float>(phaseY) / kPhasesPerTexel;
    out.left = static_cast<int>(std::floor(fx - radius - 1.0f));
    out.bottom = static_cast<int>(std::floor(fy - radius - 1.0f));
    out.width = static_cast<int>(std::ceil(fx + radius + 1.0f)) - out.left;
    out.height = static_cast<int>(std::ceil(fy + radius + 1.0f)) - out.bottom;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const float dy = static_cast<float>(out.bottom + y) + 0.5f - fy;
        for (int x = 0; x < out.width; ++x) {
            const float dx = static_cast<float>(out.left + x) + 0.5f - fx;
            out.coverage[static_cast<std::size_t>(y) * out.width + x] = discCoverage(dx, dy, radius, strength);
        }
    }
    return &out;
}

void DotCanvas::drawDot(Vec2 centre, float radius, Color color) {
    AlphaMask& m = mask_;
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(radius) || radius <= 0.0f) {
        m.dotBoxes.push_back(Rect{});
        return;
    }
    // A finger can be anywhere, 1e10 off the canvas too. A dot that cannot reach the mask changes
    // nothing, and deciding that in floats keeps every conversion to int below in range.
    radius = std::min(radius, kLargestRadius);
    if (centre.x + radius < -1.0f || centre.y + radius < -1.0f || centre.x - radius > float(m.width) + 1.0f ||
        centre.y - radius > float(m.height) + 1.0f) {
        m.dotBoxes.push_back(Rect{});
        return;
    }
    // A finger paints the same dot over and over: the centre goes to the nearest eighth of a texel and
    // the dot is stamped from coverage worked out once for that eighth. At the soft edge that is within
    // a few shades of the exact circle; inside it is the same.
    constexpr float kStampedReach = 1e5f;  // keeps the eighths of a texel within a long
    const DiscStamp* disc = nullptr;
    long texelX = 0, texelY = 0;
    if (std::fabs(centre.x) < kStampedReach && std::fabs(centre.y) < kStampedReach) {
        const long eighthsX = std::lround(centre.x * kPhasesPerTexel);
        const long eighthsY = std::lround(centre.y * kPhasesPerTexel);
        texelX = floorDiv(eighthsX, kPhasesPerTexel);
        texelY = floorDiv(eighthsY, kPhasesPerTexel);
        disc = stamp(radius, color.a, static_cast<int>(eighthsX - texelX * kPhasesPerTexel),
                     static_cast<int>(eighthsY - texelY * kPhasesPerTexel));
    }
    // Without a stamp (a big or an unusual dot), only the texels under the dot, plus one for the soft
    // edge, are worked out one by one.
    const float width = static_cast<float>(m.width), height = static_cast<float>(m.height);
    const long left =
        disc ? texelX + disc->left : static_cast<long>(std::floor(std::max(-1.0f, centre.x - radius - 1.0f)));
    const long bottom =
        disc ? texelY + disc->bottom : static_cast<long>(std::floor(std::max(-1.0f, centre.y - radius - 1.0f)));
    const long right =
        disc ? left + disc->width : static_cast<long>(std::ceil(std::min(width, centre.x + radius + 1.0f)));
    const long top =
        disc ? bottom + disc->height : static_cast<long>(std::ceil(std::min(height, centre.y + radius + 1.0f)));
    const int x0 = static_cast<int>(std::max(0L, left)), y0 = static_cast<int>(std::max(0L, bottom));
    const int x1 = static_cast<int>(std::min(static_cast<long>(m.width), right));
    const int y1 = static_cast<int>(std::min(static_cast<long>(m.height), top));
    if (x0 >= x1 || y0 >= y1) {
        m.dotBoxes.push_back(Rect{});
        return;
    }
    const float strength = static_cast<float>(color.a);
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* row = &m.coverage[static_cast<std::size_t>(y) * m.width];
        if (disc) {
            const std::uint8_t* from =
                &disc->coverage[static_cast<std::size_t>(y - bottom) * disc->width + (x0 - left)];
            for (int x = x0; x < x1; ++x, ++from) row[x] = std::max(row[x], *from);
            continue;
        }
        const float dy = static_cast<float>(y) + 0.5f - centre.y;
        for (int x = x0; x < x1; ++x) {
            row[x] = std::max(row[x], discCoverage(static_cast<float>(x) + 0.5f - centre.x, dy, radius, strength));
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
