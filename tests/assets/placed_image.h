#pragma once
// A shipped image placed on the canvas the way a sprite is: position, anchor, scale and rotation.

#include <engine/geometry.h>
#include <engine/texture_cache.h>

#include <memory>
#include <optional>
#include <string>

namespace asset_files {

struct Placement {
    const char* image;
    engine::Vec2 at;                     // design point of the anchor
    float scale = 1.0f;                  // stretched scale
    engine::Vec2 anchor = {0.5f, 0.5f};  // fraction of the image, from its bottom-left corner
    float rotation = 0.0f;               // degrees, clockwise as on screen
};

class PlacedImage {
public:
    // The placed image, or nothing while the file is not in assets/ or does not decode.
    static std::optional<PlacedImage> load(const Placement& placement);
    // Pixel size of the image file.
    engine::Size size() const;
    // Axis-aligned bounding box on the canvas, as the hit test sees it.
    engine::Rect box() const;
    // Alpha (0-255) of the image pixel drawn at canvas point p; 0 outside the image.
    int alphaAt(engine::Vec2 p) const;

private:
    Placement placement_;
    std::shared_ptr<engine::Texture> texture_;
};

}  // namespace asset_files
