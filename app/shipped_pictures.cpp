/*
 * Splits the manifest's bytes into lines and keeps those ending in ".png", and words the error for
 * a manifest that cannot be read.
 */
#include "app/shipped_pictures.h"

namespace kitchen {

std::vector<std::string> picturesInManifest(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> pictures;
    std::string line;
    // Runs one step past the last byte, so a final line without a newline is still tested.
    for (std::size_t at = 0; at <= bytes.size(); ++at) {
        if (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r') {
            line += static_cast<char>(bytes[at]);
            continue;
        }
        const std::string png = ".png";
        // A "\r\n" ending yields an extra empty line, which the length test drops.
        if (line.size() > png.size() && line.compare(line.size() - png.size(), png.size(), png) == 0) {
            pictures.push_back(line);
        }
        line.clear();
    }
    return pictures;
}

std::string unreadableManifest(const std::string& reason) {
    return std::string("cannot read the list of pictures \"") + kAssetManifest + "\": " + reason +
           "; each is decoded when a screen first shows it";
}

}  // namespace kitchen
