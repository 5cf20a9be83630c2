/*
 * Fills an RGBA texture in memory, so a benchmark can draw without reading a picture file.
 */
#pragma once
// The stand-in pictures the drawing benchmarks draw: a colour gradient, opaque or cut to a round sprite.

#include <engine/texture_cache.h>

#include <cstddef>
#include <cstdint>

inline engine::Texture gradientTexture(std::uint64_t id, int width, int height, bool round = false) {
    engine::Texture t;
    t.id = id;
    t.width = width;
    t.height = height;
    // A round picture has transparent corners, so it must not be marked opaque.
    t.opaque = !round;
    t.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Offsets of the pixel's centre from the middle, as fractions of the size: in a 4x4
            // picture the corner gives -0.375 twice, and 0.28 is over 0.25, so it is clear.
            const float dx = (x + 0.5f) / width - 0.5f, dy = (y + 0.5f) / height - 0.5f;
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 160;
            p[3] = !round || dx * dx + dy * dy < 0.25f ? 255 : 0;
        }
    }
    return t;
}
