#include "screens/Main_Screen.h"

std::unique_ptr<Main_Screen> Main_Screen::create() {
    return kitchen::createScreen<Main_Screen>();
}

std::unique_ptr<engine::Scene> Main_Screen::createScene() {
    return kitchen::createSceneWith<Main_Screen>();
}

bool Main_Screen::init() {
    if (!initScreen()) return false;
    registerTouchHandlers<Main_Screen>();
    return true;
}

bool Main_Screen::touchBegan(const engine::Touch&) {
    return true;
}

void Main_Screen::touchMoved(const engine::Touch&) {}

void Main_Screen::touchEnded(const engine::Touch& touch) {
    logTouchLocation(touch);
}
