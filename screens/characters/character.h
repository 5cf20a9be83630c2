#pragma once
// A character who watches what the child does and answers it: a sheet of pose pictures of one
// size, an entrance from a side, an idle breath, a reaction pose held for a while and then idle
// again, a bounce with each reaction, and a tap that asks for another reaction. Its motion turns
// and stretches it about its anchor (a character standing behind the table, anchored at its
// bottom, never lifts off it). With calm motion on, the entrance is a fade where the character
// stands, and the breath, the waddle and the bounce are left out. All of its motion is worked out
// in one timer of its own, so a frame costs the same however many nodes the scene holds; it
// neither draws nor answers a tap while something covers it.

#include <engine/node.h>
#include <engine/sprite.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace characters {

// One answer of a character: its trace name, the pose it shows, its sound (null: silent), how
// long the pose is held, and a pose for the second half of the hold (a puzzled look turning
// happy; null: none).
struct Reaction {
    const char* name;
    const char* pose;
    const char* sound;
    double holdSeconds;
    const char* laterPose = nullptr;
};

class Character : public engine::Node {
public:
    // A character named `name` showing `sheet`'s first picture (its idle pose); the other pictures
    // of the sheet are its reaction poses, all of the first one's size. The pose picture is the
    // child sprite `NAME_pose`. The sheet's pictures are the character's own: they are let go with
    // it, so a game holds the same pictures afterwards whatever the character showed.
    static std::unique_ptr<Character> create(const std::string& name, const std::vector<std::string>& sheet);
    ~Character() override;
    const char* kindName() const override { return "Character"; }

    // Comes in from `from` to stand at `at` in `seconds`, at the scale it has now (with calm
    // motion: fades in at `at`).
    void enter(engine::Vec2 from, engine::Vec2 at, double seconds);
    // Stands at `at` at once, idling.
    void standAt(engine::Vec2 at);
    // True once it stands where it came to.
    bool arrived() const { return arrived_; }

    // Shows the reaction's pose with a bounce, traces `reaction NAME` and plays its sound on the
    // next frame (a touch's frame may already have started a sound of the game's own); then idles.
    void react(const Reaction& reaction);
    // Shows the reaction's pose with a bounce, silently and untraced: joining in a reaction that
    // another character traced.
    void join(const Reaction& reaction);
    // Shows `image` of its sheet for `seconds`, quietly and still (a look at something), then idles.
    void holdPose(const char* image, double seconds);
    // A stretch and squash about its anchor (none with calm motion).
    void bounce();
    // The name of the latest reaction; empty before the first.
    const std::string& lastReaction() const { return lastReaction_; }

    // Called when a finger lands on the character once it has arrived (it never claims the finger).
    void onTap(std::function<void()> answer) { onTap_ = std::move(answer); }
    // Called once, on the frame the character has arrived.
    void onArrived(std::function<void()> then) { onArrived_ = std::move(then); }
    // While `covered` says so the character is hidden and answers no tap; its time goes on.
    void hideWhile(std::function<bool()> covered) { covered_ = std::move(covered); }

    engine::Sprite* pose() const { return pose_; }

private:
    Character() = default;
    void tick(float dt);
    void arrive();
    void showPose(const Reaction& reaction);
    // The entrance, the breath and the bounce, for this frame.
    void move();

    engine::Sprite* pose_ = nullptr;
    std::vector<std::string> sheet_;
    std::string idleImage_;
    engine::Vec2 from_{};
    engine::Vec2 at_{};
    float restScaleX_ = 1.0f;
    float restScaleY_ = 1.0f;
    double entrySeconds_ = 0.0;
    double entered_ = 0.0;
    bool entering_ = false;
    bool arrived_ = false;
    bool calm_ = false;
    double idleClock_ = 0.0;
    double bounceLeft_ = 0.0;
    double holdLeft_ = 0.0;
    double laterAfter_ = 0.0;
    const char* laterPose_ = nullptr;
    const char* pendingSound_ = nullptr;
    std::string lastReaction_;
    std::function<void()> onTap_;
    std::function<void()> onArrived_;
    std::function<bool()> covered_;
};

// The characters in the tree under `root`, in drawing order: for tests that check their boxes
// against the controls'.
std::vector<const Character*> charactersUnder(const engine::Node& root);

}  // namespace characters
