#include <hosts/sdl/scaled_blitter.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace sdl_render {

namespace {

// SDL's linear stretch weighs neighbouring texels in 128ths, placed in 16.16 fixed point.
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;

// Where one row or column of the stretched picture samples the source: texels `first` and `first + 1`,
// the second weighed `weight` 128ths.
struct Sample {
    int first;
    int weight;
};

// The sample of target pixel `i` of `placed` stretched from `source` texels, as SDL works it out: pixel
// centres mapped to the source (half a step, rounded up) and moved back half a texel, then held at the
// first and last texel beyond them.
Sample sampleAt(int i, int source, int placed) {
    const std::int64_t step = (std::int64_t{source} << 16) / placed;
    const std::int64_t start = ((step + 1) >> 1) - (1 << 15);
    const std::int64_t at = start + step * i;
    if (at < 0) return {0, 0};
    const int first = static_cast<int>(at >> 16);
    if (first > source - 2) return {source - 2, kWeightOne};
    return {first, static_cast<int>((at >> (16 - kWeightBits)) & (kWeightOne - 1))};
}

// Two pixels' four channels as 16-bit lanes: plain vector arithmetic that compilers turn into SIMD.
using PixelPair = std::uint16_t __attribute__((vector_size(16)));
using PixelPairBytes = std::uint8_t __attribute__((vector_size(8)));

PixelPair asLanes(const std::uint32_t pixels[2]) {
    PixelPairBytes bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    return __builtin_convertvector(bytes, PixelPair);
}

// Two target pixels of a row that reads one source row: the texels mixed in 128ths, then blended as SDL's
// blit without tint or opacity does, d + (s - d) * a / 256 rounded down, written as (d * (256 - a) +
// s * a) / 256 so that every step fits 16 bits; its shortcut at alpha 255 is the same sum with a = 256.
// Always inlined: it runs for every pair of pixels of the row, and a call would cost as much as its work.
[[gnu::always_inline]] inline void blendPlainPair(std::uint32_t* pixels, const std::uint8_t* row,
                                                  const std::size_t offsets[2], PixelPair columnWeights) {
    std::uint32_t left[2], right[2];
    for (int i = 0; i < 2; ++i) {
        std::memcpy(&left[i], row + offsets[i], 4);
        std::memcpy(&right[i], row + offsets[i] + 4, 4);
    }
    const PixelPair texel =
        (asLanes(left) * (kWeightOne - columnWeights) + asLanes(right) * columnWeights) >> kWeightBits;
    PixelPair alpha = __builtin_shufflevector(texel, texel, 3, 3, 3, 3, 7, 7, 7, 7);
    alpha -= reinterpret_cast<PixelPair>(alpha == 255);
    // The texture's red, green, blue, alpha over the surface's blue, green, red and unused byte.
    const PixelPair over = __builtin_shufflevector(texel, texel, 2, 1, 0, 3, 6, 5, 4, 7);
    std::uint32_t under[2];
    std::memcpy(under, pixels, sizeof under);
    PixelPair blended = (asLanes(under) * (256 - alpha) + over * alpha) >> 8;
    blended &= PixelPair{255, 255, 255, 0, 255, 255, 255, 0};
    const PixelPairBytes out = __builtin_convertvector(blended, PixelPairBytes);
    std::memcpy(pixels, &out, sizeof out);
}

// A stretched texel as two words of two 16-bit lanes: red and blue, green and alpha.
struct Texel {
    std::uint32_t redBlue, greenAlpha;
};

constexpr std::uint32_t kLanes = 0x00ff00ff;

// A stretched texel of a row that reads one source row: the two texels mixed in 128ths, rounded down.
Texel mixColumns(const std::uint8_t* texels, std::uint32_t columnWeight) {
    std::uint32_t left = 0, right = 0;
    std::memcpy(&left, texels, 4);
    std::memcpy(&right, texels + 4, 4);
    const std::uint32_t leftWeight = kWeightOne - columnWeight;
    const std::uint32_t redBlue = (left & kLanes) * leftWeight + (right & kLanes) * columnWeight;
    const std::uint32_t greenAlpha = ((left >> 8) & kLanes) * leftWeight + ((right >> 8) & kLanes) * columnWeight;
    return {(redBlue >> kWeightBits) & kLanes, (greenAlpha >> kWeightBits) & kLanes};
}

// Two 16-bit lanes of a word moved apart into the two halves of a 64-bit word.
std::uint64_t spreadLanes(std::uint32_t lanes) {
    return (lanes & 0xffffu) | (std::uint64_t{lanes >> 16} << 32);
}

// A stretched texel as SDL mixes four: the two rows, then the two columns, rounded down once at the end.
Texel mixFour(const std::uint8_t* top, const std::uint8_t* bottom, std::uint32_t rowWeight,
              std::uint32_t columnWeight) {
    std::uint32_t texel[4] = {};
    std::memcpy(&texel[0], top, 4);
    std::memcpy(&texel[1], top + 4, 4);
    std::memcpy(&texel[2], bottom, 4);
    std::memcpy(&texel[3], bottom + 4, 4);
    const std::uint32_t topWeight = kWeightOne - rowWeight, leftWeight = kWeightOne - columnWeight;
    const auto mixRows = [&](int column, int shift) {
        return spreadLanes(((texel[column] >> shift) & kLanes) * topWeight +
                           ((texel[column + 2] >> shift) & kLanes) * rowWeight);
    };
    const auto mix = [&](int shift) {
        const std::uint64_t mixed =
            (mixRows(0, shift) * leftWeight + mixRows(1, shift) * columnWeight) >> (2 * kWeightBits);
        return static_cast<std::uint32_t>((mixed & 0xff) | ((mixed >> 16) & 0xff0000));
    };
    return {mix(0), mix(8)};
}

// SDL's blit of a stretched picture without tint or opacity: both outer colours of a pixel at once, each
// moved towards the texel by alpha / 256.
std::uint32_t blendPlain(std::uint32_t under, Texel t) {
    const std::uint32_t alpha = t.greenAlpha >> 16;
    const std::uint32_t over = ((t.redBlue & 0xff) << 16) | (t.redBlue >> 16) | ((t.greenAlpha & 0xff) << 8);
    if (alpha == 255) return over;
    std::uint32_t outer = under & 0xff00ff, middle = under & 0xff00;
    outer = (outer + (((over & 0xff00ff) - outer) * alpha >> 8)) & 0xff00ff;
    middle = (middle + (((over & 0xff00) - middle) * alpha >> 8)) & 0xff00;
    return outer | middle;
}

// SDL's blit with a tint or opacity, or adding light: tint, opacity, then straight alpha made
// premultiplied, each divided down.
std::uint32_t blendTinted(std::uint32_t under, Texel t, SDL_Color tint, bool additive) {
    const unsigned a = (t.greenAlpha >> 16) * tint.a / 255;
    unsigned r = (t.redBlue & 0xff) * tint.r / 255, g = (t.greenAlpha & 0xff) * tint.g / 255,
             b = (t.redBlue >> 16) * tint.b / 255;
    if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
    }
    unsigned dr = (under >> 16) & 0xff, dg = (under >> 8) & 0xff, db = under & 0xff;
    if (additive) {
        dr = std::min(255u, r + dr);
        dg = std::min(255u, g + dg);
        db = std::min(255u, b + db);
    } else {
        dr = r + (255 - a) * dr / 255;
        dg = g + (255 - a) * dg / 255;
        db = b + (255 - a) * db / 255;
    }
    return (dr << 16) | (dg << 8) | db;
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    return SDL_IntersectRect(&a, &b, &out) ? out : SDL_Rect{};
}

