#pragma once
// The scene-graph node: transform, look, children, actions, timers.

#include <engine/geometry.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;

// Identifies a member-function timer so that re-scheduling finds the same timer.
using TimerKey = std::array<unsigned char, 16>;

template <class Method>
TimerKey timerKeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(TimerKey), "member pointer too large");
    TimerKey key{};
    std::memcpy(key.data(), &method, sizeof(Method));
    return key;
}

// What the draw-list walk makes of a node, asked once per node instead of testing its class.
enum class DrawRole : std::uint8_t { None, Image, Bar, Text, Particles, Clip };

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Class name used by the replay tool's dump ("Node", "Sprite", ...).
    virtual const char* kindName() const { return "Node"; }
    // How the draw list draws this node; plain nodes only hold children.
    DrawRole drawRole() const { return drawRole_; }

    void setPosition(Vec2 p);
    Vec2 position() const { return position_; }
    // Anchor as a fraction of the content size; default the centre (0.5, 0.5).
    void setAnchor(Vec2 a);
    Vec2 anchor() const { return anchor_; }
    // Sets both scale factors.
    void setScale(float s);
    void setScaleX(float s);
    void setScaleY(float s);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Rotation in degrees, clockwise as seen on screen.
    void setRotation(float degrees);
    float rotation() const { return rotation_; }
    // Opacity 0..255; does not cascade to children.
    void setOpacity(std::uint8_t o) {
        if ((o == 0) != (opacity_ == 0)) drawnChanged();
        opacity_ = o;
    }
    std::uint8_t opacity() const { return opacity_; }
    // A hidden node hides its whole subtree but keeps its box for hit tests.
    void setVisible(bool v) {
        if (v != visible_) drawnChanged();
        visible_ = v;
    }
    bool visible() const { return visible_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& name() const { return name_; }
    void setContentSize(Size s);
    Size contentSize() const { return contentSize_; }

    // z-order among siblings; ties keep the order in which children were added.
    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    // When the node was added to its parent, counted across the process: breaks ties in z-order.
    std::uint64_t arrival() const { return arrival_; }

    // Adds an owned child and returns a non-owning pointer to it.
    Node* addChild(std::unique_ptr<Node> child, int z = 0);
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0) {
        return static_cast<T*>(addChild(std::unique_ptr<Node>(std::move(child)), z));
    }
    // Detaches this node; it is destroyed after the current frame's callbacks.
    void removeFromParent();
    Node* parent() const { return parent_; }
    // Children in drawing order (z-order, then order of addition).
    const std::vector<Node*>& sortedChildren() const;
    std::size_t childCount() const { return children_.size(); }
    // True when neither the node nor anything under it can show: hidden, or a transparent or spent leaf.
    bool drawsNothing() const { return !visible_ || ((opacity_ == 0 || spent_) && children_.empty()); }
    // The children that may show, in drawing order: what the draw-list walk visits. A screen keeps
    // hundreds of transparent pieces and parked tools, which this list leaves out until they change.
    const std::vector<Node*>& drawnChildren() const;

    // Transform from this node's content space to its parent's space.
    const Affine& localTransform() const;
    // Transform from this node's content space to the canvas.
    Affine worldTransform() const;
    // Axis-aligned box around the content rectangle, in the parent's coordinates.
    Rect boundingBox() const;

    // Starts an action on this node now; returns it (owned by the action manager).
    Action* runAction(std::unique_ptr<Action> action);
    // Stops every running action of this node at once.
    void stopAllActions();
    // Number of actions of this node still running.
    std::size_t runningActionCount() const;

    // Calls `method` every `interval` seconds until unscheduled.
    template <class T>
    void schedule(void (T::*method)(float), float interval) {
        scheduleTimer(timerKeyOf(method), boundTimer(method), interval, true);
    }
    // Calls `method` once after `delay` seconds.
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleTimer(timerKeyOf(method), boundTimer(method), delay, false);
    }
    // Cancels the timer of `method`, if any.
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unscheduleTimer(timerKeyOf(method));
    }
    // True while a timer of `method` is pending.
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return hasTimer(timerKeyOf(method));
    }

protected:
    // For the kinds of node that draw something themselves.
    explicit Node(DrawRole role);
    // Says that the node's own content will never show again (a finished effect); it stays in the
    // tree, but the draw-list walk no longer visits it unless it holds children.
    void markSpent() {
        if (!spent_) drawnChanged();
        spent_ = true;
    }

private:
    template <class T>
    std::function<void(float)> boundTimer(void (T::*method)(float)) {
        T* self = static_cast<T*>(this);
        return [self, method](float dt) { (self->*method)(dt); };
    }
    void scheduleTimer(const TimerKey& key, std::function<void(float)> fn, float interval, bool repeat);
    void unscheduleTimer(const TimerKey& key);
    bool hasTimer(const TimerKey& key) const;
    void markTransformDirty();
    // Tells the parent that whether this node draws anything may have changed.
    void drawnChanged() {
        if (parent_ != nullptr) parent_->drawnDirty_ = true;
    }

    // The draw-list walk reads these first for every node, most of which it then skips: they share
    // the object's first cache line.
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool spent_ = false;
    const DrawRole drawRole_;
    mutable bool sortDirty_ = false;
    mutable bool drawnDirty_ = false;
    mutable bool transformDirty_ = true;
    std::vector<std::unique_ptr<Node>> children_;
    Vec2 position_{};
    Vec2 anchor_{0.5f, 0.5f};
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    int zOrder_ = 0;
    std::uint64_t arrival_ = 0;
    std::string name_;
    Size contentSize_{};
    Node* parent_ = nullptr;
    // The children in drawing order, and those of them that may show. Only parents need them, so a
    // leaf (most nodes, and every spent effect a screen keeps) does without.
    struct ChildOrder {
        std::vector<Node*> sorted;
        std::vector<Node*> drawn;
    };
    mutable std::unique_ptr<ChildOrder> order_;
    mutable Affine local_{};
    // Where this node sits in its parent's children_, so that leaving costs no search.
    std::uint32_t indexInParent_ = 0;
    // Kept by the action manager, the scheduler and the touch dispatcher, so that a node with none of
    // their entries dies or leaves without a search through them.
    std::uint32_t runningActions_ = 0;
    std::uint32_t pendingTimers_ = 0;
    std::uint32_t touchListeners_ = 0;
    friend class ActionManager;
    friend class Scheduler;
    friend class TouchDispatcher;
};

}  // namespace engine
