// Flattens the scene graph into draw commands. Called every frame, so it walks the tree once,
// composes transforms on the way down, and allocates nothing but the output's growth.

#include <engine/clipping.h>
#include <engine/draw_list.h>
#include <engine/label.h>
#include <engine/node.h>
#include <engine/particles.h>
#include <engine/progress_bar.h>
#include <engine/sprite.h>
#include <engine/texture_cache.h>
#include <engine/trig.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Commands start as a copy of this one and are then filled: growing the list by a fresh default
// cleared each with a slow string store, and a command built on the stack was read back before its
// narrow stores had landed.
const DrawCommand kBlankCommand{};

// True when the upright quad 0..size under `t` spans the whole canvas and its picture is opaque.
bool coversOpaquely(const Affine& t, Size size, const Texture* texture, Size canvas) {
    if (t.b != 0.0f || t.c != 0.0f) return false;
    const float x0 = t.tx, x1 = t.tx + t.a * size.width;
    const float y0 = t.ty, y1 = t.ty + t.d * size.height;
    const bool spans = std::min(x0, x1) <= 0.0f && std::max(x0, x1) >= canvas.width && std::min(y0, y1) <= 0.0f &&
                       std::max(y0, y1) >= canvas.height;
    // Most quads fail on their extent, without reading their texture.
    return spans && texture != nullptr && texture->opaque;
}

struct Walk {
    Size canvas;
    DrawList& out;
    // The last command so far that covers the whole canvas: nothing before it can show.
    std::size_t lastCover = 0;

    // True when the quad 0..size under `world` covers some area of the canvas. Each corner's offset
    // from the origin is a sum of the two edge vectors, so the box comes without visiting corners.
    bool onCanvas(const Affine& world, Size size) const {
        const float ax = world.a * size.width, ay = world.b * size.width;
        const float cx = world.c * size.height, cy = world.d * size.height;
        const float minX = world.tx + std::min(0.0f, ax) + std::min(0.0f, cx);
        const float maxX = world.tx + std::max(0.0f, ax) + std::max(0.0f, cx);
        const float minY = world.ty + std::min(0.0f, ay) + std::min(0.0f, cy);
        const float maxY = world.ty + std::max(0.0f, ay) + std::max(0.0f, cy);
        return maxX > minX && maxY > minY && maxX > 0.0f && minX < canvas.width && maxY > 0.0f && minY < canvas.height;
    }

    // A textured quad of the node's content, masked when inside a clipping region.
    void image(const Affine& world, Size size, const Texture* texture, Rect source, std::uint8_t opacity,
               const Affine* mask, const DotCanvas* stencil) {
        if (size.width <= 0.0f || size.height <= 0.0f || !onCanvas(world, size)) return;
        DrawCommand& c = out.emplace_back(kBlankCommand);
        c.transform = world;
        c.size = size;
        c.texture = texture;
        c.source = source;
        c.color.a = opacity;
        if (stencil != nullptr) {
            c.kind = DrawKind::MaskedImage;
            c.mask = &stencil->mask();
            c.maskTransform = *mask;
        } else if (opacity == 255 && std::fabs(world.a) * size.width >= canvas.width &&
                   coversOpaquely(world, size, texture, canvas)) {
            // Tested on the inputs, not on the command: reading its fields back just after writing them
            // stalls until the stores have landed.
            lastCover = out.size() - 1;
        }
    }

    void particles(const Affine& world, const ParticleEmitter& emitter) {
        const Texture* texture = emitter.texture();
        if (texture == nullptr || texture->width <= 0 || texture->height <= 0) return;
        const Size quad{static_cast<float>(texture->width), static_cast<float>(texture->height)};
        const Rect source{0.0f, 0.0f, quad.width, quad.height};
        const BlendMode blend = emitter.additive() ? BlendMode::Additive : BlendMode::Alpha;
        const float opacity = static_cast<float>(emitter.opacity());
        for (const Particle& p : emitter.particles()) {
            if (p.size <= 0.0f || p.color[3] <= 0.0f) continue;
            // Centred on the particle, `size` units wide, turned clockwise by its rotation.
            const float s = p.size / quad.width;
            const float radians = p.rotation * kPi / 180.0f;
            const float cs = engine::cos(radians) * s, sn = engine::sin(radians) * s;
            const Affine local{cs, -sn, sn, cs, p.position.x, p.position.y};
            const Affine centred = local.then(Affine{1, 0, 0, 1, -quad.width / 2, -quad.height / 2});
            const Affine transform = world.then(centred);
            if (!onCanvas(transform, quad)) continue;
            DrawCommand& c = out.emplace_back(kBlankCommand);
            c.transform = transform;
            c.size = quad;
            c.texture = texture;
            c.source = source;
            c.blend = blend;
            c.color = {static_cast<std::uint8_t>(std::lround(p.color[0] * 255.0f)),
                       static_cast<std::uint8_t>(std::lround(p.color[1] * 255.0f)),
                       static_cast<std::uint8_t>(std::lround(p.color[2] * 255.0f)),
                       static_cast<std::uint8_t>(std::lround(p.color[3] * opacity))};
        }
    }

