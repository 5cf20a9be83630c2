#include <hosts/sdl/scaled_blitter.h>
#include <hosts/sdl/textured_quad.h>
#include <hosts/sdl/turned_filler.h>

#include <cmath>
#include <utility>

namespace sdl_render {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// A node turned by 90, 180 or 270 degrees keeps its edges on the pixel axes, give or take the float
// rounding of the sine and cosine of those angles.
SDL_FPoint acrossOf(const SDL_Vertex corners[4]) {
    return {corners[1].position.x - corners[0].position.x, corners[1].position.y - corners[0].position.y};
}

SDL_FPoint upOf(const SDL_Vertex corners[4]) {
    return {corners[3].position.x - corners[0].position.x, corners[3].position.y - corners[0].position.y};
}

bool turnedByWholeQuarters(const SDL_Vertex corners[4]) {
    constexpr float kSlack = 1e-3f;
    const SDL_FPoint across = acrossOf(corners), up = upOf(corners);
    const bool sideways = std::fabs(across.x) <= kSlack && std::fabs(up.y) <= kSlack;
    const bool upright = std::fabs(across.y) <= kSlack && std::fabs(up.x) <= kSlack;
    return sideways || upright;
}

// SDL's software triangle filler places a turned quad's second triangle a pixel off its first; a copy
// turned by a whole number of quarters is exact, so those quads go through SDL_RenderCopyEx instead.
void drawQuarterTurned(SDL_Renderer* target, SDL_Texture* texture, const SDL_Vertex corners[4], TextureArea area,
                       engine::Color color) {
    const SDL_FPoint& origin = corners[0].position;
    const SDL_FPoint across = acrossOf(corners), up = upOf(corners);
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    // On screen the texture's right runs along the quad's x edge and its down against the y edge.
    SDL_FPoint right = across;
    SDL_FPoint down{-up.x, -up.y};
    if (area.u1 < area.u0) {
        std::swap(area.u0, area.u1);
        right = {-right.x, -right.y};
    }
    if (area.v1 < area.v0) {
        std::swap(area.v0, area.v1);
        down = {-down.x, -down.y};
    }
    const SDL_Rect source{static_cast<int>(std::lround(area.u0 * textureWidth)),
                          static_cast<int>(std::lround(area.v0 * textureHeight)),
                          static_cast<int>(std::lround((area.u1 - area.u0) * textureWidth)),
                          static_cast<int>(std::lround((area.v1 - area.v0) * textureHeight))};
    const float width = std::hypot(right.x, right.y);
    const float height = std::hypot(down.x, down.y);
    const SDL_FPoint centre{origin.x + (across.x + up.x) / 2, origin.y + (across.y + up.y) / 2};
    const SDL_FRect placed{centre.x - width / 2, centre.y - height / 2, width, height};
    // A mirrored quad is a horizontal flip followed by the turn that carries the flipped right edge.
    const bool mirrored = right.x * down.y - right.y * down.x < 0;
    const SDL_FPoint turnedRight = mirrored ? SDL_FPoint{-right.x, -right.y} : right;
    const double angle = std::atan2(turnedRight.y, turnedRight.x) * kDegreesPerRadian;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(target, texture, &source, &placed, std::round(angle), nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace

void drawTexturedQuad(SDL_Renderer* target, SDL_Texture* texture, const engine::Affine& localToCanvas,
                      engine::Size size, TextureArea area, engine::Color color, SDL_BlendMode blend,
                      const engine::CanvasMapping& mapping, const SoftwareFill* fill, QuadBatch* batch) {
    struct Corner {
        engine::Vec2 local;
        float u, v;
    };
    const Corner corners[4] = {
        {{0.0f, 0.0f}, area.u0, area.v1},
        {{size.width, 0.0f}, area.u1, area.v1},
        {{size.width, size.height}, area.u1, area.v0},
        {{0.0f, size.height}, area.u0, area.v0},
    };
    const SDL_Color tint{color.r, color.g, color.b, color.a};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 pixel = mapping.toPixels(localToCanvas.apply(corners[i].local));
        vertices[i] = SDL_Vertex{{pixel.x, pixel.y}, tint, {corners[i].u, corners[i].v}};
    }
    // The triangles share the top-left to bottom-right diagonal: SDL's software renderer then sees an
    // upright quad as a rectangle and copies it, several times faster than filling two triangles.
    static const int kIndices[6] = {0, 1, 3, 1, 2, 3};
    const bool upright = localToCanvas.b == 0.0f && localToCanvas.c == 0.0f;
    if (batch != nullptr && (upright || !turnedByWholeQuarters(vertices))) {
        batch->add(texture, blend, vertices);
        return;
    }
    if (batch != nullptr) batch->flush();
    const auto sdlTexture = [&]() -> SDL_Texture* {
        if (texture == nullptr && fill != nullptr && fill->uploads != nullptr && fill->picture != nullptr) {
            texture = fill->uploads->get(*fill->picture);
        }
        if (texture != nullptr) SDL_SetTextureBlendMode(texture, blend);
        return texture;
    };
    if (upright) {
        UprightCopy copy{};
        if (fill != nullptr && fill->picture != nullptr &&
            uprightCopyOf(fill->surface, fill->clip, *fill->picture, vertices, blend, copy)) {
            SDL_RenderFlush(target);
            blitUprightCopy(fill->surface, fill->clip, *fill->picture, copy, tint, blend == SDL_BLENDMODE_ADD);
            return;
        }
        if (sdlTexture() != nullptr) SDL_RenderGeometry(target, texture, vertices, 4, kIndices, 6);
        return;
    }
    if (turnedByWholeQuarters(vertices)) {
        if (sdlTexture() != nullptr) drawQuarterTurned(target, texture, vertices, area, color);
        return;
    }
    if (fill != nullptr && fill->picture != nullptr && canFillTurned(fill->surface)) {
        // What SDL has queued goes to the surface first, so the pictures stay in drawing order.
        SDL_RenderFlush(target);
        fillTurned(fill->surface, fill->clip, *fill->picture, vertices, tint, blend == SDL_BLENDMODE_ADD);
        return;
    }
    if (sdlTexture() == nullptr) return;
    // SDL's software renderer turns a quad that looks like an upright rectangle into a plain copy and
    // loses a quarter turn's texture coordinates; one triangle per call keeps it from guessing.
    SDL_RenderGeometry(target, texture, vertices, 4, kIndices, 3);
    SDL_RenderGeometry(target, texture, vertices, 4, kIndices + 3, 3);
}

}  // namespace sdl_render
