#pragma once
// The masked picture of a clipping region: picture texels times mask coverage, kept in a streaming
// texture that is updated only inside the boxes of dots not seen before, so a frame costs the same
// after ten dots as after ten thousand.

#include <SDL.h>
#include <engine/canvas_mapping.h>
#include <engine/clipping.h>
#include <engine/draw_list.h>

#include <cstdint>
#include <map>
#include <vector>

namespace sdl_render {

class MaskCompositor {
public:
    explicit MaskCompositor(SDL_Renderer* target);
    ~MaskCompositor();
    MaskCompositor(const MaskCompositor&) = delete;
    MaskCompositor& operator=(const MaskCompositor&) = delete;

    // Brings the region of `command` up to date with its mask's dots and draws it.
    void draw(const engine::DrawCommand& command, const engine::CanvasMapping& mapping, std::uint64_t frame);
    // Forgets regions not drawn this frame (their mask may be gone).
    void sweep(std::uint64_t frame);
    // Forgets every region: a mask may come back at the address of one that went.
    void clear();
    // Texels composited so far, over all regions.
    std::size_t texelsUpdated() const { return texelsUpdated_; }

private:
    struct TexelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open, mask texels, row 0 at the bottom
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // The smallest box holding both.
    static TexelBox unite(const TexelBox& p, const TexelBox& q);
    struct Region {
        SDL_Texture* texture = nullptr;
        std::size_t dotsSeen = 0;
        engine::Rect lastDotSeen{};
        // The picture the texels were composited from; any change recomposites from scratch.
        const engine::Texture* picture = nullptr;
        engine::Affine transform{};
        engine::Affine maskTransform{};
        engine::Rect source{};
        engine::Size size{};
        TexelBox drawn{};
        std::uint64_t lastFrame = 0;
    };
    bool samePicture(const Region& region, const engine::DrawCommand& command) const;
    void reset(Region& region, const engine::DrawCommand& command);
    void composite(Region& region, const engine::DrawCommand& command, const TexelBox& box);

    // A region is one picture under one stencil: several pictures under the same stencil are told
    // apart by their order in the frame.
    struct RegionKey {
        const engine::AlphaMask* mask;
        int ordinal;
        bool operator<(const RegionKey& o) const { return mask != o.mask ? mask < o.mask : ordinal < o.ordinal; }
    };

    SDL_Renderer* target_;
    bool freshTexturesClear_ = false;
    std::map<RegionKey, Region> regions_;
    std::map<const engine::AlphaMask*, int> usesThisFrame_;
    std::uint64_t countedFrame_ = 0;
    std::vector<std::uint8_t> zeros_;
    std::size_t texelsUpdated_ = 0;
};

}  // namespace sdl_render
