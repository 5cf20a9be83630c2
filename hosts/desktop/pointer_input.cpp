/*
 * Gives the mouse and SDL fingers one path into the engine's touches. handle() brings each event
 * to window points and passes it to press, drag or lift, which scale it to drawable pixels, map it
 * to the canvas and call the sink. The map of held pointers ties these together: a press adds an
 * entry with a small finger id, drags reuse that id, and a lift removes it. setSurface supplies
 * the sizes and mapping used for later events.
 */
#include <hosts/desktop/pointer_input.h>

namespace desktop {

namespace {

// SDL fingers are keyed by their id, which is never negative; the mouse has a key of its own.
constexpr long long kMouseKey = -1;

}  // namespace

PointerInput::PointerInput(TouchSink deliver) : deliver_(std::move(deliver)) {}

void PointerInput::setSurface(engine::Size windowPoints, engine::Size drawablePixels,
                              const engine::CanvasMapping& mapping) {
    windowPoints_ = windowPoints;
    // A window without area keeps the previous scale, which avoids dividing by zero. With 800x600
    // points on 1600x1200 pixels the scale is 2, so a click at (100, 50) is pixel (200, 100).
    if (windowPoints.width > 0 && windowPoints.height > 0) {
        pixelsPerPoint_ = {drawablePixels.width / windowPoints.width, drawablePixels.height / windowPoints.height};
    }
    mapping_ = mapping;
}

engine::Vec2 PointerInput::pixelOf(float windowX, float windowY) const {
    return {windowX * pixelsPerPoint_.x, windowY * pixelsPerPoint_.y};
}

// The lowest id not held by another finger, so a lone mouse or first finger is finger 0.
int PointerInput::freeId() const {
    // With ids 0 and 2 held this returns 1; the search ends because only finitely many ids are in
    // use.
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& entry : down_) used = used || entry.second == id;
        if (!used) return id;
    }
}

void PointerInput::press(long long key, float windowX, float windowY) {
    // A second press of a held pointer is ignored, so the engine gets no second Began for the same
    // finger.
    if (down_.count(key)) return;
    const int id = freeId();
    down_[key] = id;
    deliver_(engine::TouchPhase::Began, id, mapping_.toCanvas(pixelOf(windowX, windowY)));
}

void PointerInput::drag(long long key, float windowX, float windowY) {
    auto found = down_.find(key);
    // Mouse motion with no button held ends here, as does any drag after releaseAll().
    if (found == down_.end()) return;
    deliver_(engine::TouchPhase::Moved, found->second, mapping_.toCanvas(pixelOf(windowX, windowY)));
}

void PointerInput::lift(long long key, float windowX, float windowY) {
    auto found = down_.find(key);
    if (found == down_.end()) return;
    // The id is copied because erasing invalidates the iterator. The entry goes before the sink is
    // called, so the sink may call releaseAll() safely.
    const int id = found->second;
    down_.erase(found);
    deliver_(engine::TouchPhase::Ended, id, mapping_.toCanvas(pixelOf(windowX, windowY)));
}

bool PointerInput::handle(const SDL_Event& e) {
    // SDL gives finger positions as fractions of the window, so 0.5 across an 800 point window
    // becomes 400, the unit mouse events already use.
    const auto fingerX = [&](float x) { return x * windowPoints_.width; };
    const auto fingerY = [&](float y) { return y * windowPoints_.height; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens also send made-up mouse events; the finger events already carry them.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                press(kMouseKey, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            }
            // Also true for ignored buttons and made-up mouse events: the result tells the kind of
            // event, not whether a touch was sent.
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                drag(kMouseKey, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                lift(kMouseKey, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            }
            return true;
        case SDL_FINGERDOWN:
            press(static_cast<long long>(e.tfinger.fingerId), fingerX(e.tfinger.x), fingerY(e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            drag(static_cast<long long>(e.tfinger.fingerId), fingerX(e.tfinger.x), fingerY(e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            lift(static_cast<long long>(e.tfinger.fingerId), fingerX(e.tfinger.x), fingerY(e.tfinger.y));
            return true;
        default:
            return false;
    }
}

}  // namespace desktop
