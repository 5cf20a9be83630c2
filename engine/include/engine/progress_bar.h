#pragma once
// A horizontal bar over an image that fills from its left edge.

#include <engine/node.h>

#include <memory>
#include <string>

namespace engine {

struct Texture;

class ProgressBar : public Node {
public:
    ProgressBar() : Node(DrawRole::Bar) {}
    static std::unique_ptr<ProgressBar> create(const std::string& file);
    const char* kindName() const override { return "ProgressBar"; }

    // 0..100, clamped.
    void setPercentage(float percent);
    float percentage() const { return percent_; }
    const std::string& imageName() const { return image_; }
    const Texture* texture() const { return texture_; }

private:
    std::string image_;
    const Texture* texture_ = nullptr;
    float percent_ = 0.0f;
};

}  // namespace engine
