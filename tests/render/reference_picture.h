#pragma once
// Compares a drawn frame with a reference PNG kept beside the tests, or rewrites the reference on request.

#include <engine/texture_cache.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "render_fixture.h"

namespace render_test {

// How far a picture may stray from its reference: anti-aliased edges may land a shade apart between builds.
struct Tolerance {
    int perChannel = 0;       // largest accepted difference in any of red, green, blue, alpha
    int differingPixels = 0;  // how many pixels may exceed it
};

// The first pixel that strays the most from the reference, and how many stray at all.
struct PictureDifference {
    int differing = 0;
    int worstDelta = 0;
    int worstX = 0, worstY = 0;  // PNG pixels, origin top-left
    engine::Color expected{}, actual{};
};

inline PictureDifference comparePictures(const engine::Texture& expected, const engine::Texture& actual,
                                         int perChannel) {
    PictureDifference d;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * expected.width + x) * 4;
            int delta = 0;
            for (int c = 0; c < 4; ++c) delta = std::max(delta, std::abs(expected.rgba[at + c] - actual.rgba[at + c]));
            if (delta <= perChannel) continue;
            ++d.differing;
            if (delta > d.worstDelta) {
                d.worstDelta = delta;
                d.worstX = x;
                d.worstY = y;
                d.expected = {expected.rgba[at], expected.rgba[at + 1], expected.rgba[at + 2], expected.rgba[at + 3]};
                d.actual = {actual.rgba[at], actual.rgba[at + 1], actual.rgba[at + 2], actual.rgba[at + 3]};
            }
        }
    }
    return d;
}

inline std::string describe(engine::Color c) {
    std::ostringstream out;
    out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
    return out.str();
}

// Set to 1 to write the references from what is drawn now instead of comparing with them.
inline bool updatingReferences() {
    const char* flag = std::getenv("PK_UPDATE_REFERENCES");
    return flag && std::string(flag) == "1";
}

inline std::string referencePath(const std::string& scene) {
    return std::string(PK_SOURCE_DIR) + "/tests/render/reference/" + scene + ".png";
}

// Where a failing scene's picture is left for a developer to look at: the test's working folder, in the build.
inline std::string actualPath(const std::string& scene) {
    return (std::filesystem::current_path() / ("reference-actual-" + scene + ".png")).string();
}

inline void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Checks the PNG bytes drawn for `scene` against its reference (or rewrites the reference when asked).
inline void expectMatchesReference(const std::string& scene, const std::vector<std::uint8_t>& png,
                                   Tolerance tolerance) {
    const std::string reference = referencePath(scene);
    if (updatingReferences()) {
        writeBytes(reference, png);
        std::cout << "wrote " << reference << "\n";
        return;
    }
    std::string error;
    engine::Texture actual, expected;
    ASSERT_TRUE(engine::decodePng(png, actual, error)) << scene << ": drawn picture: " << error;
    const bool haveReference = engine::decodePng(fileBytes(reference), expected, error);
    const bool sameSize = haveReference && expected.width == actual.width && expected.height == actual.height;
    const PictureDifference d =
        sameSize ? comparePictures(expected, actual, tolerance.perChannel) : PictureDifference{};
    if (sameSize && d.differing <= tolerance.differingPixels) return;

    const std::string kept = actualPath(scene);
    writeBytes(kept, png);
    if (!haveReference) {
        ADD_FAILURE() << scene << ": no reference picture " << reference << " (" << error << "); drawn picture in "
                      << kept << "; PK_UPDATE_REFERENCES=1 writes it";
    } else if (!sameSize) {
        ADD_FAILURE() << scene << ": drawn " << actual.width << "x" << actual.height << ", reference " << reference
                      << " is " << expected.width << "x" << expected.height << "; drawn picture in " << kept;
    } else {
        ADD_FAILURE() << scene << ": " << d.differing << " pixels differ by more than " << tolerance.perChannel
                      << " (at most " << tolerance.differingPixels << " may); worst at " << d.worstX << "," << d.worstY
                      << " from the top-left: reference " << describe(d.expected) << ", drawn " << describe(d.actual)
                      << "; drawn picture in " << kept << ", reference " << reference;
    }
}

}  // namespace render_test
