#include <engine/scheduler.h>

#include <algorithm>

namespace engine {

namespace {

// Game code passes delays as floats (1.7f is 1.70000005 s): a timer due within this slack of a
// frame fires on that frame instead of slipping to the next.
constexpr double kTimeSlack = 1e-4;

}  // namespace

void Scheduler::schedule(Node* target, const TimerKey& key, std::function<void(float)> fn, double interval, bool repeat,
                         double now) {
    for (Timer& t : timers_) {
        if (t.alive && t.target == target && t.key == key) {
            t.interval = interval;
            return;
        }
    }
    timers_.push_back({target, key, std::move(fn), interval, now + interval, now, repeat, true});
    if (target != nullptr) ++target->pendingTimers_;
}

void Scheduler::kill(Timer& timer) {
    if (!timer.alive) return;
    timer.alive = false;
    if (timer.target != nullptr) --timer.target->pendingTimers_;
}

void Scheduler::unschedule(Node* target, const TimerKey& key) {
    if (target == nullptr || target->pendingTimers_ == 0) return;
    for (Timer& t : timers_) {
        if (t.target == target && t.key == key) kill(t);
    }
    if (!ticking_)
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.alive; }),
                      timers_.end());
}

// Most nodes that die or leave have no timer: they cost no pass over the timers.
void Scheduler::unscheduleAll(Node* target) {
    if (target == nullptr || target->pendingTimers_ == 0) return;
    for (Timer& t : timers_) {
        if (t.target == target) kill(t);
    }
    if (!ticking_)
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.alive; }),
                      timers_.end());
}

bool Scheduler::isScheduled(const Node* target, const TimerKey& key) const {
    if (target == nullptr || target->pendingTimers_ == 0) return false;
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.alive && t.target == target && t.key == key; });
}

void Scheduler::tick(double now) {
    const bool outerTick = !ticking_;
    ticking_ = true;
    // Timers added by a callback wait for the next frame.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& t = timers_[i];
        if (!t.alive || t.due > now + kTimeSlack) continue;
        const float dt = static_cast<float>(now - t.lastFired);
        t.lastFired = now;
        if (t.repeat) {
            t.due = std::max(t.due + t.interval, now);
        } else {
            // Dead before the call, so the callback may schedule the same method afresh.
            kill(t);
        }
        t.fn(dt);
    }
    if (outerTick) {
        ticking_ = false;
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.alive; }),
                      timers_.end());
    }
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.alive; }));
}

}  // namespace engine
