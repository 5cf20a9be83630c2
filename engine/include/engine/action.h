#pragma once
// Timed actions: what changes a node over time. Build them with the factories below.

#include <engine/geometry.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Base of every action. Targets are computed in start(), when the action begins to run.
// An action's state is a function of the time since it started: composites hand each child its own
// local time, so a child can also be brought forward directly while nothing around it changes.
class Action {
public:
    // Durations often come from floats (0.7f is 0.69999999 s) and frame times from sums of 1/60 s:
    // an action due within this slack of a frame ends on that frame instead of running one more.
    static constexpr double kTimeSlack = 1e-4;

    // The innermost action that alone changes while its parent runs, and when it started in the
    // parent's time.
    struct RunningLeaf {
        Action* action = nullptr;
        double start = 0.0;
    };

    virtual ~Action() = default;
    // Duration in seconds (0 for instant actions).
    double duration() const { return duration_; }
    // Binds the action to its node and reads the starting values.
    virtual void start(Node* target);
    // Sets the action's state at `progress` (0..1) of its duration.
    virtual void update(double progress) = 0;
    // Brings the action to `time` seconds after its start; returns true once it has finished.
    virtual bool advanceTo(double time);
    // Advances by dt seconds; returns true once the action has finished.
    bool step(double dt);
    virtual bool isDone() const { return elapsed_ >= duration_ && started_; }
    // The leaf that runs now, for callers that bring it forward directly; false when there is none
    // (an instant action, a finished composite).
    virtual bool runningLeaf(RunningLeaf& out);
    // Brings a running leaf to `time` when that stays short of its end, and returns false otherwise,
    // leaving the end to whoever drives it.
    bool advanceWithin(double time);
    // An independent copy, not started, for repeats.
    virtual std::unique_ptr<Action> clone() const = 0;
    Node* target() const { return target_; }

protected:
    explicit Action(double duration) : duration_(duration) {}
    Node* target_ = nullptr;
    double duration_ = 0.0;
    double elapsed_ = 0.0;
    bool started_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

// Moves the node to `to` in `seconds`.
ActionPtr moveTo(double seconds, Vec2 to);
// Jumps to `to` in `seconds` with `jumps` arcs of `height`.
ActionPtr jumpTo(double seconds, Vec2 to, float height, int jumps);
// Scales both axes to `scale` in `seconds`.
ActionPtr scaleTo(double seconds, float scale);
// Turns to `degrees` by the shorter way round.
ActionPtr rotateTo(double seconds, float degrees);
// Turns by `degrees` (any amount, sign gives the direction).
ActionPtr rotateBy(double seconds, float degrees);
// Fades the opacity to `opacity`.
ActionPtr fadeTo(double seconds, std::uint8_t opacity);
// Makes the node visible at once.
ActionPtr show();
// Does nothing for `seconds`.
ActionPtr delay(double seconds);
// Calls `fn` once.
ActionPtr callBack(std::function<void()> fn);
// Runs the actions one after the other.
ActionPtr sequence(std::vector<ActionPtr> actions);
// Convenience: sequence(a, b, c...).
template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return sequence(std::move(v));
}
// Runs `inner` `times` times, restarting it (and recomputing its targets) each time.
ActionPtr repeat(ActionPtr inner, int times);
// Runs `inner` over and over until stopped.
ActionPtr repeatForever(ActionPtr inner);
// Overshoots the end and settles back (standard back curve, overshoot 1.70158).
ActionPtr easeBackOut(ActionPtr inner);
// Pulls back at both ends (standard back in-out curve).
ActionPtr easeBackInOut(ActionPtr inner);
// Swaps a sprite's image through `frames`, `secondsPerFrame` each, once through.
ActionPtr frameAnimation(std::vector<std::string> frames, double secondsPerFrame);

// The two easing curves, exposed for tests.
double backOut(double t);
double backInOut(double t);

}  // namespace engine
