#include "app/start_hook.h"

#include <engine/engine.h>

#include <cstdio>

#include "app/KitchenApp.h"
#include "screens/ad_units.h"
#include "screens/ad_wait.h"
#include "screens/grownup_settings.h"

extern "C" void pizza_kitchen_start(void*, void*) {
    engine::Engine* engine = engine::Engine::current();
    if (engine == nullptr) {
        // No host services exist yet to take the line.
        std::fprintf(stderr,
                     "%s: no engine::Engine exists yet: make one, then start the game through its "
                     "engine::FrameDriver\n",
                     __func__);
        return;
    }
    engine->log().platform("debug", "main", __func__);
    // The application base registers the new object with the engine, which owns it from then on.
    new KitchenApp;
}

extern "C" void pizza_kitchen_set_ad_units(const char* stations_ad_unit, const char* assembly_ad_unit) {
    kitchen::setAdUnits(stations_ad_unit, assembly_ad_unit);
}

extern "C" void pizza_kitchen_set_short_waits(int on) {
    kitchen::setShortWaits(on != 0);
}

extern "C" int pizza_kitchen_set_setting(const char* name, const char* value) {
    if (name == nullptr || value == nullptr) return 0;
    return kitchen::chooseSetting(name, value, kitchen::grownupSettings()).empty() ? 1 : 0;
}
