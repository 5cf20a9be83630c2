#include "screens/Loading_Ad_Screen.h"

std::unique_ptr<Loading_Ad_Screen> Loading_Ad_Screen::create() {
    return kitchen::createScreen<Loading_Ad_Screen>();
}

std::unique_ptr<engine::Scene> Loading_Ad_Screen::createScene() {
    return kitchen::createSceneWith<Loading_Ad_Screen>();
}

bool Loading_Ad_Screen::init() {
    if (!initScreen()) return false;
    registerTouchHandlers<Loading_Ad_Screen>();
    return true;
}

bool Loading_Ad_Screen::touchBegan(const engine::Touch&) {
    return true;
}

void Loading_Ad_Screen::touchMoved(const engine::Touch&) {}

void Loading_Ad_Screen::touchEnded(const engine::Touch& touch) {
    logTouchLocation(touch);
}
