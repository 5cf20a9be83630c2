#pragma once
// What every screen of the game shares: factories, window size and factors, the touch
// listener, the touch-location log, sound and open-URL calls, and the repeated action patterns.

#include <engine/action.h>
#include <engine/engine.h>
#include <engine/scene.h>
#include <engine/sprite.h>

#include <memory>
#include <new>

namespace kitchen {

// What every More button sends to the host app.
constexpr const char* kMoreGamesKeyword = "Chartboost_othergames";

class KitchenScreen : public engine::Layer {
public:
    // Window size in points as the engine reports it when the screen is built.
    engine::Size window_size{};
    // Window height / 1024.
    float height_factor = 0.0f;
    // Window width / 768.
    float width_factor = 0.0f;

    // The screen's kit, used by the screen and by the parts it delegates a stage to.

    // Puts `node` at a design point with stretched scale `s`.
    void placeAt(engine::Node& node, engine::Vec2 at, float s = 1.0f) const;
    // The mean of the two factors, for scale-to actions.
    float meanFactor() const { return (height_factor + width_factor) / 2.0f; }
    // A design point turned into a position by the factors.
    engine::Vec2 designPoint(double x, double y) const;
    engine::Vec2 designPoint(engine::Vec2 p) const { return designPoint(p.x, p.y); }
    // Scale X = width factor * s, scale Y = height factor * s.
    void stretch(engine::Node& node, float s = 1.0f) const;
    // A full-canvas background at the window centre.
    engine::Sprite* addBackground(const char* image, int z = 0);

    // Pulse: scale to 0.9 x mean factor and back in 0.5 s each, forever.
    engine::ActionPtr pulse() const;
    // Press pulse: the same two scale-to actions, 0.2 s each, once.
    engine::ActionPtr pressPulse() const;
    // Rock: rotate to -5 then +5 degrees, 0.5 s each, forever.
    static engine::ActionPtr rock();
    // Blink: fade to 150 then 255, 0.5 s each, forever.
    static engine::ActionPtr blink();
    // Plays an effect, first cutting every playing effect short when asked.
    static void playEffect(const char* file, bool stopOthersFirst);
    // Sends `text` to the host app through the application's open-URL call.
    static void openURL(const char* text);

protected:
    // Steps every building step starts with: base layer, window size, factors.
    bool initScreen();

    // Registers the single-touch listener with the screen's handlers.
    template <class Screen>
    void registerTouchHandlers() {
        Screen* self = static_cast<Screen*>(this);
        engine::TouchListener listener;
        listener.began = [self](const engine::Touch& t) { return self->touchBegan(t); };
        listener.moved = [self](const engine::Touch& t) { self->touchMoved(t); };
        listener.ended = [self](const engine::Touch& t) { self->touchEnded(t); };
        listener.cancelled = [self](const engine::Touch& t) { self->touchCancelled(t); };
        addTouchListener(std::move(listener));
    }
    // A finger taken away by the system: what it holds is let go as on a lift, and nothing is
    // pressed or logged. Controls answer on touch began, so most screens have nothing to let go.
    void touchCancelled(const engine::Touch&) {}
    // Writes "x= %f  y = %f" with the touch location.
    static void logTouchLocation(const engine::Touch& touch);
};

// The screen factory: a fresh screen built, or null when building fails.
template <class Screen>
std::unique_ptr<Screen> createScreen() {
    std::unique_ptr<Screen> screen(new (std::nothrow) Screen());
    if (!screen || !screen->init()) return nullptr;
    return screen;
}

// The scene factory: an empty scene holding a fresh screen (or nothing when it failed).
template <class Screen>
std::unique_ptr<engine::Scene> createSceneWith() {
    auto scene = engine::Scene::create();
    if (auto screen = createScreen<Screen>()) scene->addChild(std::move(screen), 0);
    return scene;
}

// Replaces the running scene with a new scene of `Screen`, with no transition.
template <class Screen>
void goTo() {
    engine::Engine::get().scenes().replaceScene(Screen::createScene());
}

}  // namespace kitchen
