/*
 * Screens are found by exact name in one fixed table, read from the top, and the matching row's
 * factory is called only then, so listing the screens builds none of them.
 */
#include "app/screen_registry.h"

#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/Main_Screen.h"
#include "screens/Pizza_Wall.h"
#include "screens/lodingscreen.h"
#include "screens/make_a_source_play_area.h"

const std::vector<ScreenKind>& screenKinds() {
    // Filled on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<ScreenKind> kinds = {
        {"lodingscreen", lodingscreen::createScene},
        {"Main_Screen", Main_Screen::createScene},
        {"Choose_Dough_Play_Area", Choose_Dough_Play_Area::createScene},
        {"make_a_source_play_area", make_a_source_play_area::createScene},
        {"Loading_Ad_Screen", Loading_Ad_Screen::createScene},
        {"Add_Sauce_4_play_area", Add_Sauce_4_play_area::createScene},
        {"Pizza_Wall", Pizza_Wall::createScene},
    };
    return kinds;
}

std::unique_ptr<engine::Scene> createScreenScene(const std::string& name) {
    for (const ScreenKind& kind : screenKinds()) {
        if (name == kind.name) return kind.createScene();
    }
    return nullptr;
}
