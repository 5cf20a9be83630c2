#pragma once
// Draws a frame into plain RGB pixels on the CPU, with no platform library: the photos of a host that has
// no SDL (the replay tool built without it), and its screenshots. The pixels are close to, not the same as, SDL's
// software renderer's: the trace does not depend on them, only on the photo being a picture of the right size.

#include <engine/draw_list.h>
#include <engine/host.h>
#include <engine/texture_cache.h>

#include <cstdint>
#include <string>
#include <vector>

namespace software_render {

// Draws `list` on a canvas of `canvas` units at one pixel per unit (black where nothing is drawn) and
// cuts the part `area` of it (canvas units, y up) as an opaque picture; fonts are read through `assets`.
// False with a reason when the area is off the canvas.
bool renderPicture(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
                   engine::Texture& picture, std::string& error);
// Both this and SDL's software drawing end here: an opaque picture as PNG bytes (RGB, its alpha says
// nothing). The same picture gives the same bytes on every run.
bool encodePng(const engine::Texture& picture, std::vector<std::uint8_t>& png, std::string& error);
// renderPicture, then encodePng.
bool renderPng(const engine::DrawList& list, engine::Size canvas, engine::AssetReader& assets, engine::Rect area,
               std::vector<std::uint8_t>& png, std::string& error);
// Writes a screenshot's PNG bytes to `path`; false with the sentence to report.
bool writeScreenshot(const std::string& path, const std::vector<std::uint8_t>& png, std::string& error);

}  // namespace software_render
