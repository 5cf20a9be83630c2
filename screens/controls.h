#pragma once
// A screen's controls as a table: the node a touch must hit, the state in which the control
// answers, and what a touch on it does. Every hit test of the game goes through `hits`.

#include <engine/node.h>
#include <engine/sprite.h>

#include <cstddef>
#include <variant>

namespace kitchen {

// True when `node`'s bounding box contains `p`, edges included; hidden and transparent nodes count.
bool hits(const engine::Node* node, engine::Vec2 p);

// A node of `Owner` (a screen or one of its parts): a member, or a member function naming the
// node it stands for now (null: none).
template <class Owner>
using NodeRef = std::variant<engine::Sprite * Owner::*, engine::Sprite* (Owner::*)() const>;

// The node `ref` names now, or null.
template <class Owner>
engine::Sprite* nodeOf(const Owner& owner, const NodeRef<Owner>& ref) {
    if (auto member = std::get_if<engine::Sprite * Owner::*>(&ref)) return owner.**member;
    return (owner.*std::get<engine::Sprite* (Owner::*)() const>(ref))();
}

// One control of `Owner`.
template <class Owner>
struct Control {
    // The node a touch must hit.
    NodeRef<Owner> node;
    // When the control answers; null: in every state.
    bool (Owner::*answers)() const;
    // What a touch on it does, given the touch location when it needs it.
    std::variant<void (Owner::*)(), void (Owner::*)(engine::Vec2 at)> press;
};

// A row of like controls numbered 0 to count - 1 (the cheese plates, the serving buttons).
template <class Owner>
struct ControlFamily {
    int count;
    // The node of control `item`.
    engine::Sprite* (Owner::*node)(int item) const;
    // When control `item` answers; null: in every state.
    bool (Owner::*answers)(int item) const;
    void (Owner::*press)(int item);
};

// The node `control` stands for now, or null.
template <class Owner>
engine::Sprite* controlNode(const Owner& owner, const Control<Owner>& control) {
    return nodeOf(owner, control.node);
}

// True when `control` answers in the owner's present state.
template <class Owner>
bool answers(const Owner& owner, const Control<Owner>& control) {
    return control.answers == nullptr || (owner.*control.answers)();
}

// Presses, in row order, every control that answers now and lies under `at`. Each row sees what
// the rows before it changed, so one touch may press several controls, or none.
template <class Owner, std::size_t N>
void pressControls(Owner& owner, const Control<Owner> (&controls)[N], engine::Vec2 at) {
    for (const Control<Owner>& control : controls) {
        if (!answers(owner, control) || !hits(controlNode(owner, control), at)) continue;
        if (auto plain = std::get_if<void (Owner::*)()>(&control.press)) {
            (owner.**plain)();
        } else {
            (owner.*std::get<void (Owner::*)(engine::Vec2)>(control.press))(at);
        }
    }
}

// The same for a family, in item order.
template <class Owner>
void pressControls(Owner& owner, const ControlFamily<Owner>& family, engine::Vec2 at) {
    for (int item = 0; item < family.count; ++item) {
        if (family.answers && !(owner.*family.answers)(item)) continue;
        if (hits((owner.*family.node)(item), at)) (owner.*family.press)(item);
    }
}

// The index of the first of `nodes` under `at`, from `first` on, or -1.
template <std::size_t N>
int firstHit(engine::Sprite* const (&nodes)[N], engine::Vec2 at, std::size_t first = 0) {
    for (std::size_t i = first; i < N; ++i) {
        if (hits(nodes[i], at)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace kitchen
