#pragma once
// Draws a frame with SDL's software renderer, with no display, as PNG bytes or a PNG file.

#include <engine/draw_list.h>
#include <engine/host.h>
#include <engine/texture_cache.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sdl_render {

// Renders the part `area` (canvas units, y up) of `list` on a canvas of `canvas` units at one pixel
// per unit, as an opaque picture; fonts are read through `assets`. Only that part is drawn.
bool renderPicture(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
                   engine::Texture& picture, std::string& error);
// Both of the above (software_render::encodePng makes the bytes).
bool renderPng(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
               std::vector<std::uint8_t>& png, std::string& error);

// Renders the whole canvas the same way and writes it to `path`.
bool saveScreenshot(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets,
                    const std::string& path, std::string& error);

}  // namespace sdl_render
