#pragma once
// Hand-made draw lists and a way to look at the pixels the software path drew.

#include <SDL.h>
#include <engine/clipping.h>
#include <engine/draw_list.h>
#include <engine/host.h>
#include <engine/texture_cache.h>
#include <gtest/gtest.h>
#include <hosts/sdl/software_screenshot.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/scratch_folder.h"

namespace render_test {

constexpr engine::Size kCanvas{768, 1024};

// A file in this test process's scratch folder, which goes when the process ends.
inline std::string tempPath(const std::string& name) {
    return scratch::path(name);
}

// Serves files from a name-to-path table; anything else is missing.
class TableAssets : public engine::AssetReader {
public:
    std::map<std::string, std::string> paths;
    bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) override {
        auto found = paths.find(name);
        std::ifstream in(found == paths.end() ? std::string() : found->second, std::ios::binary);
        if (!in) {
            error = "no such file";
            return false;
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }
};

// A texture of one colour, or of two colours split into a left and a right half.
inline engine::Texture solidTexture(std::uint64_t id, int width, int height, engine::Color left, engine::Color right) {
    engine::Texture t;
    t.id = id;
    t.width = width;
    t.height = height;
    t.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color c = x < width / 2 ? left : right;
            std::uint8_t* p = &t.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return t;
}

inline engine::Texture solidTexture(std::uint64_t id, int width, int height, engine::Color c) {
    return solidTexture(id, width, height, c, c);
}

// Every texel different, with alpha from clear to opaque and runs of each, so that a texel, a weight or a
// rounding off by one shows when our own fillers are held against SDL's.
inline engine::Texture patterned(std::uint64_t id, int width, int height) {
    engine::Texture t;
    t.id = id;
    t.width = width;
    t.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = (x * 37 + y * 91) % 400 - 40;
            t.rgba.push_back(static_cast<std::uint8_t>(x * 255 / width));
            t.rgba.push_back(static_cast<std::uint8_t>(y * 255 / height));
            t.rgba.push_back(static_cast<std::uint8_t>((x * 7 + y * 13) % 256));
            t.rgba.push_back(static_cast<std::uint8_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha));
        }
    }
    return t;
}

// An image command showing the whole of `texture` at its own size.
inline engine::DrawCommand imageCommand(const engine::Texture& texture, engine::Affine transform) {
    engine::DrawCommand c;
    c.kind = engine::DrawKind::Image;
    c.transform = transform;
    c.texture = &texture;
    c.size = {static_cast<float>(texture.width), static_cast<float>(texture.height)};
    c.source = {0, 0, c.size.width, c.size.height};
    return c;
}

inline engine::Affine translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

// A canvas-sized mask with one filled circle added per call, as the dot canvas does.
inline void addDot(engine::AlphaMask& mask, engine::Vec2 centre, float radius) {
    if (mask.width == 0) {
        mask.width = static_cast<int>(kCanvas.width);
        mask.height = static_cast<int>(kCanvas.height);
        mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
    }
    engine::Rect box{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
        for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
            const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
            if (x >= 0 && y >= 0 && x < mask.width && y < mask.height && dx * dx + dy * dy <= radius * radius) {
                mask.coverage[static_cast<std::size_t>(y) * mask.width + x] = 255;
            }
        }
    }
    mask.dotBoxes.push_back(box);
}

// The pixels of a PNG written by the screenshot path.
struct Picture {
    engine::Texture decoded;
    // The colour drawn at a canvas point (origin bottom-left, y up).
    engine::Color at(float x, float y) const {
        const int px = static_cast<int>(x), py = decoded.height - 1 - static_cast<int>(y);
        const std::uint8_t* p = &decoded.rgba[(static_cast<std::size_t>(py) * decoded.width + px) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

inline std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace render_test

namespace render_test {

// A software renderer drawing into an XRGB8888 surface of the given pixel size, with no display.
class SoftwareTarget {
public:
    SoftwareTarget(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~SoftwareTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    // The colour of a surface pixel (origin top-left).
    engine::Color pixel(int x, int y) const {
        const auto* row =
            static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch;
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                255};
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// How many pixels of two same-sized targets differ in colour.
inline int differingPixels(const SoftwareTarget& a, const SoftwareTarget& b) {
    int differing = 0;
    for (int y = 0; y < a.surface()->h; ++y) {
        for (int x = 0; x < a.surface()->w; ++x) {
            const engine::Color p = a.pixel(x, y), q = b.pixel(x, y);
            differing += p.r == q.r && p.g == q.g && p.b == q.b ? 0 : 1;
        }
    }
    return differing;
}

}  // namespace render_test
