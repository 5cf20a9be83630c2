#include "app/start_hook.h"

#include <engine/engine.h>

#include "app/KitchenApp.h"

extern "C" void pizza_kitchen_start(void*, void*) {
    engine::Engine::get().log().platform("debug", "main", __func__);
    // The application base registers the new object with the engine, which owns it from then on.
    new KitchenApp;
}
