#pragma once
// Font names to shipped font files, and text measurement from the real font.

#include <engine/geometry.h>

#include <string>

namespace engine {

// The asset file that stands for a system font name ("Verdana"); the name itself otherwise.
std::string fontFileFor(const std::string& fontName);
// Width of `text` and the font's line height at `size` pixels; false when the font cannot be loaded.
bool measureText(const std::string& fontFile, float size, const std::string& text, Size& out, std::string& error);

}  // namespace engine
