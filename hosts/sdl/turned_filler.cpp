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

// The texel coordinate as a quotient that moves by a fixed step per pixel: q + r / area, 0 <= r < area.
struct Stepper {
    long q, r, stepQ, stepR, area;
    Stepper(long numerator, long step, long area_) : area(area_) {
        q = floorDiv(numerator, area);
        r = numerator - q * area;
        stepQ = floorDiv(step, area);
        stepR = step - stepQ * area;
    }
    // Without a branch: whether the remainder carries over follows no pattern a predictor could learn.
    void next() {
        r += stepR;
        const long carry = r >= area ? 1 : 0;
        q += stepQ + carry;
        r -= carry * area;
    }
};

// SDL's order of rounding: tint, opacity, then straight alpha made premultiplied, each divided down. No
// step branches: at alpha 255 or 0 the same sums give what SDL's shortcuts give, and the edges of a star
// are too ragged for a branch predictor.
std::uint32_t blend(std::uint32_t under, const std::uint8_t* texel, SDL_Color tint, bool additive) {
    const unsigned a = texel[3] * tint.a / 255;
    const unsigned r = texel[0] * tint.r / 255 * a / 255;
    const unsigned g = texel[1] * tint.g / 255 * a / 255;
    const unsigned b = texel[2] * tint.b / 255 * a / 255;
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

void fillTriangle(SDL_Surface* target, const SDL_Rect& clip, const engine::Texture& texture, const GridPoint dst[3],
                  GridPoint src[3], SDL_Color tint, bool additive) {
    long area = cross(dst[0], dst[1], dst[2].x, dst[2].y);
    if (area == 0) return;
    const bool clockwise = area > 0;
    area = std::abs(area);
    // The texel rectangle's far edges are inside it: coordinates on them step back by one.
    const long maxX = std::max({src[0].x, src[1].x, src[2].x}), minX = std::min({src[0].x, src[1].x, src[2].x});
    const long maxY = std::max({src[0].y, src[1].y, src[2].y}), minY = std::min({src[0].y, src[1].y, src[2].y});
    for (int i = 0; i < 3; ++i) {
        if (maxX > minX && src[i].x == maxX) --src[i].x;
        if (maxY > minY && src[i].y == maxY) --src[i].y;
    }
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

    // Edge functions at pixel centres, positive inside; edge i is the one facing vertex i.
    const int sign = clockwise ? 1 : -1;
    const GridPoint* edge[3][2] = {{&dst[1], &dst[2]}, {&dst[2], &dst[0]}, {&dst[0], &dst[1]}};
    long stepX[3], stepY[3], rowStart[3], bias[3];
    for (int i = 0; i < 3; ++i) {
        const GridPoint& a = *edge[i][0];
        const GridPoint& b = *edge[i][1];
        stepX[i] = sign * (a.y - b.y) * 2;
        stepY[i] = sign * (b.x - a.x) * 2;
        rowStart[i] = sign * cross(a, b, x0 * 2 + 1, y0 * 2 + 1);
        bias[i] = topLeft(a, b, clockwise) ? 0 : -1;
    }
    // Texel coordinates: (w0 * s0 + w1 * s1 + w2 * s2) / area.
    const auto texelNumerator = [&](const long w[3], bool alongY) {
        long n = 0;
        for (int i = 0; i < 3; ++i) n += w[i] * (alongY ? src[i].y : src[i].x);
        return n;
    };
    const auto texelStep = [&](bool alongY) {
        long n = 0;
        for (int i = 0; i < 3; ++i) n += stepX[i] * (alongY ? src[i].y : src[i].x);
        return n;
    };
    const long stepU = texelStep(false), stepV = texelStep(true);
    const std::uint8_t* texels = texture.rgba.data();
    for (long y = y0; y < y1; ++y) {
        const long row = y - y0;
        long w[3];
        for (int i = 0; i < 3; ++i) w[i] = rowStart[i] + stepY[i] * row;
        // The pixels of the row where every edge function, with its bias, is at least 0.
        long from = 0, to = x1 - x0;
        for (int i = 0; i < 3; ++i) {
            const long least = -bias[i] - w[i];  // stepX * k >= least
            if (stepX[i] > 0) {
                from = std::max(from, -floorDiv(-least, stepX[i]));
            } else if (stepX[i] < 0) {
                to = std::min(to, floorDiv(-least, -stepX[i]) + 1);
            } else if (least > 0) {
                to = 0;
            }
        }
        if (from >= to) continue;
        long at[3];
        for (int i = 0; i < 3; ++i) at[i] = w[i] + stepX[i] * from;
        Stepper u(texelNumerator(at, false), stepU, area), v(texelNumerator(at, true), stepV, area);
        auto* pixel = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * target->pitch) +
                      x0 + from;
        for (long k = from; k < to; ++k, ++pixel) {
            const long tu = std::min<long>(std::max<long>(u.q, 0), texture.width - 1);
            const long tv = std::min<long>(std::max<long>(v.q, 0), texture.height - 1);
            *pixel = blend(*pixel, texels + (static_cast<std::size_t>(tv) * texture.width + tu) * 4, tint, additive);
            u.next();
            v.next();
        }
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
    for (const int* triangle : {kFirst, kSecond}) {
        const GridPoint d[3] = {dst[triangle[0]], dst[triangle[1]], dst[triangle[2]]};
        GridPoint s[3] = {src[triangle[0]], src[triangle[1]], src[triangle[2]]};
        fillTriangle(target, clip, texture, d, s, tint, additive);
    }
}

}  // namespace sdl_render
