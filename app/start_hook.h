#pragma once
// The entry of the game module: the frame driver calls it before any other game code.

extern "C" {
// Writes its platform log line and creates the single KitchenApp. Both arguments are ignored. Call it only
// through engine::FrameDriver::start, once an engine::Engine exists; without one it writes an error to
// standard error and does nothing.
void pizza_kitchen_start(void* environment, void* activity);
// Sets the ad-unit identifiers the ad loading screen requests: one over the dough and sauce stations, one
// over the assembly station. Call it at start-up; a null or empty one keeps a placeholder of the right shape.
void pizza_kitchen_set_ad_units(const char* stations_ad_unit, const char* assembly_ad_unit);
}
