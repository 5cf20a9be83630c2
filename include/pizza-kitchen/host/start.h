#pragma once
// The entry of the game module, for the host to hand to engine::FrameDriver::start, and the ad settings
// it sets first. Both are plain C functions, called on the engine's thread.

extern "C" {
// Writes its platform log line and creates the single application object, which the current engine owns
// from then on. Both arguments are ignored. Hand it to engine::FrameDriver::start, which calls it once an
// engine::Engine exists; called with no engine it writes an error to standard error and does nothing.
void pizza_kitchen_start(void* environment, void* activity);
// Sets the ad-unit identifiers the ad loading screen requests: one over the dough and sauce stations, one
// over the assembly station. Call it at start-up, before the driver starts the game; the strings are
// copied. A null or empty one keeps a placeholder of the right shape.
void pizza_kitchen_set_ad_units(const char* stations_ad_unit, const char* assembly_ad_unit);
// Non-zero: the ad loading screen holds its bar 1 s instead of 10 s, with the same ad request, log word
// and hand-over. Only for a host that shows no ad in that time, and only when a grown-up asked for it;
// off until called. Call it at start-up, before the driver starts the game; a later call takes effect at
// the next wait (one already running keeps its pace).
void pizza_kitchen_set_short_waits(int on);
}
