#pragma once
// The frame loop's state: view and fit, running scene and scene changes.

#include <engine/application.h>
#include <engine/geometry.h>

#include <memory>
#include <string>

namespace engine {

class Scene;

// How the design canvas sits on the drawing surface with the show-all rule.
struct Viewport {
    float scale = 1.0f;  // pixels per canvas unit, the same on both axes
    Rect canvas{};       // the canvas's rectangle on the surface, in pixels, origin top-left
};

// The uniform scale and centred placement of a design canvas on a surface of other pixels.
Viewport showAllFit(Size surfacePixels, Size design);

// The drawing surface as the engine sees it.
class View {
public:
    explicit View(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void setFrameSize(Size pixels) { frame_ = pixels; }
    Size frameSize() const { return frame_; }
    // Canvas size and the show-all fit policy.
    void setDesignResolution(Size design) { design_ = design; }
    Size designResolution() const { return design_; }
    Viewport viewport() const { return showAllFit(frame_, design_); }
    static void setContextAttributes(const ContextAttributes& a);
    static ContextAttributes contextAttributes();

private:
    std::string name_;
    Size frame_{768, 1024};
    Size design_{};
};

class SceneController {
public:
    SceneController();
    ~SceneController();
    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view) { view_ = std::move(view); }
    // The length of one step; kept as it was unless `seconds` is positive and finite.
    void setFrameInterval(double seconds);
    double frameInterval() const { return frameInterval_; }
    // Window size in canvas points: the design resolution once set, else the frame size.
    Size winSize() const;

    // Makes `scene` the first running scene.
    void runWithScene(std::unique_ptr<Scene> scene);
    // Replaces the running scene at the start of the next frame; the last request wins.
    void replaceScene(std::unique_ptr<Scene> scene);
    Scene* runningScene() const { return running_.get(); }
    // The scene that replaces the running one at the start of the next frame, or null.
    Scene* pendingScene() const { return pending_.get(); }
    // Applies a pending replacement; returns true when the running scene changed.
    bool applyPendingScene();
    // Destroys the running and any pending scene at once (the engine's shutdown).
    void clear();

    // Background and foreground: while stopped, no frame advances.
    void stopFrameLoop() { looping_ = false; }
    void startFrameLoop() { looping_ = true; }
    bool frameLoopRunning() const { return looping_; }
    // Asks the host to end the main loop.
    void end();
    bool endRequested() const { return ended_; }

private:
    std::unique_ptr<View> view_;
    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    double frameInterval_ = 1.0 / 60.0;
    bool looping_ = true;
    bool ended_ = false;
};

}  // namespace engine
