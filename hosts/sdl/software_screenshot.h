#pragma once
// Draws a frame with SDL's software renderer, with no display, as PNG bytes or a PNG file.

#include <engine/draw_list.h>
#include <engine/host.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sdl_render {

// Renders `list` on a canvas of `canvas` units at one pixel per unit and writes `path`;
// fonts are read through `assets`. The same list gives the same bytes on every run.
// Renders `list` the same way and encodes the part `area` of it (canvas units, y up) as PNG bytes.
bool renderPng(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
               std::vector<std::uint8_t>& png, std::string& error);

bool saveScreenshot(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets,
                    const std::string& path, std::string& error);

}  // namespace sdl_render
