#pragma once
// The application base that the engine drives through the life of the app.

#include <string>

namespace engine {

// Bit depths the drawing surface should have.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    // Registers this object as the engine's current application; the engine owns it from then on.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The current application, or null before the start hook made one.
    static Application* instance();

    // The drawing surface exists: start the game. Returns success.
    virtual bool launchFinished() = 0;
    // The app went to the background; the frame driver has already frozen the game.
    virtual void enteredBackground() {}
    // The app is about to come back; the frame driver lets the game go on.
    virtual void willEnterForeground() {}
    // Called before the drawing surface is made.
    virtual void initContextAttributes() {}
    // Hands `text` to the host app (more-games page, ad unit).
    virtual void openURL(const std::string& text);
};

}  // namespace engine
