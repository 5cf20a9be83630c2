#pragma once
// Scenes (roots of the running tree) and layers (full-canvas nodes that take input).

#include <engine/node.h>
#include <engine/touch.h>

#include <memory>

namespace engine {

class Scene : public Node {
public:
    // An empty scene covering the canvas.
    static std::unique_ptr<Scene> create();
    const char* kindName() const override { return "Scene"; }
};

// Screens derive from Layer and override kindName() with their class name, which the
// replay trace and dump show ("Main_Screen").
class Layer : public Node {
public:
    // A layer covering the canvas, with its lower-left corner at the origin.
    Layer();
    const char* kindName() const override { return "Layer"; }
    // Sets the layer up to cover the canvas; false when that fails.
    virtual bool init();
    // Registers a touch listener for this layer at scene-graph priority.
    void addTouchListener(TouchListener listener);
};

}  // namespace engine
