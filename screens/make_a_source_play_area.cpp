#include "screens/make_a_source_play_area.h"

std::unique_ptr<make_a_source_play_area> make_a_source_play_area::create() { return kitchen::createScreen<make_a_source_play_area>(); }

std::unique_ptr<engine::Scene> make_a_source_play_area::createScene() { return kitchen::createSceneWith<make_a_source_play_area>(); }

bool make_a_source_play_area::init() {
    if (!initScreen()) return false;
    registerTouchHandlers<make_a_source_play_area>();
    return true;
}

bool make_a_source_play_area::touchBegan(const engine::Touch&) { return true; }

void make_a_source_play_area::touchMoved(const engine::Touch&) {}

void make_a_source_play_area::touchEnded(const engine::Touch& touch) { logTouchLocation(touch); }
