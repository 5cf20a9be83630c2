#pragma once
// Per-node timers that call member functions; owned by the engine.

#include <engine/node.h>

#include <functional>
#include <vector>

namespace engine {

class Scheduler {
public:
    // Adds a timer, or when (target, key) is already pending only updates its interval.
    void schedule(Node* target, const TimerKey& key, std::function<void(float)> fn, double interval, bool repeat,
                  double now);
    void unschedule(Node* target, const TimerKey& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const TimerKey& key) const;
    // Fires every timer due at `now`, in the order they were scheduled.
    void tick(double now);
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
    std::vector<Timer> timers_;
    bool ticking_ = false;
};

}  // namespace engine
