#include "screens/Choose_Dough_Play_Area.h"

std::unique_ptr<Choose_Dough_Play_Area> Choose_Dough_Play_Area::create() { return kitchen::createScreen<Choose_Dough_Play_Area>(); }

std::unique_ptr<engine::Scene> Choose_Dough_Play_Area::createScene() { return kitchen::createSceneWith<Choose_Dough_Play_Area>(); }

bool Choose_Dough_Play_Area::init() {
    if (!initScreen()) return false;
    registerTouchHandlers<Choose_Dough_Play_Area>();
    return true;
}

bool Choose_Dough_Play_Area::touchBegan(const engine::Touch&) { return true; }

void Choose_Dough_Play_Area::touchMoved(const engine::Touch&) {}

void Choose_Dough_Play_Area::touchEnded(const engine::Touch& touch) { logTouchLocation(touch); }
