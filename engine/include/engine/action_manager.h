#pragma once
// Runs every node's actions each frame; owned by the engine.

#include <engine/action.h>

#include <vector>

namespace engine {

class ActionManager {
public:
    // Starts `action` on `target` and keeps it until it ends or is stopped.
    Action* add(Node* target, ActionPtr action);
    // Stops every action of `target` at once; safe from inside one of them.
    void stopAll(Node* target);
    // Stops every action of `root` and of every node under it, in one pass over the running actions.
    void stopAllUnder(const Node& root);
    // Number of running actions of `target`.
    std::size_t countFor(const Node* target) const;
    // Number of running actions of all nodes.
    std::size_t count() const;
    // Advances every running action by dt, in the order they were started.
    void tick(double dt);

private:
    // `time` is the action's age. Between the ends of its running leaf only that leaf changes, so a
    // frame brings the leaf forward directly instead of stepping through every composite around it.
    struct Entry {
        Node* target;
        ActionPtr action;
        double time = 0.0;
        Action::RunningLeaf leaf{};
    };
    // Marks the entry stopped and its node one action lighter.
    static void release(Entry& entry);
    // Closes up the list after stops, unless a tick is walking it.
    void dropStopped();

    std::vector<Entry> entries_;
    bool ticking_ = false;
};

}  // namespace engine
