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

// Where one column of the stretched picture samples the source row: texels `first` and `first + 1`, the
// second weighed `weight` 128ths.
struct Sample {
    int first;
    int weight;
};

// The sample of target column `i` of `placed` stretched from `source` texels, as SDL works it out: pixel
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

// Two stretched texels of `row`: each pair of texels mixed in 128ths and rounded down, as SDL stretches.
[[gnu::always_inline]] inline PixelPair mixedPair(const std::uint8_t* row, const std::size_t offsets[2],
                                                  PixelPair columnWeights) {
    std::uint32_t left[2], right[2];
    for (int i = 0; i < 2; ++i) {
        std::memcpy(&left[i], row + offsets[i], 4);
        std::memcpy(&right[i], row + offsets[i] + 4, 4);
    }
    return (asLanes(left) * (kWeightOne - columnWeights) + asLanes(right) * columnWeights) >> kWeightBits;
}

// x / 255 rounded down, for x up to 255 * 255, without a division.
PixelPair divided255(PixelPair x) {
    return (x + 1 + (x >> 8)) >> 8;
}

PixelPair alphaOf(PixelPair texels) {
    return __builtin_shufflevector(texels, texels, 3, 3, 3, 3, 7, 7, 7, 7);
}

// The texture's red, green, blue, alpha over the surface's blue, green, red and unused byte.
PixelPair inSurfaceOrder(PixelPair texels) {
    return __builtin_shufflevector(texels, texels, 2, 1, 0, 3, 6, 5, 4, 7);
}

// SDL's blit without tint or opacity: d + (s - d) * a / 256 rounded down, written as
// (d * (256 - a) + s * a) / 256 so that every step fits 16 bits; its shortcut at alpha 255 is the same sum
// with a = 256.
struct PlainBlend {
    PixelPair operator()(PixelPair under, PixelPair texel) const {
        PixelPair alpha = alphaOf(texel);
        alpha -= reinterpret_cast<PixelPair>(alpha == 255);
        return (under * (256 - alpha) + inSurfaceOrder(texel) * alpha) >> 8;
    }
};

// SDL's blit with a tint or opacity, or adding light: tint, opacity, then straight alpha made
// premultiplied, each divided by 255 and rounded down, then the light added (up to white) or blended
// over what is there.
struct TintedBlend {
    PixelPair tint;
    bool additive;

    PixelPair operator()(PixelPair under, PixelPair texel) const {
        const PixelPair tinted = divided255(texel * tint);
        const PixelPair alpha = alphaOf(tinted);
        const PixelPair over = inSurfaceOrder(divided255(tinted * alpha));
        if (!additive) return over + divided255((255 - alpha) * under);
        const PixelPair sum = over + under;
        const auto bright = reinterpret_cast<PixelPair>(sum > 255);
        return (sum & ~bright) | (bright & 255);
    }
};

// Two texels blended over two target pixels.
template <class Blend>
[[gnu::always_inline]] inline void blendOver(std::uint32_t* pixels, PixelPair texels, const Blend& blend) {
    std::uint32_t under[2];
    std::memcpy(under, pixels, sizeof under);
    PixelPair blended = blend(asLanes(under), texels);
    blended &= PixelPair{255, 255, 255, 0, 255, 255, 255, 0};
    const PixelPairBytes out = __builtin_convertvector(blended, PixelPairBytes);
    std::memcpy(pixels, &out, sizeof out);
}

// Two target pixels: their stretched texels of `row` blended over them. Always inlined: it runs for
// every pair of pixels, and a call costs as much as its work.
template <class Blend>
[[gnu::always_inline]] inline void blendPair(std::uint32_t* pixels, const std::uint8_t* row,
                                             const std::size_t offsets[2], PixelPair columnWeights,
                                             const Blend& blend) {
    blendOver(pixels, mixedPair(row, offsets, columnWeights), blend);
}

// Two texels of a copy at its own size, read as they lie in the row.
template <class Blend>
[[gnu::always_inline]] inline void blendPairAsIs(std::uint32_t* pixels, const std::uint8_t* texels,
                                                 const Blend& blend) {
    std::uint32_t pair[2];
    std::memcpy(pair, texels, sizeof pair);
    blendOver(pixels, asLanes(pair), blend);
}

// Where each pair of shown columns reads a source row: each first texel's byte, and the second texels'
// weights as blendPair takes them. An odd last column is paired with itself.
struct ColumnPairs {
    std::vector<std::size_t> offsets;
    std::vector<PixelPair> weights;

