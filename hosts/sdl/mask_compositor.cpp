/*
 * Draws pictures through alpha masks that grow dot by dot, keeping for each use of a mask a
 * streaming texture that holds picture times coverage. draw() finds or resets that region,
 * composites the texels under dots it has not seen yet, then draws the part holding dots as one
 * quad. The frame number given to draw() tells repeated uses of one mask apart and marks regions
 * as used; sweep() with the same number, after the frame's draws, frees the others. The textures
 * belong to the renderer given to the constructor, so clear() or the destructor must run before
 * that renderer is destroyed.
 */
#include <engine/texture_cache.h>
#include <hosts/sdl/mask_compositor.h>
#include <hosts/sdl/textured_quad.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sdl_render {

namespace {

// A matrix that cannot be inverted gives a default Affine rather than a division by zero. For
// scale 2 and shift tx = 10, det is 4, a becomes 0.5 and tx becomes -5, so x = 10 maps back to 0.
engine::Affine inverse(const engine::Affine& m) {
    const float det = m.a * m.d - m.b * m.c;
    if (det == 0.0f) return {};
    return {
        m.d / det, -m.b / det, -m.c / det, m.a / det, (m.c * m.ty - m.d * m.tx) / det, (m.b * m.tx - m.a * m.ty) / det};
}

bool sameAffine(const engine::Affine& p, const engine::Affine& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

bool sameRect(const engine::Rect& p, const engine::Rect& q) {
    return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
}

}  // namespace

MaskCompositor::MaskCompositor(SDL_Renderer* target) : target_(target) {
    // SDL's software renderer clears a texture it makes (a photo's renderer makes all of its own); a
    // graphics card's texture starts with anything in it.
    SDL_RendererInfo info;
    // A failed query counts as not clear, which costs one extra upload for each new texture.
    freshTexturesClear_ = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

MaskCompositor::~MaskCompositor() {
    clear();
}

void MaskCompositor::clear() {
    for (auto& entry : regions_) {
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    }
    regions_.clear();
}

// An empty box adds nothing; its corners must not stretch the result.
MaskCompositor::TexelBox MaskCompositor::unite(const TexelBox& p, const TexelBox& q) {
    if (p.empty()) return q;
    if (q.empty()) return p;
    return {std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
}

// The picture is compared by address and the numbers exactly. Colour and blend mode are left out
// because they apply when the quad is drawn, so a change of tint needs no compositing.
bool MaskCompositor::samePicture(const Region& r, const engine::DrawCommand& c) const {
    return r.picture == c.texture && sameAffine(r.transform, c.transform) &&
           sameAffine(r.maskTransform, c.maskTransform) && sameRect(r.source, c.source) &&
           r.size.width == c.size.width && r.size.height == c.size.height;
}

// Sets dotsSeen to zero, so the loop in draw() composites the whole mask again. When the texture
// cannot be made it stays null, and the next draw() tries again.
void MaskCompositor::reset(Region& r, const engine::DrawCommand& c) {
    const engine::AlphaMask& mask = *c.mask;
    const bool fresh = !r.texture;
    if (fresh) {
        r.texture =
            SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, mask.width, mask.height);
        if (r.texture) SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
    }
    // Compositing fills dot boxes only, while the quad spans the box around them all, so old
    // texels between two dots would show. The zeros are released at once: a 1024 by 1024 mask
    // needs 4 MB of them.
    if (r.texture && !(fresh && freshTexturesClear_)) {
        zeros_.assign(static_cast<std::size_t>(mask.width) * mask.height * 4, 0);
        SDL_UpdateTexture(r.texture, nullptr, zeros_.data(), mask.width * 4);
        zeros_.clear();
        zeros_.shrink_to_fit();
    }
    r.dotsSeen = 0;
    r.lastDotSeen = {};
    r.picture = c.texture;
    r.transform = c.transform;
    r.maskTransform = c.maskTransform;
    r.source = c.source;
    r.size = c.size;
    r.drawn = {};
}

// Writes picture-times-coverage for every mask texel of `box` (rows flipped: the texture's row 0 is the top).
void MaskCompositor::composite(Region& r, const engine::DrawCommand& c, const TexelBox& box) {
    const engine::AlphaMask& mask = *c.mask;
    const engine::Texture& picture = *c.texture;
    // With a mask 100 high, rows 10 to 30 counted from the bottom become 20 texture rows starting
    // at 70.
    const SDL_Rect area{box.x0, mask.height - box.y1, box.x1 - box.x0, box.y1 - box.y0};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(r.texture, &area, &pixels, &pitch) != 0) return;
    // then() applies its argument first: mask texel to canvas, then canvas to the picture's own
    // units.
    const engine::Affine maskToLocal = inverse(c.transform).then(inverse(c.maskTransform));
    const bool hasPicture = picture.width > 0 && picture.height > 0 && c.size.width > 0 && c.size.height > 0 &&
                            picture.rgba.size() >= static_cast<std::size_t>(picture.width) * picture.height * 4;
    const engine::Affine& m = maskToLocal;
    for (int my = box.y1 - 1; my >= box.y0; --my) {
        auto* row = static_cast<std::uint8_t*>(pixels) + static_cast<std::size_t>(box.y1 - 1 - my) * pitch;
        const std::uint8_t* coverages = &mask.coverage[static_cast<std::size_t>(my) * mask.width];
        // The row's share of maskToLocal.apply, once: the sums below are the very ones apply() makes.
        const float y = my + 0.5f, rowX = m.c * y, rowY = m.d * y;
        for (int mx = box.x0; mx < box.x1; ++mx, row += 4) {
            // A locked streaming texture need not hold its earlier pixels, so texels without
            // coverage must be written too.
            std::memset(row, 0, 4);
            const std::uint8_t coverage = coverages[mx];
            if (coverage == 0 || !hasPicture) continue;
            const float x = mx + 0.5f;
            const engine::Vec2 local{m.a * x + rowX + m.tx, m.b * x + rowY + m.ty};
            if (local.x < 0 || local.y < 0 || local.x > c.size.width || local.y > c.size.height) continue;
            const float u = c.source.x + local.x / c.size.width * c.source.width;
            const float v = c.source.y + (c.size.height - local.y) / c.size.height * c.source.height;
            // The far edge passes the test above: a whole picture 64 wide gives u = 64 there,
            // which is clamped to column 63.
            const int tx = std::clamp(static_cast<int>(std::floor(u)), 0, picture.width - 1);
            const int ty = std::clamp(static_cast<int>(std::floor(v)), 0, picture.height - 1);
            const std::uint8_t* texel = &picture.rgba[(static_cast<std::size_t>(ty) * picture.width + tx) * 4];
            row[0] = texel[0];
            row[1] = texel[1];
            row[2] = texel[2];
            // Adding 127 rounds to nearest: alpha 100 at coverage 130 gives 13127 / 255 = 51, not
            // 50. Colour stays unmultiplied, as the blend modes used in draw() scale it by alpha.
            row[3] = static_cast<std::uint8_t>((texel[3] * coverage + 127) / 255);
        }
    }
    SDL_UnlockTexture(r.texture);
    texelsUpdated_ += static_cast<std::size_t>(area.w) * area.h;
}

void MaskCompositor::draw(const engine::DrawCommand& c, const engine::CanvasMapping& mapping, std::uint64_t frame) {
    if (!c.mask || !c.texture || c.mask->width <= 0 || c.mask->height <= 0) return;
    const engine::AlphaMask& mask = *c.mask;
    if (mask.coverage.size() < static_cast<std::size_t>(mask.width) * mask.height) return;
    if (countedFrame_ != frame) {
        usesThisFrame_.clear();
        countedFrame_ = frame;
    }
    // The second draw of a mask in a frame gets use number 1 and its own texture. Draws of one
    // mask should keep their order between frames, or they swap regions and both are reset.
    Region& r = regions_[RegionKey{&mask, usesThisFrame_[&mask]++}];
    r.lastFrame = frame;
    // A mask with fewer dots, or other dots, than we saw is a new stencil at the same address.
    const bool dotsChanged = mask.dotBoxes.size() < r.dotsSeen ||
                             (r.dotsSeen > 0 && !sameRect(mask.dotBoxes[r.dotsSeen - 1], r.lastDotSeen));
    if (!r.texture || dotsChanged || !samePicture(r, c)) reset(r, c);
    if (!r.texture) return;
    // A region met for the first time (a photo's renderer) holds thousands of overlapping dots: they are
    // composited as one box, since a texel's value depends only on the mask as it is now. Later dots
    // go one by one: two fingers far apart would make one box of most of the region.
    const bool catchingUp = r.dotsSeen == 0;
    TexelBox unseen{};
    for (; r.dotsSeen < mask.dotBoxes.size(); ++r.dotsSeen) {
        const engine::Rect& dot = mask.dotBoxes[r.dotsSeen];
        // Under a rotation any corner can be the outermost, so all four are mapped.
        const engine::Vec2 corners[4] = {
            c.maskTransform.apply({dot.minX(), dot.minY()}), c.maskTransform.apply({dot.maxX(), dot.minY()}),
            c.maskTransform.apply({dot.maxX(), dot.maxY()}), c.maskTransform.apply({dot.minX(), dot.maxY()})};
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const engine::Vec2& p : corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // Rounds outward to whole texels with exclusive ends: 3.2 to 5.1 becomes 3 to 6. A dot
        // wholly off the mask ends up empty after the limits.
        TexelBox box{std::max(0, static_cast<int>(std::floor(minX))), std::max(0, static_cast<int>(std::floor(minY))),
                     std::min(mask.width, static_cast<int>(std::ceil(maxX))),
                     std::min(mask.height, static_cast<int>(std::ceil(maxY)))};
        // Recorded even for an empty box, because dotsSeen counts that dot and the next draw()
        // compares against it.
        r.lastDotSeen = dot;
        if (box.empty()) continue;
        if (catchingUp) {
            unseen = unite(unseen, box);
            continue;
        }
        composite(r, c, box);
        r.drawn = unite(r.drawn, box);
    }
    if (!unseen.empty()) {
        composite(r, c, unseen);
        r.drawn = unite(r.drawn, unseen);
    }
    if (r.drawn.empty()) return;
    // Only the part that holds dots is drawn: a bounded area, whatever the number of dots.
    const TexelBox& d = r.drawn;
    // The quad starts at (0, 0) in texels; the shift puts it at the drawn box's corner before the
    // inverse takes it to the canvas.
    const engine::Affine drawnToCanvas =
        inverse(c.maskTransform).then(engine::Affine{1, 0, 0, 1, static_cast<float>(d.x0), static_cast<float>(d.y0)});
    const float w = static_cast<float>(mask.width), h = static_cast<float>(mask.height);
    // Rows flip here as in composite(): rows 10 to 30 of 100 give 0.7 to 0.9.
    const TextureArea area{d.x0 / w, (h - d.y1) / h, d.x1 / w, (h - d.y0) / h};
    drawTexturedQuad(target_, r.texture, drawnToCanvas,
                     {static_cast<float>(d.x1 - d.x0), static_cast<float>(d.y1 - d.y0)}, area, c.color,
                     c.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, mapping);
}

// Run before the frame's draws, this would drop every region last used in an earlier frame and
// force a full rebuild.
void MaskCompositor::sweep(std::uint64_t frame) {
    for (auto it = regions_.begin(); it != regions_.end();) {
        if (it->second.lastFrame != frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = regions_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdl_render
