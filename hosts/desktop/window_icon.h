#pragma once
// The window's icon, drawn from the game's own pizza picture.

#include <engine/host.h>

#include <string>

struct SDL_Window;

namespace desktop {

// The icon's file in the assets folder.
constexpr const char* kWindowIconFile = "pizza-kitchen-icon.png";

// Gives `window` the icon read through `assets`; false with one sentence naming the file on failure.
bool setWindowIcon(SDL_Window* window, engine::AssetReader& assets, std::string& error);

}  // namespace desktop