    ColumnPairs(const UprightCopy& copy, const SDL_Rect& shown) {
        std::vector<std::uint16_t> single;
        for (int x = 0; x < shown.w; ++x) {
            const Sample sample = sampleAt(shown.x - copy.placed.x + x, copy.source.w, copy.placed.w);
            offsets.push_back(static_cast<std::size_t>(sample.first) * 4);
            single.push_back(static_cast<std::uint16_t>(sample.weight));
        }
        if (shown.w % 2 == 1) {
            offsets.push_back(offsets.back());
            single.push_back(single.back());
        }
        for (std::size_t x = 0; x < single.size(); x += 2) {
            const std::uint16_t a = single[x], b = single[x + 1];
            weights.push_back(PixelPair{a, a, a, a, b, b, b, b});
        }
    }
};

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

std::uint32_t* surfaceRow(SDL_Surface* target, const SDL_Rect& shown, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                            static_cast<std::ptrdiff_t>(shown.y + y) * target->pitch) +
           shown.x;
}

// The rows of a copy at its own size, `firstTexel` the texel of the first pixel shown.
template <class Blend>
void blitRowsAsIs(SDL_Surface* target, const SDL_Rect& shown, const std::uint8_t* firstTexel, std::size_t rowBytes,
                  const Blend& blend) {
    const std::size_t pairs = static_cast<std::size_t>(shown.w) / 2;
    for (int y = 0; y < shown.h; ++y) {
        const std::uint8_t* texels = firstTexel + static_cast<std::size_t>(y) * rowBytes;
        std::uint32_t* pixels = surfaceRow(target, shown, y);
        for (std::size_t pair = 0; pair < pairs; ++pair) blendPairAsIs(pixels + 2 * pair, texels + 8 * pair, blend);
        if (shown.w % 2 == 1) {
            std::uint32_t last[2] = {pixels[shown.w - 1], 0};
            const std::uint8_t* lastTexel = texels + 8 * pairs;
            std::uint8_t pair[8] = {};
            std::memcpy(pair, lastTexel, 4);
            blendPairAsIs(last, pair, blend);
            pixels[shown.w - 1] = last[0];
        }
    }
}

template <class Blend>
void blitRows(SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture, const UprightCopy& copy,
              const Blend& blend) {
    const SDL_Rect shown = intersection(intersection(copy.placed, clip), {0, 0, target->w, target->h});
    if (shown.w <= 0 || shown.h <= 0) return;
    const std::size_t pairs = static_cast<std::size_t>(shown.w) / 2;
    const std::size_t rowBytes = static_cast<std::size_t>(texture.width) * 4;
    // Rows at their own height: each target row reads the source row beside it.
    const std::uint8_t* firstRow = texture.rgba.data() +
                                   static_cast<std::size_t>(copy.source.y + shown.y - copy.placed.y) * rowBytes +
                                   static_cast<std::size_t>(copy.source.x) * 4;
    if (copy.placed.w == copy.source.w) {
        blitRowsAsIs(target, shown, firstRow + static_cast<std::size_t>(shown.x - copy.placed.x) * 4, rowBytes, blend);
        return;
    }
    const ColumnPairs columns(copy, shown);
    for (int y = 0; y < shown.h; ++y) {
        const std::uint8_t* row = firstRow + static_cast<std::size_t>(y) * rowBytes;
        std::uint32_t* pixels = surfaceRow(target, shown, y);
        for (std::size_t pair = 0; pair < pairs; ++pair) {
            blendPair(pixels + 2 * pair, row, &columns.offsets[2 * pair], columns.weights[pair], blend);
        }
        if (shown.w % 2 == 1) {
            std::uint32_t last[2] = {pixels[shown.w - 1], 0};
            blendPair(last, row, &columns.offsets[2 * pairs], columns.weights[pairs], blend);
            pixels[shown.w - 1] = last[0];
        }
    }
}

}  // namespace

bool uprightCopyOf(const SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture,
                   const SDL_Vertex corners[4], SDL_BlendMode blend, UprightCopy& copy) {
    if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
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
    if (copy.placed.h != s.h) return false;
    // At its own size every pixel has its own texel, so clipping changes none of them.
    if (copy.placed.w == s.w) return true;
    // A copy that overhangs the surface is stretched whole and then clipped; one inside it is stretched
    // over the part inside the clip, which samples differently.
    const SDL_Rect surface{0, 0, target->w, target->h};
    return !contains(surface, copy.placed) || contains(intersection(clip, surface), copy.placed);
}

void blitUprightCopy(SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture, const UprightCopy& copy,
                     SDL_Color tint, bool additive) {
    const bool plain = !additive && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    if (plain) {
        blitRows(target, clip, texture, copy, PlainBlend{});
    } else {
        const PixelPair lanes{tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a};
        blitRows(target, clip, texture, copy, TintedBlend{lanes, additive});
    }
}

}  // namespace sdl_render
