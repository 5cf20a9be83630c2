#pragma once
// The game's screens by kind name, the name a trace shows ("Main_Screen"): hosts and tests open a
// screen through this table, without including its header.

#include <engine/scene.h>

#include <memory>
#include <string>
#include <vector>

// One screen: its kind name and its scene factory.
struct ScreenKind {
    const char* name;
    std::unique_ptr<engine::Scene> (*createScene)();
};

// Every screen, in the order a play meets them.
const std::vector<ScreenKind>& screenKinds();

// A new scene of the screen called `name`, or null when no screen has that name.
std::unique_ptr<engine::Scene> createScreenScene(const std::string& name);
