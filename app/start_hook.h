#pragma once
// The entry of the game module: hosts call it before any other game code.

extern "C" {
// Writes its platform log line and creates the single KitchenApp. Both arguments are ignored.
void pizza_kitchen_start(void* environment, void* activity);
}
