#include <engine/node.h>
#include <engine/touch.h>

#include <algorithm>

namespace engine {

namespace {

// One step of a node's way down from the root: the z-order and the order of addition that place it
// among its siblings.
struct Step {
    int z;
    std::uint64_t arrival;
    bool operator<(const Step& other) const { return z != other.z ? z < other.z : arrival < other.arrival; }
};

// Appends the steps from `root` down to `node` (root first); false when `node` is not under `root`.
// The draw list paints a node before its children and children by z, then by addition, so comparing
// two nodes' steps compares where they are painted, and a node comes before everything under it.
bool appendPath(const Node& root, const Node& node, std::vector<Step>& steps) {
    const std::size_t start = steps.size();
    const Node* at = &node;
    for (; at != nullptr && at != &root; at = at->parent()) steps.push_back({at->zOrder(), at->arrival()});
    if (at == nullptr) {
        steps.resize(start);
        return false;
    }
    std::reverse(steps.begin() + static_cast<std::ptrdiff_t>(start), steps.end());
    return true;
}

bool isUnder(const Node& root, const Node* node) {
    while (node != nullptr && node != &root) node = node->parent();
    return node != nullptr;
}

}  // namespace

void TouchDispatcher::add(Node* owner, TouchListener listener) {
    if (owner == nullptr) return;
    ++owner->touchListeners_;
    entries_.push_back({owner, std::make_shared<TouchListener>(std::move(listener)), nextSerial_++});
}

void TouchDispatcher::removeAll(Node* owner) {
    // Most nodes that die or leave never listened: they cost no pass over the listeners.
    if (owner == nullptr || owner->touchListeners_ == 0) return;
    owner->touchListeners_ = 0;
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [owner](const Entry& e) { return e.owner == owner; }),
        entries_.end());
}

// Entries stay in the order of their serials, since they are only appended and erased.
const TouchDispatcher::Entry* TouchDispatcher::find(std::uint64_t serial) const {
    auto e = std::lower_bound(entries_.begin(), entries_.end(), serial,
                              [](const Entry& x, std::uint64_t s) { return x.serial < s; });
    return e != entries_.end() && e->serial == serial ? &*e : nullptr;
}

void TouchDispatcher::dispatch(Node* root, TouchPhase phase, int id, Vec2 location) {
    if (root == nullptr) return;

    // Handlers may add or remove listeners, so the receivers are fixed before the first call.
    if (phase == TouchPhase::Began) {
        fingers_[id] = Touch{id, location, location, location};
        claims_[id].clear();
        // Only the listeners' owners are placed, each by its way down from the root: the cost follows
        // the listeners, not the size of the scene.
        struct Ranked {
            std::size_t from, to;  // its steps
            Receiver receiver;
        };
        std::vector<Step> steps;
        std::vector<Ranked> ordered;
        for (const Entry& e : entries_) {
            const std::size_t from = steps.size();
            if (appendPath(*root, *e.owner, steps)) ordered.push_back({from, steps.size(), {e.serial, e.listener}});
        }
        // Topmost first; listeners of one node in the order they were added.
        std::stable_sort(ordered.begin(), ordered.end(), [&steps](const Ranked& l, const Ranked& r) {
            return std::lexicographical_compare(
                steps.begin() + static_cast<std::ptrdiff_t>(r.from), steps.begin() + static_cast<std::ptrdiff_t>(r.to),
                steps.begin() + static_cast<std::ptrdiff_t>(l.from), steps.begin() + static_cast<std::ptrdiff_t>(l.to));
        });
        const Touch touch = fingers_[id];
        for (const Ranked& ranked : ordered) {
            const Receiver& receiver = ranked.receiver;
            if (find(receiver.serial) == nullptr || !receiver.listener->began) continue;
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
    // Taken out while the handlers run: one that dispatches again fills a list of its own.
    std::vector<Receiver> claimed = std::move(claimed_);
    claimed.clear();
    if (auto claims = claims_.find(id); claims != claims_.end()) {
        for (std::uint64_t serial : claims->second) {
            const Entry* e = find(serial);
            if (e != nullptr && isUnder(*root, e->owner)) claimed.push_back({serial, e->listener});
        }
    }
    if (phase != TouchPhase::Moved) {
        fingers_.erase(id);
        claims_.erase(id);
    }
    for (const Receiver& receiver : claimed) {
        if (find(receiver.serial) == nullptr) continue;
        const TouchListener& l = *receiver.listener;
        const auto& handler = phase == TouchPhase::Moved ? l.moved : phase == TouchPhase::Ended ? l.ended : l.cancelled;
        if (handler) handler(touch);
    }
    // The listeners go with their nodes, not with the last move that reached them.
    claimed.clear();
    claimed_ = std::move(claimed);
}

}  // namespace engine
