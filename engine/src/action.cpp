/*
 * Drives changes to a node over time by turning elapsed seconds into progress from 0 to 1 and
 * writing a property from it. An action needs start() first, which stores the target and, in the
 * tweens, the value they begin from. step() then adds the frame's time and goes through
 * advanceTo(), which ends in update() for plain actions. Sequence and Repeat override advanceTo()
 * to hand the time on to their children, and Ease bends the progress before its inner action sees
 * it. Other code gets these classes through the factory functions at the end.
 */
#include <engine/action.h>
#include <engine/node.h>
#include <engine/sprite.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// With this value backOut peaks at about 1.1, a tenth beyond the end value.
constexpr double kBackOvershoot = 1.70158;

float lerp(float from, float to, double t) {
    return static_cast<float>(from + (to - from) * t);
}

Vec2 lerp(Vec2 from, Vec2 to, double t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

// The rows below share one shape: read the start in start(), interpolate in update(),
// land exactly on the end value at progress 1.

class MoveTo final : public Action {
public:
    MoveTo(double seconds, Vec2 to) : Action(seconds), to_(to) {}
    void start(Node* target) override {
        Action::start(target);
        // Read here and not in the constructor, so a move inside a sequence begins where the
        // action before it left the node.
        from_ = target->position();
    }
    void update(double t) override { target_->setPosition(t == 1.0 ? to_ : lerp(from_, to_, t)); }
    // A clone carries only the parameters, not the start value or the progress, so it needs its
    // own start().
    std::unique_ptr<Action> clone() const override { return std::make_unique<MoveTo>(duration_, to_); }

private:
    Vec2 to_, from_{};
};

class JumpTo final : public Action {
public:
    JumpTo(double seconds, Vec2 to, float height, int jumps)
        : Action(seconds), to_(to), height_(height), jumps_(jumps) {}
    void start(Node* target) override {
        Action::start(target);
        from_ = target->position();
    }
    void update(double t) override {
        if (t == 1.0) {
            target_->setPosition(to_);
            return;
        }
        // Each jump is a parabola over its share of the time. With two jumps, progress 0.25 gives
        // frac 0.5 and a lift of the full height, and progress 0.5 gives frac 0, back on the
        // straight path.
        const double frac = std::fmod(t * jumps_, 1.0);
        const float lift = static_cast<float>(height_ * 4.0 * frac * (1.0 - frac));
        const Vec2 base = lerp(from_, to_, t);
        target_->setPosition({base.x, base.y + lift});
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<JumpTo>(duration_, to_, height_, jumps_); }

private:
    Vec2 to_, from_{};
    float height_;
    int jumps_;
};

class ScaleTo final : public Action {
public:
    ScaleTo(double seconds, float to) : Action(seconds), to_(to) {}
    void start(Node* target) override {
        Action::start(target);
        fromX_ = target->scaleX();
        fromY_ = target->scaleY();
    }
    void update(double t) override {
        // Each axis runs from its own start value, so a node stretched unevenly ends uniform.
        const float x = t == 1.0 ? to_ : lerp(fromX_, to_, t);
        const float y = t == 1.0 ? to_ : lerp(fromY_, to_, t);
        // Pulses start from a uniform scale: one setter call instead of two on every frame.
        if (x == y) {
            target_->setScale(x);
        } else {
            target_->setScaleX(x);
            target_->setScaleY(y);
        }
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<ScaleTo>(duration_, to_); }

private:
    float to_, fromX_ = 1.0f, fromY_ = 1.0f;
};

class RotateTo final : public Action {
public:
    RotateTo(double seconds, float to) : Action(seconds), to_(to) {}
    void start(Node* target) override {
        Action::start(target);
        from_ = target->rotation();
        // The shorter way round: the turn lies in -180..180.
        turn_ = std::fmod(to_ - from_, 360.0f);
        // From 350 to 10 the difference is -340, which becomes a turn of +20; from 10 to 350 it is
        // 340, which becomes -20.
        if (turn_ > 180.0f) turn_ -= 360.0f;
        if (turn_ < -180.0f) turn_ += 360.0f;
    }
    // Going from 350 to 10 passes through values up to 370, and the last update writes 10 itself,
    // so the stored angle does not grow.
    void update(double t) override { target_->setRotation(t == 1.0 ? to_ : lerp(from_, from_ + turn_, t)); }
    std::unique_ptr<Action> clone() const override { return std::make_unique<RotateTo>(duration_, to_); }

private:
    float to_, from_ = 0.0f, turn_ = 0.0f;
};

class RotateBy final : public Action {
public:
    RotateBy(double seconds, float by) : Action(seconds), by_(by) {}
    void start(Node* target) override {
        Action::start(target);
        from_ = target->rotation();
    }
    // Unlike RotateTo the angle is not shortened: 720 turns the node twice. Each round of a repeat
    // adds to the angle the last one left.
    void update(double t) override { target_->setRotation(t == 1.0 ? from_ + by_ : lerp(from_, from_ + by_, t)); }
    std::unique_ptr<Action> clone() const override { return std::make_unique<RotateBy>(duration_, by_); }

private:
    float by_, from_ = 0.0f;
};

class FadeTo final : public Action {
public:
    FadeTo(double seconds, std::uint8_t to) : Action(seconds), to_(to) {}
    void start(Node* target) override {
        Action::start(target);
        from_ = target->opacity();
    }
    void update(double t) override {
        const float value = t == 1.0 ? to_ : lerp(from_, to_, t);
        // An eased fade can leave 0..255; without the clamp a value of 280 would wrap to 24 in the
        // cast.
        target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<FadeTo>(duration_, to_); }

private:
    std::uint8_t to_;
    float from_ = 255.0f;
};

class Show final : public Action {
public:
    // With no duration it finishes on its first advance, so the node appears then and not at
    // start().
    Show() : Action(0.0) {}
    void update(double) override { target_->setVisible(true); }
    std::unique_ptr<Action> clone() const override { return std::make_unique<Show>(); }
};

class Delay final : public Action {
public:
    explicit Delay(double seconds) : Action(seconds) {}
    void update(double) override {}
    std::unique_ptr<Action> clone() const override { return std::make_unique<Delay>(duration_); }
};

class CallBack final : public Action {
public:
    explicit CallBack(std::function<void()> fn) : Action(0.0), fn_(std::move(fn)) {}
    void start(Node* target) override {
        Action::start(target);
        // Cleared at each start, so every round of a Repeat calls the function again.
        called_ = false;
    }
    void update(double) override {
        if (called_ || !fn_) return;
        // Set before the call, so an update reached from within the function does not call it a
        // second time.
        called_ = true;
        fn_();
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<CallBack>(fn_); }

private:
    std::function<void()> fn_;
    bool called_ = false;
};

// Brings `child`, which started at `childStart` of its parent's time, to the parent's `time`. Returns
// false while the child still runs; a child that ends hands what is left of the time to the next one.
bool childEnded(Action& child, double childStart, double time) {
    const double end = childStart + child.duration();
    // The slack keeps rounding in the summed times from pushing a child's end into the next frame.
    if (time + Action::kTimeSlack < end) {
        // A child that began within the slack of its start must not run before it.
        child.advanceTo(std::max(time - childStart, 0.0));
        return false;
    }
    // The child stops exactly at its own duration. With children of 0.5 and 1.0 seconds and the
    // parent at 0.6, the first ends at 0.5 and the second is then advanced to 0.1.
    child.advanceTo(child.duration());
    return true;
}

class Sequence final : public Action {
public:
    // The base class is initialised before the members, so the total is taken while the list is
    // still full.
    explicit Sequence(std::vector<ActionPtr> actions) : Action(totalOf(actions)), actions_(std::move(actions)) {}
    void start(Node* target) override {
        Action::start(target);
        index_ = 0;
        childStart_ = 0.0;
        // Only the first child starts here; the others start when their turn comes, so they read
        // the node as their predecessor left it.
        if (!actions_.empty()) actions_[0]->start(target);
    }
    bool advanceTo(double time) override {
        // An eased parent may ask for an earlier time; a sequence never runs backwards.
        elapsed_ = std::max(elapsed_, time);
        // One call may finish several children: at 0.15, a delay of 0.1 ends, a callback after it
        // fires, and the next move is already 0.05 in.
        while (index_ < actions_.size()) {
            Action& child = *actions_[index_];
            if (!childEnded(child, childStart_, elapsed_)) return false;
            childStart_ += child.duration();
            if (++index_ < actions_.size()) actions_[index_]->start(target_);
        }
        return true;
    }
    // Reached when an Ease drives the sequence; progress is turned back into seconds.
    void update(double t) override { advanceTo(t * duration_); }
    bool isDone() const override { return started_ && index_ >= actions_.size(); }
    bool runningLeaf(RunningLeaf& out) override {
        if (index_ >= actions_.size() || !actions_[index_]->runningLeaf(out)) return false;
        // Each enclosing level adds its own offset on the way out: a leaf starting at 0.5 in a
        // sequence that itself starts at 2.0 is reported at 2.5.
        out.start += childStart_;
        return true;
    }
    std::unique_ptr<Action> clone() const override {
        std::vector<ActionPtr> copies;
        for (const ActionPtr& a : actions_) copies.push_back(a->clone());
        return std::make_unique<Sequence>(std::move(copies));
    }

private:
    static double totalOf(const std::vector<ActionPtr>& actions) {
        double total = 0.0;
        for (const ActionPtr& a : actions) total += a->duration();
        return total;
    }

    std::vector<ActionPtr> actions_;
    std::size_t index_ = 0;
    double childStart_ = 0.0;
};

// Repeats `inner` `times` times, or for ever when `times` is negative.
class Repeat final : public Action {
public:
    Repeat(ActionPtr inner, int times)
        : Action(times < 0 ? std::numeric_limits<double>::infinity() : inner->duration() * times),
          inner_(std::move(inner)),
          times_(times) {}
    void start(Node* target) override {
        Action::start(target);
        done_ = 0;
        roundStart_ = 0.0;
        // With zero rounds the inner action is never started, and advanceTo() reports the end at
        // once.
        if (times_ != 0) inner_->start(target);
    }
    bool advanceTo(double time) override {
        elapsed_ = std::max(elapsed_, time);
        while (forever() || done_ < times_) {
            if (!childEnded(*inner_, roundStart_, elapsed_)) return false;
            ++done_;
            roundStart_ += inner_->duration();
            // Restarted before the loop goes round, so leftover time flows into the next round: an
            // inner action of 0.5 seconds at time 1.2 has ended twice and is 0.2 into its third
            // round.
            if (forever() || done_ < times_) inner_->start(target_);
            // An endless repeat of an instant action runs once per frame, not endlessly within one.
            if (forever() && inner_->duration() <= kTimeSlack) return false;
        }
        return true;
    }
    void update(double t) override { advanceTo(t * duration_); }
    bool isDone() const override { return started_ && !forever() && done_ >= times_; }
    bool runningLeaf(RunningLeaf& out) override {
        if (isDone() || !inner_->runningLeaf(out)) return false;
        out.start += roundStart_;
        return true;
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<Repeat>(inner_->clone(), times_); }

private:
    bool forever() const { return times_ < 0; }

    ActionPtr inner_;
    int times_;
    int done_ = 0;
    double roundStart_ = 0.0;
};

class Ease final : public Action {
public:
    Ease(ActionPtr inner, double (*curve)(double))
        : Action(inner->duration()), inner_(std::move(inner)), curve_(curve) {}
    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
    }
    // The end is passed as exactly 1.0, so the inner action takes its landing branch whatever the
    // curve returns. Calling update() directly lets a tween overshoot, while a Sequence or Repeat
    // inside only moves forward.
    void update(double t) override { inner_->update(t == 1.0 ? 1.0 : curve_(t)); }
    std::unique_ptr<Action> clone() const override { return std::make_unique<Ease>(inner_->clone(), curve_); }

private:
    ActionPtr inner_;
    double (*curve_)(double);
};

