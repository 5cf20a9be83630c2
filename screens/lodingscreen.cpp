#include "screens/lodingscreen.h"

std::unique_ptr<lodingscreen> lodingscreen::create() {
    return kitchen::createScreen<lodingscreen>();
}

std::unique_ptr<engine::Scene> lodingscreen::createScene() {
    return kitchen::createSceneWith<lodingscreen>();
}

bool lodingscreen::init() {
    if (!initScreen()) return false;
    registerTouchHandlers<lodingscreen>();
    return true;
}

bool lodingscreen::touchBegan(const engine::Touch&) {
    return true;
}

void lodingscreen::touchMoved(const engine::Touch&) {}

void lodingscreen::touchEnded(const engine::Touch& touch) {
    logTouchLocation(touch);
}
