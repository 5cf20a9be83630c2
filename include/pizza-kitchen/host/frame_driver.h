#pragma once
// The frame as every host runs it: the start-up order, fixed steps of the frame interval on the host's
// clock, the background freeze and the one door for touches. A host's main loop polls its events, hands
// them and the time to the driver, and draws what it built.
//
// One driver per engine, made after it and destroyed before it (it keeps a reference). Every call, and
// the clock and the listeners it calls back, run on the engine's thread, the one that made the engine.

#include <engine/draw_list.h>
#include <engine/engine.h>
#include <engine/touch.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace engine {

// The game's start hook (pizza_kitchen_start, pizza-kitchen/host/start.h); the driver calls it with no
// platform handles.
using StartHook = void (*)(void* environment, void* activity);

class FrameDriver {
public:
    // A step due within this share of an interval is taken now and owed by the next wake-ups, so a
    // display whose frames come a little early or late does not alternate zero and two steps.
    static constexpr double kEarlyStepShare = 0.1;
    // After a stall (a busy tab, a debugger, a dragged window) one wake-up takes at most this many
    // steps: the rest of the backlog is dropped rather than played back in a burst.
    static constexpr int kMostStepsPerWake = 4;

    // Drives `engine` on `clock`, the host's real time in seconds (a copy is kept and called on every
    // wake-up); a host that only steps passes none.
    explicit FrameDriver(Engine& engine, std::function<double()> clock = {});

    // Starts the game as a phone host does: `hook`, the context attributes, `makeSurface` (the host's
    // drawing surface, made with View::contextAttributes(); may be empty), launch finished. False with
    // `reason` when the game did not start: a second call on the same driver, an engine that is not the
    // only one, a hook that made no application, a surface or a launch that failed.
    bool start(StartHook hook, const std::function<bool(std::string& reason)>& makeSurface, std::string& reason);

    // Steps whole frame intervals for the clock's time since the last wake-up; returns the steps taken.
    // After a start() that failed it steps nothing (one error line says so), nor does step().
    int advance();
    // Exactly `frames` steps (the virtual clock, test hooks); fewer once the game is frozen or has ended.
    std::int64_t step(std::int64_t frames);
    // Seconds on the clock until the next step is due, for a host that sleeps between wake-ups.
    double untilNextStep() const;
    // While held, the clock's time is dropped and frames come only from step().
    void holdClock(bool held);
    // Steps in one second of game time: the inverse of the game's frame interval.
    double stepsPerSecond() const;

    // Cancels every finger still down, tells the application, and stops timers, actions and audio.
    void enterBackground();
    // Tells the application and lets the game and its audio go on where they stopped; the time spent
    // away is not stepped.
    void enterForeground();
    // True from enterBackground() until enterForeground(); the frame loop stays stopped meanwhile.
    bool inBackground() const { return background_; }

    // The one door for touches, in canvas points. Refuses a touch while in the background, a finger
    // that begins off the canvas, a move or end of a finger that is not down, a negative finger id
    // or a point that is not a number.
    void touch(TouchPhase phase, int id, Vec2 canvasPoint);

    // Called after every step (a host's trace or recorder counts frames there).
    void onStep(std::function<void()> listener) { onStep_ = std::move(listener); }
    // Hears each touch the driver lets through, just before the game does (not the cancels it makes).
    void onTouch(std::function<void(TouchPhase, int id, Vec2 canvasPoint)> listener) { onTouch_ = std::move(listener); }

    // The canvas in design units: the game's design resolution.
    Size canvas() const { return engine_.scenes().winSize(); }
    // The running scene as a draw list for the canvas; empty before the first scene. The list belongs to
    // the driver and is rebuilt in place by the next buildFrame(); it, and the textures, labels and masks
    // its commands point at, stay valid until the next step, touch, lifecycle call or texture purge: draw
    // it before then.
    const DrawList& buildFrame();
    // The class name of the running screen (the running scene's layer: "lodingscreen", "Main_Screen"),
    // which the replay tool's `scene` trace line prints; the scene's own when it has no layer, "" before
    // the first scene. A static string.
    const char* runningScreen() const;
    // True once the game asked to end the main loop.
    bool ended() const { return engine_.scenes().endRequested(); }

private:
    enum class StartState { NotStarted, Started, Failed };

    bool frozen() const;
    void restartClock();
    // True, with one error line the first time, when start() failed: nothing may step then.
    bool refusedAfterFailedStart();

    Engine& engine_;
    std::function<double()> clock_;
    std::function<void()> onStep_;
    std::function<void(TouchPhase, int, Vec2)> onTouch_;
    double lastClock_ = 0.0;
    double unspent_ = 0.0;
    StartState startState_ = StartState::NotStarted;
    bool held_ = false;
    bool background_ = false;
    // Fingers let in and not yet lifted, at their last point.
    std::map<int, Vec2> down_;
    DrawList drawList_;
};

}  // namespace engine