class FrameAnimation final : public Action {
public:
    FrameAnimation(std::vector<std::string> frames, double secondsPerFrame)
        : Action(secondsPerFrame * static_cast<double>(frames.size())),
          frames_(std::move(frames)),
          secondsPerFrame_(secondsPerFrame) {}
    void start(Node* target) override {
        Action::start(target);
        // An index no frame has, so the first update sets an image even when it is frame 0.
        shown_ = frames_.size();
    }
    void update(double t) override {
        auto* sprite = dynamic_cast<Sprite*>(target_);
        if (sprite == nullptr || frames_.empty()) return;
        const std::size_t last = frames_.size() - 1;
        // With four frames, progress 0.6 picks index 2; progress 1.0 would give 4, which the
        // minimum holds at 3.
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

// A missing inner action behaves as an empty one instead of crashing its wrapper.
ActionPtr orNothing(ActionPtr inner) {
    return inner ? std::move(inner) : std::make_unique<Delay>(0.0);
}

}  // namespace

void Action::start(Node* target) {
    target_ = target;
    // Starting again rewinds the action, which lets Repeat reuse one inner object for all its
    // rounds.
    elapsed_ = 0.0;
    started_ = true;
}

bool Action::advanceTo(double time) {
    elapsed_ = time;
    // An instant action counts as finished here at time zero, so the division below does not meet
    // a zero duration.
    const bool finished = elapsed_ + kTimeSlack >= duration_;
    update(finished ? 1.0 : elapsed_ / duration_);
    if (finished) elapsed_ = std::max(elapsed_, duration_);
    return finished;
}

bool Action::step(double dt) {
    return advanceTo(elapsed_ + dt);
}

bool Action::advanceWithin(double time) {
    // Refuses, changing nothing, when the time would reach the end; finishing is left to
    // advanceTo().
    if (time + kTimeSlack >= duration_) return false;
    elapsed_ = time > 0.0 ? time : 0.0;
    update(elapsed_ / duration_);
    return true;
}

bool Action::runningLeaf(RunningLeaf& out) {
    if (duration_ <= kTimeSlack || isDone()) return false;
    // A leaf reports itself at offset 0, and the containers add theirs. Ease keeps this version,
    // so it is reported in place of its inner action and the curve stays in effect.
    out = {this, 0.0};
    return true;
}

double backOut(double t) {
    const double s = kBackOvershoot;
    t -= 1.0;
    return t * t * ((s + 1.0) * t + s) + 1.0;
}

double backInOut(double t) {
    // Each half covers only half the way, so the larger factor keeps the swing near a tenth: about
    // -0.1 at 0.25 and 1.1 at 0.75.
    const double s = kBackOvershoot * 1.525;
    t *= 2.0;
    if (t < 1.0) return 0.5 * (t * t * ((s + 1.0) * t - s));
    t -= 2.0;
    return 0.5 * (t * t * ((s + 1.0) * t + s) + 2.0);
}

ActionPtr moveTo(double seconds, Vec2 to) {
    return std::make_unique<MoveTo>(seconds, to);
}
ActionPtr jumpTo(double seconds, Vec2 to, float height, int jumps) {
    return std::make_unique<JumpTo>(seconds, to, height, jumps);
}
ActionPtr scaleTo(double seconds, float scale) {
    return std::make_unique<ScaleTo>(seconds, scale);
}
ActionPtr rotateTo(double seconds, float degrees) {
    return std::make_unique<RotateTo>(seconds, degrees);
}
ActionPtr rotateBy(double seconds, float degrees) {
    return std::make_unique<RotateBy>(seconds, degrees);
}
ActionPtr fadeTo(double seconds, std::uint8_t opacity) {
    return std::make_unique<FadeTo>(seconds, opacity);
}
ActionPtr show() {
    return std::make_unique<Show>();
}
ActionPtr delay(double seconds) {
    return std::make_unique<Delay>(seconds);
}
ActionPtr callBack(std::function<void()> fn) {
    return std::make_unique<CallBack>(std::move(fn));
}
ActionPtr sequence(std::vector<ActionPtr> actions) {
    // Null entries must go, since Sequence dereferences each child to sum the durations.
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return std::make_unique<Sequence>(std::move(actions));
}
ActionPtr repeat(ActionPtr inner, int times) {
    // Repeat takes a negative count as endless, so a count below zero becomes no rounds at all.
    return std::make_unique<Repeat>(orNothing(std::move(inner)), std::max(times, 0));
}
ActionPtr repeatForever(ActionPtr inner) {
    return std::make_unique<Repeat>(orNothing(std::move(inner)), -1);
}
ActionPtr easeBackOut(ActionPtr inner) {
    return std::make_unique<Ease>(orNothing(std::move(inner)), backOut);
}
ActionPtr easeBackInOut(ActionPtr inner) {
    return std::make_unique<Ease>(orNothing(std::move(inner)), backInOut);
}

ActionPtr frameAnimation(std::vector<std::string> frames, double secondsPerFrame) {
    return std::make_unique<FrameAnimation>(std::move(frames), secondsPerFrame);
}

}  // namespace engine
