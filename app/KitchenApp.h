#pragma once
// The game's application object: configures the engine once and opens the splash screen.

#include <engine/application.h>

class KitchenApp : public engine::Application {
public:
    ~KitchenApp() override;
    // Sets up the view, frame rate and canvas, runs the splash screen and starts the music.
    bool launchFinished() override;
    // Asks for 8-bit colour and alpha, a 24-bit depth and an 8-bit stencil buffer.
    void initContextAttributes() override;
};
