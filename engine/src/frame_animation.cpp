#include <engine/action.h>
#include <engine/sprite.h>

#include <algorithm>

// Kept apart from the other actions: it is the only one that needs sprites, so programs that
// never flip images do not link them in.

namespace engine {

namespace {

class FrameAnimation : public Action {
public:
    FrameAnimation(std::vector<std::string> frames, double secondsPerFrame)
        : Action(secondsPerFrame * static_cast<double>(frames.size())),
          frames_(std::move(frames)),
          secondsPerFrame_(secondsPerFrame) {}
    void start(Node* target) override {
        Action::start(target);
        shown_ = frames_.size();
    }
    void update(double t) override {
        auto* sprite = dynamic_cast<Sprite*>(target_);
        if (sprite == nullptr || frames_.empty()) return;
        const std::size_t last = frames_.size() - 1;
        const auto index = std::min(last, static_cast<std::size_t>(t * static_cast<double>(frames_.size())));
        if (index == shown_) return;
        shown_ = index;
        sprite->setImage(frames_[index]);
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<FrameAnimation>(frames_, secondsPerFrame_);
    }

private:
    std::vector<std::string> frames_;
    double secondsPerFrame_;
    std::size_t shown_ = 0;
};

}  // namespace

ActionPtr frameAnimation(std::vector<std::string> frames, double secondsPerFrame) {
    return std::make_unique<FrameAnimation>(std::move(frames), secondsPerFrame);
}

}  // namespace engine
