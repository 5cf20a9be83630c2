#include "screens/Add_Sauce_4_play_area.h"

std::unique_ptr<Add_Sauce_4_play_area> Add_Sauce_4_play_area::create() {
    return kitchen::createScreen<Add_Sauce_4_play_area>();
}

std::unique_ptr<engine::Scene> Add_Sauce_4_play_area::createScene() {
    return kitchen::createSceneWith<Add_Sauce_4_play_area>();
}

bool Add_Sauce_4_play_area::init() {
    if (!initScreen()) return false;
    registerTouchHandlers<Add_Sauce_4_play_area>();
    return true;
}

bool Add_Sauce_4_play_area::touchBegan(const engine::Touch&) {
    return true;
}

void Add_Sauce_4_play_area::touchMoved(const engine::Touch&) {}

void Add_Sauce_4_play_area::touchEnded(const engine::Touch& touch) {
    logTouchLocation(touch);
}
