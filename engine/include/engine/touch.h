#pragma once
// Multi-finger touch input delivered one finger at a time to node listeners.

#include <engine/geometry.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;

// One finger's touch, in canvas points.
struct Touch {
    int id = 0;
    Vec2 location{};
    Vec2 startLocation{};
    Vec2 previousLocation{};
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A one-by-one listener owned by a node; began claims the finger when it returns true.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallow = false;
};

class TouchDispatcher {
public:
    // Registers `listener` at the scene-graph priority of `owner` (topmost drawn first).
    void add(Node* owner, TouchListener listener);
    // Drops every listener of `owner` (its destruction does this).
    void removeAll(Node* owner);
    // Delivers one finger's event to the listeners of the running scene rooted at `root`.
    void dispatch(Node* root, TouchPhase phase, int id, Vec2 location);
    // Number of registered listeners.
    std::size_t listenerCount() const { return entries_.size(); }

private:
    struct Entry {
        Node* owner;
        std::shared_ptr<TouchListener> listener;
        std::uint64_t serial;
    };
    // A claiming listener fixed before the first handler runs: it holds its listener alive and is
    // skipped if its node lets it go in the meantime.
    struct Receiver {
        std::uint64_t serial;
        std::shared_ptr<TouchListener> listener;
    };
    // The registered entry of `serial`, or null once its node has let it go.
    const Entry* find(std::uint64_t serial) const;
    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 1;
    std::map<int, Touch> fingers_;
    std::map<int, std::vector<std::uint64_t>> claims_;
    // Kept between moves, so a move allocates nothing once it has grown.
    std::vector<Receiver> claimed_;
};

}  // namespace engine
