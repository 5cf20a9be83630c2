#include <engine/action_manager.h>
#include <engine/engine.h>
#include <engine/node.h>
#include <engine/trig.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Order of addition across the whole process, so ties in z keep the order children were added.
std::uint64_t nextArrival = 1;

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

// A removed subtree stops ticking and listening at once, even though it dies only after the frame.
void unhookSubtree(Node& node, Engine& engine) {
    engine.scheduler().unscheduleAll(&node);
    engine.touches().removeAll(&node);
    for (Node* child : node.sortedChildren()) unhookSubtree(*child, engine);
}

}  // namespace

Node::Node() : Node(DrawRole::None) {}

Node::Node(DrawRole role) : drawRole_(role) {
    if (Engine* engine = Engine::current()) engine->nodeCreated();
}

// This body runs before children_ is destroyed, so a root still has its whole subtree here. The
// children go afterwards with parent_ still set, and take the second branch.
Node::~Node() {
    if (Engine* engine = Engine::current()) {
        // A whole tree going (a scene, a removed subtree) stops its actions in one pass from its root;
        // its nodes then find nothing left to stop.
        if (parent_ == nullptr) {
            engine->actions().stopAllUnder(*this);
        } else {
            engine->actions().stopAll(this);
        }
        engine->scheduler().unscheduleAll(this);
        engine->touches().removeAll(this);
        engine->nodeDestroyed();
    }
}

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchor(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    markTransformDirty();
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    // The drawn list is filtered from the sorted one, so a new order makes both stale.
    if (parent_ != nullptr) parent_->sortDirty_ = parent_->drawnDirty_ = true;
}

Node* Node::addChild(std::unique_ptr<Node> child, int z) {
    if (!child) {
        if (Engine* engine = Engine::current()) engine->log().error("A missing node was added as a child; ignored.");
        return nullptr;
    }
    Node* raw = child.get();
    raw->parent_ = this;
    raw->zOrder_ = z;
    raw->arrival_ = nextArrival++;
    // A transparent node draws once it holds a child.
    if (children_.empty()) drawnChanged();
    raw->indexInParent_ = static_cast<std::uint32_t>(children_.size());
    children_.push_back(std::move(child));
    sortDirty_ = drawnDirty_ = true;
    return raw;
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    // The order of children_ does not matter (drawing order comes from z and arrival), so the last
    // sibling takes this one's place: removing many children one by one stays linear.
    std::vector<std::unique_ptr<Node>>& siblings = parent_->children_;
    std::unique_ptr<Node> self = std::move(siblings[indexInParent_]);
    if (indexInParent_ + 1 != siblings.size()) {
        siblings[indexInParent_] = std::move(siblings.back());
        siblings[indexInParent_]->indexInParent_ = indexInParent_;
    }
    siblings.pop_back();
    parent_->sortDirty_ = parent_->drawnDirty_ = true;
    if (siblings.empty()) parent_->drawnChanged();
    parent_ = nullptr;
    if (Engine* engine = Engine::current()) {
        engine->actions().stopAllUnder(*this);
        unhookSubtree(*this, *engine);
        engine->bury(std::move(self));
    }
}

const std::vector<Node*>& Node::sortedChildren() const {
    static const std::vector<Node*> kNoChildren;
    if (children_.empty() && !order_) return kNoChildren;
    if (!order_) order_ = std::make_unique<ChildOrder>();
    std::vector<Node*>& sorted = order_->sorted;
    if (sortDirty_ || sorted.size() != children_.size()) {
        sorted.clear();
        for (const auto& c : children_) sorted.push_back(c.get());
        std::sort(sorted.begin(), sorted.end(), [](const Node* l, const Node* r) {
            return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
        });
        sortDirty_ = false;
    }
    return sorted;
}

const Affine& Node::localTransform() const {
    if (transformDirty_) {
        // Clockwise on screen with y up: the usual rotation matrix with the angle negated.
        // Most nodes never turn; they skip the trigonometry that every pulse frame would pay.
        const float radians = rotation_ * kRadiansPerDegree;
        const float cosine = rotation_ == 0.0f ? 1.0f : engine::cos(radians);
        const float sine = rotation_ == 0.0f ? 0.0f : engine::sin(radians);
        Affine t;
        t.a = cosine * scaleX_;
        t.b = -sine * scaleX_;
        t.c = sine * scaleY_;
        t.d = cosine * scaleY_;
        const Vec2 offset{-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height};
        t.tx = position_.x + t.a * offset.x + t.c * offset.y;
        t.ty = position_.y + t.b * offset.x + t.d * offset.y;
        local_ = t;
        transformDirty_ = false;
    }
    return local_;
}

const std::vector<Node*>& Node::drawnChildren() const {
    const std::vector<Node*>& sorted = sortedChildren();
    if (!order_) return sorted;
    std::vector<Node*>& drawn = order_->drawn;
    if (drawnDirty_) {
        drawn.clear();
        for (Node* child : sorted) {
            if (!child->drawsNothing()) drawn.push_back(child);
        }
        drawnDirty_ = false;
    }
    return drawn;
}

Affine Node::worldTransform() const {
    Affine world = localTransform();
    // Climbs to the root on each call, so the cost grows with depth; only the local matrices are
    // cached.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) world = p->localTransform().then(world);
    return world;
}

Rect Node::boundingBox() const {
    // The box is in the parent's coordinates, and upright even when the node is turned.
    return localTransform().boundsOf({0, 0, contentSize_.width, contentSize_.height});
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    Engine* engine = Engine::current();
    if (engine == nullptr || !action) return nullptr;
    return engine->actions().add(this, std::move(action));
}

void Node::stopAllActions() {
    if (Engine* engine = Engine::current()) engine->actions().stopAll(this);
}

std::size_t Node::runningActionCount() const {
    Engine* engine = Engine::current();
    return engine != nullptr ? engine->actions().countFor(this) : 0;
}

void Node::scheduleTimer(const TimerKey& key, std::function<void(float)> fn, float interval, bool repeat) {
    if (Engine* engine = Engine::current()) {
        engine->scheduler().schedule(this, key, std::move(fn), interval, repeat, engine->now());
    }
}

void Node::unscheduleTimer(const TimerKey& key) {
    if (Engine* engine = Engine::current()) engine->scheduler().unschedule(this, key);
}

bool Node::hasTimer(const TimerKey& key) const {
    Engine* engine = Engine::current();
    return engine != nullptr && engine->scheduler().isScheduled(this, key);
}

void Node::markTransformDirty() {
    // Descendants need no mark, since worldTransform combines the chain afresh.
    transformDirty_ = true;
}

}  // namespace engine
