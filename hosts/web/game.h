#pragma once
// The page's one game: the engine on the web host, its frame driver and its renderer, shared by the
// page's entry points (main.cpp) and the test build's hooks (test_hooks.cpp).

#include <engine/engine.h>
#include <engine/frame_driver.h>

#include <memory>

#include "hosts/web/gl_renderer.h"
#include "hosts/web/page_pictures.h"
#include "hosts/web/web_host.h"

namespace web {

// The page's canvas, as the html5 calls name it.
constexpr const char* kCanvasSelector = "#canvas";

// The page's clock, in seconds.
double pageSeconds();

struct Game {
    WebHost host{"/assets"};
    // What the browser decoded ahead, which the texture cache takes before decoding a file itself.
    PagePictures pictures;
    engine::Engine engine{engine::HostInterfaces{host, host, host}};
    engine::FrameDriver driver{engine, pageSeconds};
    std::unique_ptr<GlRenderer> renderer;
    bool firstFrameDrawn = false;

    // Draws the frame the driver builds now at the canvas's size; tells the page of the first one.
    void drawFrame();
    // Stops the page's frame loop once the game has asked to end.
    void endIfAsked();
};

// Made by main(); null before.
extern Game* game;

}  // namespace web
