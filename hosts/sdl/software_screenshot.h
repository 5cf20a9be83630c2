#pragma once
// Draws a frame with SDL's software renderer, with no display, and saves it as a PNG.

#include <engine/draw_list.h>
#include <engine/host.h>

#include <string>

namespace sdl_render {

// Renders `list` on a canvas of `canvas` units at one pixel per unit and writes `path`;
// fonts are read through `assets`. The same list gives the same bytes on every run.
bool saveScreenshot(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets,
                    const std::string& path, std::string& error);

}  // namespace sdl_render
