#pragma once
// A node that shows an image from the texture cache.

#include <engine/node.h>

#include <memory>
#include <string>

namespace engine {

struct Texture;

class Sprite : public Node {
public:
    Sprite() : Node(DrawRole::Image) {}
    // A sprite showing `file` at its natural pixel size.
    static std::unique_ptr<Sprite> create(const std::string& file);
    const char* kindName() const override { return "Sprite"; }

    // Swaps the image, keeping content size and texture rectangle.
    void setImage(const std::string& file);
    const std::string& imageName() const { return image_; }
    const Texture* texture() const { return texture_; }
    // The part of the texture shown, in texels from the top-left.
    Rect textureRect() const { return textureRect_; }

private:
    std::string image_;
    const Texture* texture_ = nullptr;
    Rect textureRect_{};
};

}  // namespace engine
