#pragma once
// Mouse and finger events turned into the engine's touches, at canvas points.

#include <SDL.h>
#include <engine/touch.h>
#include <hosts/sdl/canvas_mapping.h>

#include <functional>
#include <map>

namespace desktop {

// Receives one finger's touch at a canvas point.
using TouchSink = std::function<void(engine::TouchPhase, int id, engine::Vec2 canvasPoint)>;

class PointerInput {
public:
    // `reportError` hears of a touch that starts in a letterbox band (it is ignored).
    PointerInput(TouchSink deliver, std::function<void(const std::string&)> reportError);

    // Events come in window points, the canvas is placed in drawable pixels; on high-DPI screens they differ.
    void setSurface(engine::Size windowPoints, engine::Size drawablePixels, const sdl_render::CanvasMapping& mapping);
    // Handles the event when it is a pointer event; returns whether it was one.
    bool handle(const SDL_Event& event);

private:
    engine::Vec2 pixelOf(float windowX, float windowY) const;
    void press(long long key, float windowX, float windowY);
    void drag(long long key, float windowX, float windowY);
    void lift(long long key, float windowX, float windowY);
    int freeId() const;

    TouchSink deliver_;
    std::function<void(const std::string&)> reportError_;
    engine::Vec2 pixelsPerPoint_{1, 1};
    engine::Size windowPoints_{1, 1};
    sdl_render::CanvasMapping mapping_{};
    // Pointer (the mouse, or an SDL finger) to engine finger id.
    std::map<long long, int> down_;
};

}  // namespace desktop
