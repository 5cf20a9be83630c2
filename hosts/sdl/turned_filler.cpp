#include <hosts/sdl/turned_filler.h>

#include <algorithm>
#include <cstdint>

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
// area x (width + height) < 2^40 (triangles of up to some 10^8 pixels).
struct FixedTexel {
    std::uint64_t rowStart, perPixel, perRow;
    FixedTexel(long atBoxStart, long stepX, long stepY, long area, long boxSpan)
        : rowStart(fixedQuotient(atBoxStart, area) + static_cast<std::uint64_t>(boxSpan)),
          perPixel(fixedQuotient(stepX, area)),
          perRow(fixedQuotient(stepY, area)) {}
    std::uint64_t at(long k) const { return rowStart + perPixel * static_cast<std::uint64_t>(k); }
};

// The quad's tint and opacity as tables over a texel's channels, SDL's rounding included: tint, opacity,
// then straight alpha made premultiplied, each divided down.
struct Tint {
    std::uint8_t red[256], green[256], blue[256], alpha[256];
};

// x / 255 cut down, exact for 0 <= x < 65535, in each 16-bit half of a word at once.
constexpr std::uint32_t kHalves = 0x00010001u, kLowBytes = 0x00ff00ffu;
std::uint32_t divideBy255(std::uint32_t x) {
    return ((x + kHalves + ((x >> 8) & kLowBytes)) >> 8) & kLowBytes;
}

void fillTable(std::uint8_t table[256], std::uint8_t scale) {
    for (std::uint32_t i = 0; i < 256; ++i) table[i] = static_cast<std::uint8_t>(divideBy255(i * scale));
}

Tint tintTables(SDL_Color tint) {
    Tint t;
    fillTable(t.red, tint.r);
    fillTable(t.green, tint.g);
    fillTable(t.blue, tint.b);
    fillTable(t.alpha, tint.a);
    return t;
}

// One texel over one XRGB8888 pixel, red and blue side by side in one word, green alone. A texel that
// ends up clear leaves the pixel as it was, as SDL's sums do.
template <bool additive>
void blend(std::uint32_t& pixel, const std::uint8_t* texel, const Tint& tint) {
    const std::uint32_t a = tint.alpha[texel[3]];
    if (a == 0) return;
    const std::uint32_t redBlue =
        divideBy255(((static_cast<std::uint32_t>(tint.red[texel[0]]) << 16) | tint.blue[texel[2]]) * a);
    const std::uint32_t green = divideBy255(tint.green[texel[1]] * a) << 8;
    const std::uint32_t under = pixel;
    if (additive) {
        // Each channel's sum is at most 510: bit 8 of a half says it overflowed, and fills the half.
        const std::uint32_t sumRedBlue = redBlue + (under & kLowBytes);
        const std::uint32_t sumGreen = green + (under & 0xff00u);
        pixel = ((sumRedBlue | ((sumRedBlue >> 8) & kHalves) * 0xffu) & kLowBytes) |
                ((sumGreen | ((sumGreen >> 8) & 0x100u) * 0xffu) & 0xff00u);
    } else {
        // A premultiplied channel is at most its alpha, so no sum carries into its neighbour.
        const std::uint32_t left = 255 - a;
        pixel = redBlue + divideBy255((under & kLowBytes) * left) + green +
                (divideBy255(((under >> 8) & 0xffu) * left) << 8);
    }
}

struct TexturePixels {
    const std::uint8_t* texels;
    long width;
};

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
            std::uint64_t tu = u.at(from), tv = v.at(from);
            for (long k = from; k < to; ++k, tu += u.perPixel, tv += v.perPixel) {
                const long texel =
                    static_cast<long>(tv >> kFractionBits) * texture.width + static_cast<long>(tu >> kFractionBits);
                blend<additive>(row[k], texture.texels + texel * 4, tint);
            }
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
    const Tint tables = tintTables(tint);
    const TexturePixels pixels{texture.rgba.data(), texture.width};
    for (const int* triangle : {kFirst, kSecond}) {
        const GridPoint d[3] = {dst[triangle[0]], dst[triangle[1]], dst[triangle[2]]};
        GridPoint s[3] = {src[triangle[0]], src[triangle[1]], src[triangle[2]]};
        // The texel rectangle's far edges are inside it: coordinates on them step back by one. Every texel
        // the filler reads lies between the corners', so corners kept inside the picture need no clamping.
        const long maxX = std::max({s[0].x, s[1].x, s[2].x}), minX = std::min({s[0].x, s[1].x, s[2].x});
        const long maxY = std::max({s[0].y, s[1].y, s[2].y}), minY = std::min({s[0].y, s[1].y, s[2].y});
        for (GridPoint& p : s) {
            if (maxX > minX && p.x == maxX) --p.x;
            if (maxY > minY && p.y == maxY) --p.y;
            p.x = std::clamp<long>(p.x, 0, texture.width - 1);
            p.y = std::clamp<long>(p.y, 0, texture.height - 1);
        }
        if (additive) {
            fillTriangle<true>(target, clip, pixels, d, s, tables);
        } else {
            fillTriangle<false>(target, clip, pixels, d, s, tables);
        }
    }
}

}  // namespace sdl_render
