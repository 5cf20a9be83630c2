#include "app/start_hook.h"

#include <engine/engine.h>

#include "app/KitchenApp.h"
#include "screens/ad_units.h"

extern "C" void pizza_kitchen_start(void*, void*) {
    engine::Engine::get().log().platform("debug", "main", __func__);
    // The application base registers the new object with the engine, which owns it from then on.
    new KitchenApp;
}

extern "C" void pizza_kitchen_set_ad_units(const char* stations_ad_unit, const char* assembly_ad_unit) {
    kitchen::setAdUnits(stations_ad_unit, assembly_ad_unit);
}
