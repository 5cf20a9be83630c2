/*
 * Turns elapsed clock time into whole fixed-length engine frames and feeds touches and background
 * changes to the engine. A successful start launches the application once; after that, advance
 * measures the clock, banks the time in unspent_ and calls step for the frames that are due.
 * Touches pass through down_, which holds the fingers that landed on the canvas, so that going to
 * the background can cancel them. Wherever time must not be caught up, the clock is restarted or
 * the bank emptied.
 */
#include <engine/application.h>
#include <engine/frame_driver.h>
#include <engine/scene.h>

#include <cmath>
#include <cstdio>

namespace engine {

FrameDriver::FrameDriver(Engine& engine, std::function<double()> clock) : engine_(engine), clock_(std::move(clock)) {
    restartClock();
}

bool FrameDriver::start(StartHook hook, const std::function<bool(std::string&)>& makeSurface, std::string& reason) {
    if (startState_ != StartState::NotStarted) {
        reason = "FrameDriver::start was called before on this driver: the game starts once";
        return false;
    }
    // Marked failed before any work, so each early return below leaves the driver refusing frames
    // and a second start. Only the last lines turn it into Started.
    startState_ = StartState::Failed;
    if (Engine::current() != &engine_) {
        reason = "another engine::Engine is running: only one may exist at a time";
        return false;
    }
    hook(nullptr, nullptr);
    Application* app = engine_.application();
    if (app == nullptr) {
        reason = "the start hook made no application";
        return false;
    }
    // Context attributes are set before the surface is made, and the launch runs only once a
    // surface exists. An empty makeSurface skips that step.
    app->initContextAttributes();
    if (makeSurface && !makeSurface(reason)) return false;
    if (!app->launchFinished()) {
        reason = "the game did not finish launching";
        return false;
    }
    startState_ = StartState::Started;
    restartClock();
    return true;
}

// Only a failed start is refused: a driver that was never started still steps.
bool FrameDriver::refusedAfterFailedStart() {
    if (startState_ != StartState::Failed) return false;
    engine_.log().errorOnce("FrameDriver::start", "the game did not start, so the frame driver steps no frame");
    return true;
}

bool FrameDriver::frozen() const {
    return !engine_.scenes().frameLoopRunning() || ended();
}

void FrameDriver::restartClock() {
    lastClock_ = clock_ ? clock_() : 0.0;
    unspent_ = 0.0;
}

int FrameDriver::advance() {
    if (!clock_ || refusedAfterFailedStart()) return 0;
    const double now = clock_();
    const double elapsed = now - lastClock_;
    // Updated even when held or frozen, so that the skipped time is not counted on the next wake.
    lastClock_ = now;
    if (held_ || frozen()) {
        unspent_ = 0.0;
        return 0;
    }
    const double interval = engine_.scenes().frameInterval();
    unspent_ += elapsed;
    // The early share lets a wake slightly ahead of time still step. With a share of 0.25 and an
    // interval of 0.1 s, 0.09 s gives floor(0.9 + 0.25) = 1 step and leaves unspent_ at -0.01, so
    // the next step comes no sooner on average.
    int due = static_cast<int>(std::floor(unspent_ / interval + kEarlyStepShare));
    if (due <= 0) return 0;
    if (due > kMostStepsPerWake) {
        due = kMostStepsPerWake;
        // After a long stall the backlog beyond the cap is dropped, not spread over later wakes.
        unspent_ = 0.0;
    } else {
        unspent_ -= due * interval;
    }
    return static_cast<int>(step(due));
}

std::int64_t FrameDriver::step(std::int64_t frames) {
    if (refusedAfterFailedStart()) return 0;
    const double interval = engine_.scenes().frameInterval();
    std::int64_t taken = 0;
    // Checked before each frame because a frame may itself stop the loop; the result can be less
    // than asked.
    for (; taken < frames && !frozen(); ++taken) {
        engine_.frame(interval);
        if (onStep_) onStep_();
    }
    return taken;
}

double FrameDriver::untilNextStep() const {
    // Solves advance's rounding for one step: unspent_ / interval + share reaches 1 exactly when
    // this wait is over.
    const double due = (1.0 - kEarlyStepShare) * engine_.scenes().frameInterval() - unspent_;
    return due > 0.0 ? due : 0.0;
}

void FrameDriver::holdClock(bool held) {
    held_ = held;
    restartClock();
}

double FrameDriver::stepsPerSecond() const {
    return 1.0 / engine_.scenes().frameInterval();
}

void FrameDriver::enterBackground() {
    if (background_) return;
    // The fingers' owners let go of what they hold while the game can still show it.
    const std::map<int, Vec2> held = std::move(down_);
    // A moved-from map has no promised content, so it is emptied explicitly. Handlers called below
    // can't disturb the local copy being walked.
    down_.clear();
    for (const auto& [id, at] : held) {
        engine_.touches().dispatch(engine_.scenes().runningScene(), TouchPhase::Cancelled, id, at);
    }
    background_ = true;
    // The one freeze: the frame loop every step goes through stops, and with it timers and actions.
    engine_.scenes().stopFrameLoop();
    if (Application* app = engine_.application()) app->enteredBackground();
    engine_.audio().pauseAll();
}

void FrameDriver::enterForeground() {
    if (!background_) return;
    background_ = false;
    engine_.scenes().startFrameLoop();
    if (Application* app = engine_.application()) app->willEnterForeground();
    engine_.audio().resumeAll();
    // Time spent in the background must not come due as steps.
    restartClock();
}

void FrameDriver::touch(TouchPhase phase, int id, Vec2 canvasPoint) {
    if (!std::isfinite(canvasPoint.x) || !std::isfinite(canvasPoint.y)) {
        engine_.log().error("touch of finger " + std::to_string(id) + " has no valid location; ignored");
        return;
    }
    if (id < 0) {
        engine_.log().error("touch of finger " + std::to_string(id) + ": finger ids are never negative; ignored");
        return;
    }
    if (background_) return;
    if (phase == TouchPhase::Began) {
        // Controls wait off the canvas, so a finger that lands outside it must not reach them. A
        // finger that landed inside may still slide out: its moves and its end go on.
        const Size size = canvas();
        if (size.width > 0 && size.height > 0 && !Rect{0, 0, size.width, size.height}.contains(canvasPoint)) {
            char where[128];
            std::snprintf(where, sizeof where, "touch at %g,%g is outside the %gx%g canvas; ignored", canvasPoint.x,
                          canvasPoint.y, size.width, size.height);
            engine_.log().error(where);
            return;
        }
        down_[id] = canvasPoint;
    } else {
        // A finger without an accepted Began, or one cancelled by going to the background, is
        // unknown here and its later phases are dropped.
        auto finger = down_.find(id);
        if (finger == down_.end()) return;
        if (phase == TouchPhase::Moved) {
            finger->second = canvasPoint;
        } else {
            down_.erase(finger);
        }
    }
    if (onTouch_) onTouch_(phase, id, canvasPoint);
    engine_.touches().dispatch(engine_.scenes().runningScene(), phase, id, canvasPoint);
}

// The list is reused: the returned reference shows new content after the next call, and is empty
// without a running scene.
const DrawList& FrameDriver::buildFrame() {
    drawList_.clear();
    if (const Scene* scene = engine_.scenes().runningScene()) buildDrawList(*scene, canvas(), drawList_);
    return drawList_;
}

// Names the first child in drawing order, falling back to the scene itself, or to an empty string
// without a scene.
const char* FrameDriver::runningScreen() const {
    const Scene* scene = engine_.scenes().runningScene();
    if (!scene) return "";
    const auto& children = scene->sortedChildren();
    return children.empty() ? scene->kindName() : children.front()->kindName();
}

}  // namespace engine