// True for a coordinate that converts to a pixel without overflow, far beyond any surface (and not NaN).
bool withinPixels(float v) {
    return v > -1e8f && v < 1e8f;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Where each shown column reads a source row: the first texel's byte and the second texel's weight, and
// the weights of pairs of columns as the pair blender takes them.
struct Columns {
    std::vector<std::size_t> offsets;
    std::vector<std::uint32_t> weights;
    std::vector<PixelPair> pairWeights;

    Columns(const UprightCopy& copy, const SDL_Rect& shown) {
        for (int x = 0; x < shown.w; ++x) {
            const Sample sample = sampleAt(shown.x - copy.placed.x + x, copy.source.w, copy.placed.w);
            offsets.push_back(static_cast<std::size_t>(sample.first) * 4);
            weights.push_back(static_cast<std::uint32_t>(sample.weight));
        }
        for (std::size_t x = 0; x + 1 < weights.size(); x += 2) {
            const auto first = static_cast<std::uint16_t>(weights[x]),
                       second = static_cast<std::uint16_t>(weights[x + 1]);
            pairWeights.push_back(PixelPair{first, first, first, first, second, second, second, second});
        }
    }
};

// `plain` (no tint, opacity or added light) rows that read one source row go two pixels at a time.
template <class Blend>
void blitRows(SDL_Surface* target, const engine::Texture& texture, const UprightCopy& copy, const SDL_Rect& shown,
              Blend blend, bool plain) {
    const Columns columns(copy, shown);
    const std::size_t width = columns.offsets.size(), pairs = plain ? width / 2 : 0;
    const std::size_t rowBytes = static_cast<std::size_t>(texture.width) * 4;
    const std::uint8_t* sourceOrigin =
        texture.rgba.data() + static_cast<std::size_t>(copy.source.y) * rowBytes + copy.source.x * 4;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        const Sample row = sampleAt(y - copy.placed.y, copy.source.h, copy.placed.h);
        const std::uint8_t* top = sourceOrigin + static_cast<std::size_t>(row.first) * rowBytes;
        const std::uint8_t* bottom = top + rowBytes;
        auto* pixels = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * target->pitch) +
                       shown.x;
        // A row on a source row (weight 0, or a whole one on the next) reads that row alone.
        if (row.weight == 0 || row.weight == kWeightOne) {
            const std::uint8_t* only = row.weight == 0 ? top : bottom;
            for (std::size_t pair = 0; pair < pairs; ++pair) {
                blendPlainPair(pixels + 2 * pair, only, &columns.offsets[2 * pair], columns.pairWeights[pair]);
            }
            for (std::size_t x = 2 * pairs; x < width; ++x) {
                pixels[x] = blend(pixels[x], mixColumns(only + columns.offsets[x], columns.weights[x]));
            }
            continue;
        }
        const auto rowWeight = static_cast<std::uint32_t>(row.weight);
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t at = columns.offsets[x];
            pixels[x] = blend(pixels[x], mixFour(top + at, bottom + at, rowWeight, columns.weights[x]));
        }
    }
}

}  // namespace

