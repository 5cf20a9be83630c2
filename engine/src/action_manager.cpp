#include <engine/action_manager.h>

#include <algorithm>

namespace engine {

// A stopped entry loses its target but keeps its action alive until no tick is running:
// the action being stopped may be the one whose step is on the stack.

Action* ActionManager::add(Node* target, ActionPtr action) {
    if (target == nullptr || !action) return nullptr;
    Action* raw = action.get();
    raw->start(target);
    entries_.push_back({target, std::move(action)});
    return raw;
}

void ActionManager::stopAll(Node* target) {
    if (target == nullptr) return;
    for (Entry& e : entries_) {
        if (e.target == target) e.target = nullptr;
    }
    if (!ticking_) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.target; }),
                       entries_.end());
    }
}

std::size_t ActionManager::countFor(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [target](const Entry& e) { return e.target == target; }));
}

std::size_t ActionManager::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.target != nullptr; }));
}

void ActionManager::tick(double dt) {
    ticking_ = true;
    // Actions started during the tick begin moving next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.target == nullptr) continue;
        entry.time += dt;
        const double time = entry.time;
        if (entry.leaf.action != nullptr && entry.leaf.action->advanceWithin(time - entry.leaf.start)) continue;
        // The action's callbacks may start new actions, which can move the entries.
        Action* action = entries_[i].action.get();
        const bool finished = action->advanceTo(time);
        Entry& after = entries_[i];
        if (after.target == nullptr) continue;
        if (finished) {
            after.target = nullptr;
        } else if (!action->runningLeaf(after.leaf)) {
            after.leaf = {};
        }
    }
    ticking_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.target; }),
                   entries_.end());
}

}  // namespace engine