    // The node's own commands; zero-size containers (layers, emitters, regions) have none of their own
    // except particles.
    void own(const Node& node, const Affine& world, const Affine* mask, const DotCanvas* stencil) {
        const Size size = node.contentSize();
        const DrawRole role = node.drawRole();
        if (role == DrawRole::Particles) {
            particles(world, static_cast<const ParticleEmitter&>(node));
            return;
        }
        if (size.width <= 0.0f || size.height <= 0.0f) return;
        switch (role) {
            case DrawRole::Image: {
                const auto& sprite = static_cast<const Sprite&>(node);
                image(world, size, sprite.texture(), sprite.textureRect(), node.opacity(), mask, stencil);
                break;
            }
            case DrawRole::Bar: {
                const auto& bar = static_cast<const ProgressBar&>(node);
                const float part = bar.percentage() / 100.0f;
                const Texture* t = bar.texture();
                const Rect source{0.0f, 0.0f, static_cast<float>(t->width) * part, static_cast<float>(t->height)};
                image(world, {size.width * part, size.height}, t, source, node.opacity(), mask, stencil);
                break;
            }
            case DrawRole::Text: {
                if (!onCanvas(world, size)) return;
                const auto& label = static_cast<const Label&>(node);
                DrawCommand& c = out.emplace_back(kBlankCommand);
                c.kind = DrawKind::Text;
                c.transform = world;
                c.size = size;
                c.label = &label;
                c.color = label.color();
                c.color.a = static_cast<std::uint8_t>(label.color().a * node.opacity() / 255);
                break;
            }
            default:
                break;
        }
    }

    static bool isIdentity(const Affine& t) {
        return t.a == 1.0f && t.b == 0.0f && t.c == 0.0f && t.d == 1.0f && t.tx == 0.0f && t.ty == 0.0f;
    }

    // `parentWorld` is null when it is the identity, as for the children of a scene or a layer at
    // the origin: most nodes of a screen then skip composing transforms.
    void visit(const Node& node, const Affine* parentWorld, const Affine* mask, const DotCanvas* stencil) {
        if (node.drawsNothing()) return;
        const bool leaf = node.childCount() == 0;
        const Affine world = parentWorld != nullptr ? parentWorld->then(node.localTransform()) : node.localTransform();
        if (node.opacity() > 0) own(node, world, mask, stencil);
        if (!leaf) visitChildren(node, world, mask, stencil);
    }

    // Kept apart from visit so that a leaf, most nodes, pays nothing for what a parent needs.
    void visitChildren(const Node& node, const Affine& world, const Affine* mask, const DotCanvas* stencil) {
        const Affine* childrenParent = isIdentity(world) ? nullptr : &world;
        Affine childMask;
        if (node.drawRole() == DrawRole::Clip) {
            stencil = static_cast<const ClippingRegion&>(node).stencil();
            // Nothing shows through a stencil without dots.
            if (stencil == nullptr || stencil->dotCount() == 0) return;
            childMask = world.then(stencil->localTransform()).inverted();
            mask = &childMask;
        }
        for (const Node* child : node.drawnChildren()) visit(*child, childrenParent, mask, stencil);
    }
};

}  // namespace

Affine alignedText(const DrawCommand& text, float drawnWidth) {
    float offsetX = 0.0f;
    if (text.label) {
        switch (text.label->hAlign()) {
            case HAlign::Left:
                break;
            case HAlign::Center:
                offsetX = (text.size.width - drawnWidth) * 0.5f;
                break;
            case HAlign::Right:
                offsetX = text.size.width - drawnWidth;
                break;
        }
    }
    return text.transform.then(Affine{1, 0, 0, 1, offsetX, 0});
}

bool coversCanvas(const DrawCommand& c, Size canvas) {
    return c.kind == DrawKind::Image && c.color.a == 255 && c.blend == BlendMode::Alpha &&
           coversOpaquely(c.transform, c.size, c.texture, canvas);
}

void buildDrawList(const Node& root, Size canvas, DrawList& out) {
    out.clear();
    Walk walk{canvas, out};
    walk.visit(root, nullptr, nullptr, nullptr);
    if (walk.lastCover > 0) out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(walk.lastCover));
}

}  // namespace engine
