#pragma once
// Per-node timers that call member functions; owned by the engine.

#include <engine/node.h>

#include <deque>
#include <functional>

namespace engine {

class Scheduler {
public:
    // Adds a timer, or when (target, key) is already pending only updates its interval.
    void schedule(Node* target, const TimerKey& key, std::function<void(float)> fn, double interval, bool repeat,
                  double now);
    // Cancels the timer of (target, key), if any.
    void unschedule(Node* target, const TimerKey& key);
    // Cancels every timer of `target` (its destruction does this).
    void unscheduleAll(Node* target);
    // True while the timer of (target, key) is pending.
    bool isScheduled(const Node* target, const TimerKey& key) const;
    // Fires every timer due at `now`, in the order they were scheduled.
    void tick(double now);
    // Number of pending timers.
    std::size_t timerCount() const;

private:
    struct Timer {
        Node* target;
        TimerKey key;
        std::function<void(float)> fn;
        double interval;
        double due;
        double lastFired;
        bool repeat;
        bool alive;
    };
    // Marks a pending timer dead and its node one timer lighter.
    static void kill(Timer& timer);
    // A deque keeps each timer in place while a callback schedules more, so a firing calls the timer's
    // own function instead of a copy of it.
    std::deque<Timer> timers_;
    bool ticking_ = false;
};

}  // namespace engine
