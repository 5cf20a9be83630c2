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
// Sets one of the grown-ups' settings by name and value, as the words are written: "hint-delay" "5",
// "10", "20" or "off" (the idle seconds before the pointing hand shows; 5 until set), "easy-touch" "on"
// or "off" (each drag also works as tap-then-tap; off until set), "calm-motion" "on" or "off" (the
// hint, the wobble, the flash and the photo's flight fade or move gently instead, the game's specified
// animations unchanged; off until set: turn it on where the system asks for reduced motion).
// Returns 1 when it was understood and set, 0 (nothing changed) for an unknown name or value or a null
// argument. The strings are not kept. Call it at start-up and whenever a grown-up changes one; it takes
// effect at once (a hand already showing stays until the next touch).
int pizza_kitchen_set_setting(const char* name, const char* value);
}
