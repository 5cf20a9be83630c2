#pragma once
// The shipped assets folder and its manifest, as the asset tests read them.

#include <engine/geometry.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace asset_files {

// The folder, inside assets/, of the twice-size twins of the images for dense screens.
inline constexpr const char* kDenseFolder = "@2x";

// Full path of a file in assets/.
std::string path(const std::string& name);
// The names listed in assets/MANIFEST.txt, one per line.
std::vector<std::string> manifest();
// Every file in assets/ except the manifest itself, sorted; the @2x folder is not among them.
std::vector<std::string> shipped();
// The shipped files whose names end with `extension` (".png").
std::vector<std::string> shippedWithExtension(const std::string& extension);
// True when assets/ holds `name`.
bool exists(const std::string& name);
// The whole file; empty when it cannot be read.
std::vector<std::uint8_t> read(const std::string& name);
// Pixel size of a PNG from its header; nothing when the file is missing or not a PNG.
std::optional<engine::Size> pngSize(const std::string& name);

}  // namespace asset_files
