#include <engine/node.h>
#include <engine/touch.h>

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Drawing rank of every node under `root`, as the draw list paints them: each node, then its
// children in z-order.
void rankNodes(const Node& node, std::unordered_map<const Node*, std::size_t>& rank) {
    rank.emplace(&node, rank.size());
    for (const Node* child : node.sortedChildren()) rankNodes(*child, rank);
}

}  // namespace

void TouchDispatcher::add(Node* owner, TouchListener listener) {
    if (owner == nullptr) return;
    entries_.push_back({owner, std::make_shared<TouchListener>(std::move(listener)), nextSerial_++});
}

void TouchDispatcher::removeAll(Node* owner) {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [owner](const Entry& e) { return e.owner == owner; }),
        entries_.end());
}

void TouchDispatcher::dispatch(Node* root, TouchPhase phase, int id, Vec2 location) {
    if (root == nullptr) return;
    std::unordered_map<const Node*, std::size_t> rank;
    rankNodes(*root, rank);

    // Handlers may add or remove listeners, so the receivers are fixed before the first call;
    // each holds its listener alive and is skipped if its node has let it go in the meantime.
    struct Receiver {
        std::uint64_t serial;
        std::shared_ptr<TouchListener> listener;
    };
    auto stillRegistered = [this](std::uint64_t serial) {
        return std::any_of(entries_.begin(), entries_.end(), [serial](const Entry& e) { return e.serial == serial; });
    };

    if (phase == TouchPhase::Began) {
        fingers_[id] = Touch{id, location, location, location};
        claims_[id].clear();
        std::vector<std::pair<std::size_t, Receiver>> ordered;
        for (const Entry& e : entries_) {
            auto found = rank.find(e.owner);
            if (found != rank.end()) ordered.push_back({found->second, {e.serial, e.listener}});
        }
        // Topmost first; listeners of one node in the order they were added.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& l, const auto& r) { return l.first > r.first; });
        const Touch touch = fingers_[id];
        for (const auto& ranked : ordered) {
            const Receiver& receiver = ranked.second;
            if (!stillRegistered(receiver.serial) || !receiver.listener->began) continue;
            if (!receiver.listener->began(touch)) continue;
            claims_[id].push_back(receiver.serial);
            if (receiver.listener->swallow) break;
        }
        return;
    }

    auto finger = fingers_.find(id);
    if (finger == fingers_.end()) return;
    finger->second.previousLocation = finger->second.location;
    finger->second.location = location;
    const Touch touch = finger->second;
    std::vector<Receiver> claimed;
    for (std::uint64_t serial : claims_[id]) {
        auto e =
            std::find_if(entries_.begin(), entries_.end(), [serial](const Entry& x) { return x.serial == serial; });
        if (e != entries_.end() && rank.count(e->owner) != 0) claimed.push_back({serial, e->listener});
    }
    if (phase != TouchPhase::Moved) {
        fingers_.erase(id);
        claims_.erase(id);
    }
    for (const Receiver& receiver : claimed) {
        if (!stillRegistered(receiver.serial)) continue;
        const TouchListener& l = *receiver.listener;
        const auto& handler = phase == TouchPhase::Moved ? l.moved : phase == TouchPhase::Ended ? l.ended : l.cancelled;
        if (handler) handler(touch);
    }
}

}  // namespace engine