bool stretchedCopyOf(const SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture,
                     const SDL_Vertex corners[4], UprightCopy& copy) {
    if (target == nullptr || target->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(target)) return false;
    const std::size_t expected = static_cast<std::size_t>(texture.width) * texture.height * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.rgba.size() < expected) return false;
    // SDL copies from the top-left corner (3) to the bottom-right one (1), the ends of the shared diagonal.
    const SDL_Vertex& topLeft = corners[3];
    const SDL_Vertex& bottomRight = corners[1];
    const float width = static_cast<float>(texture.width), height = static_cast<float>(texture.height);
    const float u0 = topLeft.tex_coord.x * width, v0 = topLeft.tex_coord.y * height;
    const float u1 = bottomRight.tex_coord.x * width, v1 = bottomRight.tex_coord.y * height;
    const float placedWidth = bottomRight.position.x - topLeft.position.x;
    const float placedHeight = bottomRight.position.y - topLeft.position.y;
    for (float v : {u0, v0, u1, v1, topLeft.position.x, topLeft.position.y, placedWidth, placedHeight}) {
        if (!withinPixels(v)) return false;
    }
    SDL_Rect& s = copy.source;
    s.x = static_cast<int>(u0);
    s.y = static_cast<int>(v0);
    s.w = static_cast<int>(u1 - static_cast<float>(s.x));
    s.h = static_cast<int>(v1 - static_cast<float>(s.y));
    if (s.w < 2 || s.h < 2 || placedWidth <= 0 || placedHeight <= 0) return false;
    if (s.x < 0 || s.y < 0 || s.x + s.w > texture.width || s.y + s.h > texture.height) return false;
    copy.placed = {static_cast<int>(topLeft.position.x), static_cast<int>(topLeft.position.y),
                   std::max(static_cast<int>(placedWidth), 1), std::max(static_cast<int>(placedHeight), 1)};
    if (copy.placed.w == s.w && copy.placed.h == s.h) return false;
    // A copy that overhangs the surface is stretched whole and then clipped; one inside it is stretched
    // over the part inside the clip, which samples differently.
    const SDL_Rect surface{0, 0, target->w, target->h};
    return !contains(surface, copy.placed) || contains(intersection(clip, surface), copy.placed);
}

void blitStretched(SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture, const UprightCopy& copy,
                   SDL_Color tint, bool additive) {
    const SDL_Rect shown = intersection(intersection(copy.placed, clip), {0, 0, target->w, target->h});
    if (shown.w <= 0 || shown.h <= 0) return;
    const bool plain = !additive && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (plain) {
        blitRows(target, texture, copy, shown, blendPlain, true);
    } else {
        blitRows(
            target, texture, copy, shown,
            [tint, additive](std::uint32_t under, Texel t) { return blendTinted(under, t, tint, additive); }, false);
    }
}

}  // namespace sdl_render
