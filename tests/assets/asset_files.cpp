/*
 * Gives tests a view of the asset folder: the names its manifest lists, the files really there,
 * and their bytes or PNG size. Names are relative to PK_ASSETS_DIR and go through path() to be
 * opened. Nothing is cached, so each call reads the disk again.
 */
#include "asset_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace asset_files {

namespace {
constexpr const char* kManifest = "MANIFEST.txt";

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than its tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::uint32_t bigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // Bytes 00 00 02 80 give 640. The caller makes sure that at + 3 is inside the vector.
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
}
}  // namespace

std::string path(const std::string& name) {
    return std::string(PK_ASSETS_DIR) + "/" + name;
}

std::vector<std::string> manifest() {
    std::vector<std::string> names;
    std::ifstream in(path(kManifest));
    for (std::string line; std::getline(in, line);) {
        // Names keep the manifest's order and any duplicates; a manifest that can't be opened
        // gives an empty list.
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

std::vector<std::string> shipped() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PK_ASSETS_DIR)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name != kManifest) names.push_back(name);
    }
    // Directory iteration has no specified order, so sorting keeps results the same on every
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> shippedWithExtension(const std::string& extension) {
    std::vector<std::string> names;
    for (const auto& name : shipped()) {
        if (endsWith(name, extension)) names.push_back(name);
    }
    return names;
}

bool exists(const std::string& name) {
    return std::filesystem::is_regular_file(path(name));
}

std::vector<std::uint8_t> read(const std::string& name) {
    // A missing file reads as empty, just like a file of zero bytes; exists() tells them apart.
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<engine::Size> pngSize(const std::string& name) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(path(name), std::ios::binary);
    // 8 signature bytes, 4 of chunk length and 4 of chunk type put the width at 16 and the height
    // at 20, ending at 24. A shorter or missing file fails the read and gives no size.
    std::vector<std::uint8_t> head(24);
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) return {};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return {};
    return engine::Size{static_cast<float>(bigEndian32(head, 16)), static_cast<float>(bigEndian32(head, 20))};
}

}  // namespace asset_files
