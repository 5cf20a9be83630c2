#include <hosts/sdl/textured_quad.h>

namespace sdl_render {

void drawTexturedQuad(SDL_Renderer* target, SDL_Texture* texture, const engine::Affine& localToCanvas,
                      engine::Size size, TextureArea area, engine::Color color, SDL_BlendMode blend,
                      const CanvasMapping& mapping) {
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
    SDL_SetTextureBlendMode(texture, blend);
    if (localToCanvas.b == 0.0f && localToCanvas.c == 0.0f) {
        SDL_RenderGeometry(target, texture, vertices, 4, kIndices, 6);
        return;
    }
    // SDL's software renderer turns a quad that looks like an upright rectangle into a plain copy and
    // loses a quarter turn's texture coordinates; one triangle per call keeps it from guessing.
    SDL_RenderGeometry(target, texture, vertices, 4, kIndices, 3);
    SDL_RenderGeometry(target, texture, vertices, 4, kIndices + 3, 3);
}

}  // namespace sdl_render
