#pragma once
// Mouse and finger events turned into the engine's touches, at canvas points.

#include <SDL.h>
#include <engine/canvas_mapping.h>
#include <engine/touch.h>

#include <functional>
#include <map>

namespace desktop {

// Receives one finger's touch at a canvas point.
using TouchSink = std::function<void(engine::TouchPhase, int id, engine::Vec2 canvasPoint)>;

class PointerInput {
public:
    // Every press, drag and lift goes to `deliver`, one in a letterbox band too: the engine decides.
    explicit PointerInput(TouchSink deliver);

    // Events come in window points, the canvas is placed in drawable pixels; on high-DPI screens they differ.
    void setSurface(engine::Size windowPoints, engine::Size drawablePixels, const engine::CanvasMapping& mapping);
    // Handles the event when it is a pointer event; returns whether it was one.
    bool handle(const SDL_Event& event);
    // Forgets every pointer held down (the engine cancelled them): their later drags and lifts are
    // not passed on, and a button whose lift never came can press again.
    void releaseAll() { down_.clear(); }

private:
    engine::Vec2 pixelOf(float windowX, float windowY) const;
    void press(long long key, float windowX, float windowY);
    void drag(long long key, float windowX, float windowY);
    void lift(long long key, float windowX, float windowY);
    int freeId() const;

    TouchSink deliver_;
    engine::Vec2 pixelsPerPoint_{1, 1};
    engine::Size windowPoints_{1, 1};
    engine::CanvasMapping mapping_{};
    // Pointer (the mouse, or an SDL finger) to engine finger id.
    std::map<long long, int> down_;
};

}  // namespace desktop
