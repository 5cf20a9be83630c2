/*
 * Decodes an image and relates its pixels to canvas points for a given anchor, scale and rotation.
 * box() maps the image corners out to the canvas, while alphaAt() runs the inverse to find the
 * pixel under a canvas point, so the rotation sign and anchor rule must stay the same in both.
 * load() fills in the texture that the other methods dereference without a check.
 */
#include "placed_image.h"

#include <algorithm>
#include <cmath>

#include "asset_files.h"

namespace asset_files {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}

std::optional<PlacedImage> PlacedImage::load(const Placement& placement) {
    if (!exists(placement.image)) return {};
    auto texture = std::make_shared<engine::Texture>();
    std::string error;
    if (!engine::decodePng(read(placement.image), *texture, error)) return {};
    PlacedImage placed;
    // This copies the image pointer, not its characters, so the caller's string must outlive any
    // later use of the name.
    placed.placement_ = placement;
    placed.texture_ = std::move(texture);
    return placed;
}

engine::Size PlacedImage::size() const {
    return {static_cast<float>(texture_->width), static_cast<float>(texture_->height)};
}

engine::Rect PlacedImage::box() const {
    const float w = texture_->width * placement_.scale, h = texture_->height * placement_.scale;
    // Corners are measured from the anchor, which makes it the centre of rotation: a 100 px wide
    // image anchored at 0.5 runs from -50 to 50.
    const float left = -placement_.anchor.x * w, bottom = -placement_.anchor.y * h;
    const float angle = placement_.rotation * kDegreesToRadians;
    const float c = std::cos(angle), s = std::sin(angle);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const engine::Vec2 corner : {engine::Vec2{left, bottom}, engine::Vec2{left + w, bottom},
                                      engine::Vec2{left, bottom + h}, engine::Vec2{left + w, bottom + h}}) {
        // Clockwise rotation in a y-up frame.
        const float x = corner.x * c + corner.y * s, y = -corner.x * s + corner.y * c;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return {placement_.at.x + minX, placement_.at.y + minY, maxX - minX, maxY - minY};
}

int PlacedImage::alphaAt(engine::Vec2 p) const {
    const float angle = placement_.rotation * kDegreesToRadians;
    const float c = std::cos(angle), s = std::sin(angle);
    const float dx = p.x - placement_.at.x, dy = p.y - placement_.at.y;
    // Undo the rotation, then the scale, to reach image pixels (rows counted from the top).
    const float x = (dx * c - dy * s) / placement_.scale + placement_.anchor.x * texture_->width;
    const float y = (dx * s + dy * c) / placement_.scale + placement_.anchor.y * texture_->height;
    // floor, unlike a plain cast, sends -0.4 to -1, so a point just outside the left or bottom
    // edge is not taken for pixel 0.
    const int column = static_cast<int>(std::floor(x)), rowFromBottom = static_cast<int>(std::floor(y));
    if (column < 0 || column >= texture_->width || rowFromBottom < 0 || rowFromBottom >= texture_->height) return 0;
    // Stored rows run from the top: in an image 10 px high, row 0 from the bottom is stored row 9.
    const int row = texture_->height - 1 - rowFromBottom;
    return texture_->rgba[(static_cast<std::size_t>(row) * texture_->width + column) * 4 + 3];
}

}  // namespace asset_files
