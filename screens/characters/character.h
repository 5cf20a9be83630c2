#pragma once
// A character who watches what the child does and answers it: a sheet of pose pictures of one
// size, an entrance from a side, an idle bob, a reaction pose held for a while and then idle again,
// a little hop with each reaction, and a tap that asks for another reaction. With calm motion on,
// the entrance is a fade where the character stands and the bob and the hop are left out. All of
// its motion is worked out in one timer of its own, so a frame costs the same however many nodes
// the scene holds; it neither draws nor answers while something covers it.

#include <engine/node.h>
#include <engine/sprite.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace characters {

// One answer of a character: its trace name, the pose it shows, its sound (null: silent) and how
// long the pose is held.
struct Reaction {
    const char* name;
    const char* pose;
    const char* sound;
    double holdSeconds;
};

class Character : public engine::Node {
public:
    // A character named `name` showing `sheet`'s first picture (its idle pose); the other pictures
    // of the sheet are its reaction poses, all of the first one's size. The pose picture is the
    // child sprite `NAME_pose`.
    static std::unique_ptr<Character> create(const std::string& name, const std::vector<std::string>& sheet);
    const char* kindName() const override { return "Character"; }

    // Comes in from `from` to stand at `at` in `seconds` (with calm motion: fades in at `at`).
    void enter(engine::Vec2 from, engine::Vec2 at, double seconds);
    // Stands at `at` at once, idling.
    void standAt(engine::Vec2 at);
    // True once it stands where it came to.
    bool arrived() const { return arrived_; }

    // Shows the reaction's pose with a hop, traces `reaction NAME` and plays its sound on the next
    // frame (a touch's frame may already have started a sound of the game's own); then idles again.
    void react(const Reaction& reaction);
    // A little hop where it stands (none with calm motion).
    void bounce();
    // The name of the latest reaction; empty before the first.
    const std::string& lastReaction() const { return lastReaction_; }

    // Called when a finger lands on the character once it has arrived (it never claims the finger).
    void onTap(std::function<void()> answer) { onTap_ = std::move(answer); }
    // Called once, on the frame the character has arrived.
    void onArrived(std::function<void()> then) { onArrived_ = std::move(then); }
    // While `covered` says so the character is hidden and waits: no motion, no sound, no tap.
    void hideWhile(std::function<bool()> covered) { covered_ = std::move(covered); }

    engine::Sprite* pose() const { return pose_; }

private:
    Character() = default;
    void tick(float dt);
    void arrive();
    // Where it is drawn now: the entrance, the bob and the hop added to where it stands.
    engine::Vec2 placeNow() const;

    engine::Sprite* pose_ = nullptr;
    std::string idleImage_;
    engine::Vec2 from_{};
    engine::Vec2 at_{};
    double entrySeconds_ = 0.0;
    double entered_ = 0.0;
    bool entering_ = false;
    bool arrived_ = false;
    bool calm_ = false;
    double idleClock_ = 0.0;
    double hopLeft_ = 0.0;
    double holdLeft_ = 0.0;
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
