#pragma once
// The asset manifest, which lists every file the game ships, one a line.

#include <cstdint>
#include <string>
#include <vector>

namespace kitchen {

constexpr const char* kAssetManifest = "MANIFEST.txt";

// The pictures (".png" lines) of the manifest's bytes, in its order.
std::vector<std::string> picturesInManifest(const std::vector<std::uint8_t>& bytes);
// The error line of a manifest that cannot be read for `reason`: the game plays on without it.
std::string unreadableManifest(const std::string& reason);

}  // namespace kitchen
