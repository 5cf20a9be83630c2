#include <hosts/sdl/turned_filler.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace sdl_render {

namespace {

// The quad's two triangles, as drawTexturedQuad hands them to SDL.
constexpr int kFirst[3] = {0, 1, 3};
constexpr int kSecond[3] = {1, 2, 3};

// SDL's software renderer places vertices on a grid of half pixels (whole pixels, doubled, so that pixel
// centres fall on the grid) and texture coordinates on whole texels, both cut towards zero.
struct GridPoint {
    long x, y;
};

long cross(const GridPoint& a, const GridPoint& b, long x, long y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// The edge from a to b owns the pixels on it when it is a top or a left edge of the triangle.
bool topLeft(const GridPoint& a, const GridPoint& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Floor of a / b for b > 0.
long floorDiv(long a, long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// floor(numerator / divisor) kept as a quotient and a remainder that move by a fixed step without
// dividing again: q + r / divisor, 0 <= r < divisor.
struct Stepper {
    long q, r, stepQ, stepR, divisor;
    Stepper(long numerator, long step, long divisor_) : divisor(divisor_) {
        q = floorDiv(numerator, divisor);
        r = numerator - q * divisor;
        stepQ = floorDiv(step, divisor);
        stepR = step - stepQ * divisor;
    }
    // Without a branch: whether the remainder carries over follows no pattern a predictor could learn.
    void next() {
        r += stepR;
        const long carry = r >= divisor ? 1 : 0;
        q += stepQ + carry;
        r -= carry * divisor;
    }
};

// Texel coordinates in fixed point with 40 fraction bits, in wrapping unsigned arithmetic: a coordinate
// outside the triangle may wrap, the ones the filler reads inside it never do.
constexpr int kFractionBits = 40;
constexpr int kHalfFraction = kFractionBits / 2;

// floor(numerator * 2^40 / divisor), divisor > 0, worked out in two halves so that nothing overflows.
std::uint64_t fixedQuotient(long numerator, long divisor) {
    const long whole = floorDiv(numerator, divisor);
    const long rest = numerator - whole * divisor;
    const long high = (rest << kHalfFraction) / divisor;
    const long low = (((rest << kHalfFraction) % divisor) << kHalfFraction) / divisor;
    return (static_cast<std::uint64_t>(whole) << kFractionBits) + (static_cast<std::uint64_t>(high) << kHalfFraction) +
           static_cast<std::uint64_t>(low);
}

// A texel coordinate (w0 s0 + w1 s1 + w2 s2) / area across the triangle's box: its value at the box's first
// pixel and its steps, each cut down to whole fixed-point units. At pixel k of row j that loses less than
// 1 + j + k units; adding the box's width plus height puts the value above the exact one and less than
// that far above it, which leaves the whole texel as SDL's exact division gives it whenever
// area x (width + height) < 2^40: on the game's canvas, for triangles of up to some 70 million pixels.
struct FixedTexel {
    std::uint64_t rowStart, perPixel, perRow;
    FixedTexel(long atBoxStart, long stepX, long stepY, long area, long boxSpan)
        : rowStart(fixedQuotient(atBoxStart, area) + static_cast<std::uint64_t>(boxSpan)),
          perPixel(fixedQuotient(stepX, area)),
          perRow(fixedQuotient(stepY, area)) {}
    std::uint64_t at(long k) const { return rowStart + perPixel * static_cast<std::uint64_t>(k); }
};

// Four pixels at a time, a channel in each 16-bit lane: the compiler's vector types, which become SSE2
// or NEON. Of a 32-bit pixel, its even bytes make one word of two lanes and its odd bytes another.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Pixels = std::uint32_t __attribute__((vector_size(16)));

Lanes evenBytes(Pixels p) {
    return (Lanes)p & 0xff;
}

Lanes oddBytes(Pixels p) {
    return (Lanes)p >> 8;
}

// x / 255 cut down, exact for 0 <= x < 65535, as SDL's divisions give it.
Lanes divideBy255(Lanes x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// A sum of at most 510 held at 255: its bit 8 fills the low byte.
Lanes saturated(Lanes sum) {
    const Lanes over = sum >> 8;
    return (sum | ((over << 8) - over)) & 0xff;
}

// The quad's tint and opacity, lined up with a texel's lanes: red and blue swapped into the surface's
// order, and green beside alpha.
struct Tint {
    Lanes blueRed, greenAlpha;
};

Tint tintLanes(SDL_Color c) {
    return {Lanes{c.b, c.r, c.b, c.r, c.b, c.r, c.b, c.r}, Lanes{c.g, c.a, c.g, c.a, c.g, c.a, c.g, c.a}};
}

// Four RGBA texels over four XRGB8888 pixels in SDL's order of rounding: tint and opacity, then straight
// alpha made premultiplied, then the blend, each divided down. A texel that ends up clear leaves its pixel's
// colour as it was.
template <bool additive>
[[gnu::always_inline]] inline Pixels blend(Pixels texels, Pixels under, const Tint& tint) {
    const Lanes redBlue = evenBytes(texels);
    const Lanes blueRed = (Lanes)(((Pixels)redBlue << 16) | ((Pixels)redBlue >> 16));
    const Lanes tintedBlueRed = divideBy255(blueRed * tint.blueRed);
    const Lanes tintedGreenAlpha = divideBy255(oddBytes(texels) * tint.greenAlpha);
    const Lanes alpha = (Lanes)(((Pixels)tintedGreenAlpha >> 16) * 0x10001u);
    const Lanes sourceBlueRed = divideBy255(tintedBlueRed * alpha);
    const Lanes sourceGreen = divideBy255(tintedGreenAlpha * alpha);
    const Lanes underBlueRed = evenBytes(under), underGreen = oddBytes(under);
    Lanes blueRedOut, greenOut;
    if (additive) {
        blueRedOut = saturated(sourceBlueRed + underBlueRed);
        greenOut = saturated(sourceGreen + underGreen);
    } else {
        // A premultiplied channel is at most its alpha, so no sum passes 255.
        const Lanes left = 255 - alpha;
        blueRedOut = sourceBlueRed + divideBy255(underBlueRed * left);
        greenOut = sourceGreen + divideBy255(underGreen * left);
    }
    return ((Pixels)blueRedOut | ((Pixels)greenOut << 8)) & 0x00ffffffu;
}

struct TexturePixels {
    const std::uint8_t* texels;
    long width;
};

// The pixels of one row's span, from texel coordinates (tu, tv) that step by (du, dv) a pixel.
template <bool additive>
void fillSpan(std::uint32_t* pixel, long count, std::uint64_t tu, std::uint64_t tv, std::uint64_t du, std::uint64_t dv,
              TexturePixels texture, const Tint& tint) {
    const auto nextTexel = [&] {
        const long at = static_cast<long>(tv >> kFractionBits) * texture.width + static_cast<long>(tu >> kFractionBits);
        std::uint32_t texel;
        std::memcpy(&texel, texture.texels + at * 4, sizeof texel);
        tu += du;
        tv += dv;
        return texel;
    };
    for (; count >= 4; count -= 4, pixel += 4) {
        const Pixels texels = {nextTexel(), nextTexel(), nextTexel(), nextTexel()};
        Pixels under;
        std::memcpy(&under, pixel, sizeof under);
        under = blend<additive>(texels, under, tint);
        std::memcpy(pixel, &under, sizeof under);
    }
    if (count == 0) return;
    // The last one to three pixels, lane by lane.
    Pixels texels = {}, under = {};
    for (int i = 0; i < 3; ++i) {
        if (i < count) {
            texels[i] = nextTexel();
            under[i] = pixel[i];
        }
    }
    under = blend<additive>(texels, under, tint);
    for (int i = 0; i < 3; ++i) {
        if (i < count) pixel[i] = under[i];
    }
}

// A turned picture's rows are short and a surface's pitch apart, too far for the processor to fetch them
// ahead by itself, and the surface has left the cache since the frame was cleared: each span asks for the
// same span a few rows down.
constexpr long kRowsAhead = 4;
constexpr long kCacheLine = 64;

void prefetchSpan(const std::uint32_t* span, long count, long offset) {
    const std::uintptr_t ahead = reinterpret_cast<std::uintptr_t>(span) + static_cast<std::uintptr_t>(offset);
    for (long b = 0; b < count * 4 + kCacheLine; b += kCacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(ahead + static_cast<std::uintptr_t>(b)), 1);
    }
}

template <bool additive>
void fillTriangle(SDL_Surface* target, const SDL_Rect& clip, TexturePixels texture, const GridPoint dst[3],
                  const GridPoint src[3], const Tint& tint) {
    long area = cross(dst[0], dst[1], dst[2].x, dst[2].y);
    if (area == 0) return;
    const bool clockwise = area > 0;
    area = std::abs(area);
    // The triangle's box in pixels, as SDL takes it, within the clip.
    const long boxMinX = std::min({dst[0].x, dst[1].x, dst[2].x}), boxMaxX = std::max({dst[0].x, dst[1].x, dst[2].x});
    const long boxMinY = std::min({dst[0].y, dst[1].y, dst[2].y}), boxMaxY = std::max({dst[0].y, dst[1].y, dst[2].y});
    long x0 = boxMinX >> 1, y0 = boxMinY >> 1;
    long x1 = x0 + ((boxMaxX - boxMinX) >> 1), y1 = y0 + ((boxMaxY - boxMinY) >> 1);
    x0 = std::max<long>(x0, std::max(clip.x, 0));
    y0 = std::max<long>(y0, std::max(clip.y, 0));
    x1 = std::min<long>(x1, std::min(clip.x + clip.w, target->w));
    y1 = std::min<long>(y1, std::min(clip.y + clip.h, target->h));
    if (x0 >= x1 || y0 >= y1) return;

    // Edge functions at pixel centres, positive inside; edge i is the one facing vertex i. A row's pixels
    // are those where every edge function, with its bias, is at least 0: from the last of the edges that
    // rise across the row to the first of those that fall, each found as a floor that steps row by row.
    const int sign = clockwise ? 1 : -1;
    const GridPoint* edge[3][2] = {{&dst[1], &dst[2]}, {&dst[2], &dst[0]}, {&dst[0], &dst[1]}};
    long stepX[3], stepY[3], atBoxStart[3];
    Stepper rising[3] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, falling[3] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    int risingCount = 0, fallingCount = 0;
    long level = 0, levelStep = 0;  // a flat edge's function, the same across a row, and its step
    for (int i = 0; i < 3; ++i) {
        const GridPoint& a = *edge[i][0];
        const GridPoint& b = *edge[i][1];
        stepX[i] = sign * (a.y - b.y) * 2;
        stepY[i] = sign * (b.x - a.x) * 2;
        atBoxStart[i] = sign * cross(a, b, x0 * 2 + 1, y0 * 2 + 1);
        const long biased = atBoxStart[i] + (topLeft(a, b, clockwise) ? 0 : -1);
        if (stepX[i] > 0) {
            rising[risingCount++] = Stepper(biased, stepY[i], stepX[i]);  // from >= -q
        } else if (stepX[i] < 0) {
            falling[fallingCount++] = Stepper(biased, stepY[i], -stepX[i]);  // to = q + 1
        } else {
            level = biased;
            levelStep = stepY[i];
        }
    }
    const auto texelAlong = [&](bool alongY) {
        long atStart = 0, perPixel = 0, perRow = 0;
        for (int i = 0; i < 3; ++i) {
            const long s = alongY ? src[i].y : src[i].x;
            atStart += atBoxStart[i] * s;
            perPixel += stepX[i] * s;
            perRow += stepY[i] * s;
        }
        return FixedTexel(atStart, perPixel, perRow, area, (x1 - x0) + (y1 - y0));
    };
    FixedTexel u = texelAlong(false), v = texelAlong(true);

    const long width = x1 - x0;
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                 static_cast<std::ptrdiff_t>(y0) * target->pitch) +
                x0;
    for (long y = y0; y < y1; ++y) {
        long from = 0, to = level < 0 ? 0 : width;
        for (int i = 0; i < risingCount; ++i) from = std::max(from, -rising[i].q);
        for (int i = 0; i < fallingCount; ++i) to = std::min(to, falling[i].q + 1);
        if (from < to) {
            prefetchSpan(row + from, to - from, kRowsAhead * target->pitch);
            fillSpan<additive>(row + from, to - from, u.at(from), v.at(from), u.perPixel, v.perPixel, texture, tint);
        }
        for (int i = 0; i < risingCount; ++i) rising[i].next();
        for (int i = 0; i < fallingCount; ++i) falling[i].next();
        level += levelStep;
        u.rowStart += u.perRow;
        v.rowStart += v.perRow;
        row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(row) + target->pitch);
    }
}

}  // namespace

bool canFillTurned(const SDL_Surface* target) {
    return target != nullptr && target->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(target);
}

void fillTurned(SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture, const SDL_Vertex corners[4],
                SDL_Color tint, bool additive) {
    const std::size_t expected = static_cast<std::size_t>(texture.width) * texture.height * 4;
    if (texture.width <= 0 || texture.height <= 0 || texture.rgba.size() < expected) return;
    GridPoint dst[4], src[4];
    for (int i = 0; i < 4; ++i) {
        dst[i] = {static_cast<long>(corners[i].position.x) * 2, static_cast<long>(corners[i].position.y) * 2};
        src[i] = {static_cast<long>(corners[i].tex_coord.x * static_cast<float>(texture.width)),
                  static_cast<long>(corners[i].tex_coord.y * static_cast<float>(texture.height))};
    }
    const Tint tintOf = tintLanes(tint);
    const TexturePixels pixels{texture.rgba.data(), texture.width};
    for (const int* triangle : {kFirst, kSecond}) {
        const GridPoint d[3] = {dst[triangle[0]], dst[triangle[1]], dst[triangle[2]]};
        GridPoint s[3] = {src[triangle[0]], src[triangle[1]], src[triangle[2]]};
        // The texel rectangle's far edges are inside it: coordinates on them step back by one. Every texel
        // the filler reads lies between the corners' texels, so with the corners inside the picture (the
        // game's texture rectangles always are; others are pulled in to its edge) no pixel needs clamping.
        const long maxX = std::max({s[0].x, s[1].x, s[2].x}), minX = std::min({s[0].x, s[1].x, s[2].x});
        const long maxY = std::max({s[0].y, s[1].y, s[2].y}), minY = std::min({s[0].y, s[1].y, s[2].y});
        for (GridPoint& p : s) {
            if (maxX > minX && p.x == maxX) --p.x;
            if (maxY > minY && p.y == maxY) --p.y;
            p.x = std::clamp<long>(p.x, 0, texture.width - 1);
            p.y = std::clamp<long>(p.y, 0, texture.height - 1);
        }
        if (additive) {
            fillTriangle<true>(target, clip, pixels, d, s, tintOf);
        } else {
            fillTriangle<false>(target, clip, pixels, d, s, tintOf);
        }
    }
}

}  // namespace sdl_render
