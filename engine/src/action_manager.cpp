#include <engine/action_manager.h>
#include <engine/node.h>

#include <algorithm>
#include <unordered_set>

namespace engine {

// A stopped entry loses its target but keeps its action alive until no tick is running:
// the action being stopped may be the one whose step is on the stack.

Action* ActionManager::add(Node* target, ActionPtr action) {
    if (target == nullptr || !action) return nullptr;
    Action* raw = action.get();
    raw->start(target);
    entries_.push_back({target, std::move(action)});
    ++target->runningActions_;
    return raw;
}

// Most nodes that die or leave run no action: they cost no pass over the list.
void ActionManager::stopAll(Node* target) {
    if (target == nullptr || target->runningActions_ == 0) return;
    for (Entry& e : entries_) {
        if (e.target == target) release(e);
    }
    dropStopped();
}

void ActionManager::stopAllUnder(const Node& root) {
    std::unordered_set<const Node*> moving;
    std::vector<const Node*> pending{&root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node->runningActions_ > 0) moving.insert(node);
        for (const auto& child : node->children_) pending.push_back(child.get());
    }
    if (moving.empty()) return;
    for (Entry& e : entries_) {
        if (e.target != nullptr && moving.count(e.target) > 0) release(e);
    }
    dropStopped();
}

std::size_t ActionManager::countFor(const Node* target) const {
    return target != nullptr ? target->runningActions_ : 0;
}

std::size_t ActionManager::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.target != nullptr; }));
}

void ActionManager::release(Entry& entry) {
    --entry.target->runningActions_;
    entry.target = nullptr;
}

void ActionManager::dropStopped() {
    if (ticking_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.target; }),
                   entries_.end());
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
            release(after);
        } else if (!action->runningLeaf(after.leaf)) {
            after.leaf = {};
        }
    }
    ticking_ = false;
    dropStopped();
}

}  // namespace engine
