/*
 * Builds small node trees on a fake host, flattens each into a draw list and checks which commands
 * come out, in what order, and with what transform, colour and mask. A test changes the tree
 * through the nodes' setters, build() walks it from the root, and the commands are read back, with
 * sprites recognised by their texture pointers. The world is declared ahead of the nodes
 * throughout, so it is constructed first and destroyed last.
 */
#include <engine/clipping.h>
#include <engine/draw_list.h>
#include <engine/label.h>
#include <engine/node.h>
#include <engine/particles.h>
#include <engine/progress_bar.h>
#include <engine/sprite.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "resource_fake_host.h"

namespace {

using engine::DrawKind;
using engine::DrawList;
using engine::Node;
using engine::Sprite;

// The off-canvas cases are worked out against these edges: x from 0 to 768, y from 0 at the bottom
// to 1024 at the top.
constexpr engine::Size kCanvas{768.0f, 1024.0f};

// Starts from an empty list on each call, so two builds of one tree can differ only through the
// state of the nodes.
DrawList build(const Node& root) {
    DrawList list;
    buildDrawList(root, kCanvas, list);
    return list;
}

// A 60x40 sprite (the 6x4 fixture scaled by 10) centred at (100, 100), under a plain parent, with a
// 30x50 child centred on it.
struct Scene {
    // Members are initialised in this order and destroyed in reverse: the engine exists before the
    // first node is made, and root takes its whole subtree down while the engine is still there.
    // The raw pointers below only observe nodes that root owns.
    resource_test::World world;
    Node root;
    Node* parent = root.addChild(std::make_unique<Node>());
    Sprite* sprite = parent->addChild(Sprite::create("wide_6x4.png"));
    Sprite* child = sprite->addChild(Sprite::create("tall_3x5.png"));

    // The child's position is in the sprite's unscaled units, measured from its lower left corner.
    // That corner is at (100 - 3 * 10, 100 - 2 * 10) = (70, 80), so (3, 2) lands on (70 + 30, 80 +
    // 20) = (100, 100), the sprite's centre. The child then spans x 85 to 115 and y 75 to 125.
    Scene() {
        sprite->setPosition({100.0f, 100.0f});
        sprite->setScale(10.0f);
        child->setPosition({3.0f, 2.0f});
    }

    // Matches by texture, which works because the sprite and its child show different files. A
    // second node with the same picture would make the answer ambiguous.
    bool draws(const Sprite* s) {
        for (const auto& c : build(root)) {
            if (c.texture == s->texture()) return true;
        }
        return false;
    }
};

// Sprite and child are checked separately because the reasons for skipping differ in reach:
// visibility and scale pass down to the child, while opacity, content size and being off the
// canvas are judged for each node by itself.
TEST(DrawList, SkipsWhatCannotBeSeen) {
    const struct {
        const char* what;
        std::function<void(Scene&)> change;
        bool sprite, child;
    } cases[] = {
        {"both shown", [](Scene&) {}, true, true},
        {"hidden hides the subtree", [](Scene& s) { s.sprite->setVisible(false); }, false, false},
        {"hidden parent", [](Scene& s) { s.parent->setVisible(false); }, false, false},
        {"transparent node, child still drawn", [](Scene& s) { s.sprite->setOpacity(0); }, false, true},
        {"faint but not transparent", [](Scene& s) { s.sprite->setOpacity(1); }, true, true},
        {"zero width",
         [](Scene& s) {
             // Only the content size becomes zero; the scale stays 10, so the child keeps its area
             // and is still drawn. A zero scale, as in the next cases, flattens the child as well.
             s.sprite->setContentSize({0.0f, 4.0f});
         },
         false, true},
        {"zero scale shrinks the child too", [](Scene& s) { s.sprite->setScale(0.0f); }, false, false},
        {"flattened vertically", [](Scene& s) { s.sprite->setScaleY(0.0f); }, false, false},
        {"parked off the canvas",
         [](Scene& s) {
             s.sprite->setPosition({2000.0f, 2000.0f});
         },
         false, false},
        {"below the canvas",
         [](Scene& s) {
             // The sprite spans y -46 to -6 and the taller child -51 to -1, so both end just under
             // the bottom edge.
             s.sprite->setPosition({100.0f, -26.0f});
         },
         false, false},
        {"partly over the left edge",
         [](Scene& s) {
             // The sprite spans x -50 to 10 and still shows a strip, but the narrower child spans
             // -35 to -5 and is dropped although its parent is drawn.
             s.sprite->setPosition({-20.0f, 100.0f});
         },
         true, false},
        {"touching the right edge only",
         [](Scene& s) {
             // The sprite's left edge is at 798 - 30 = 768, exactly the canvas's right edge.
             // Sharing an edge without any overlap counts as unseen.
             s.sprite->setPosition({798.0f, 500.0f});
         },
         false, false},
    };
    for (const auto& c : cases) {
        // A fresh scene for each case keeps one change from leaking into the next.
        Scene scene;
        c.change(scene);
        EXPECT_EQ(scene.draws(scene.sprite), c.sprite) << c.what;
        EXPECT_EQ(scene.draws(scene.child), c.child) << c.what;
    }
}

// Each parent keeps the list of its children that may draw; every change that makes a node appear,
// vanish or move in the order must reach that list before the next frame. Nodes added here show a dot.
TEST(DrawList, ChangesAfterAFrameShowInTheNext) {
    const struct {
        const char* what;
        std::function<void(Scene&)> before, after;
        std::vector<std::string> drawn;
    } cases[] = {
        {"a transparent leaf made opaque",
         [](Scene& s) { s.child->setOpacity(0); },
         [](Scene& s) { s.child->setOpacity(255); },
         {"sprite", "child"}},
        {"a leaf made transparent", [](Scene&) {}, [](Scene& s) { s.child->setOpacity(0); }, {"sprite"}},
        {"a hidden node shown",
         [](Scene& s) { s.sprite->setVisible(false); },
         [](Scene& s) { s.sprite->setVisible(true); },
         {"sprite", "child"}},
        {"a transparent leaf that gains a child",
         [](Scene& s) {
             // With both sprites transparent the first frame draws nothing. The child is then a
             // leaf with nothing to show, and gaining the dot must bring it back into its parent's
             // list even though its own opacity stays 0.
             s.child->setOpacity(0);
             s.sprite->setOpacity(0);
         },
         [](Scene& s) { s.child->addChild(Sprite::create("dot_8x8.png")); },
         {"dot"}},
        {"one of two children removed",
         [](Scene& s) { s.sprite->addChild(Sprite::create("dot_8x8.png")); },
         [](Scene& s) { s.child->removeFromParent(); },
         {"sprite", "dot"}},
        {"a node that loses its last child",
         [](Scene& s) { s.sprite->setOpacity(0); },
         [](Scene& s) { s.child->removeFromParent(); },
         {}},
        {"a node raised above a later sibling",
         [](Scene& s) {
             // The dot is added after the sprite, so at first it is drawn last. Raising the sprite
             // to z-order 1 moves its whole subtree behind the dot in the list, child included.
             s.parent->addChild(Sprite::create("dot_8x8.png"))->setPosition({100.0f, 100.0f});
         },
         [](Scene& s) { s.sprite->setZOrder(1); },
         {"dot", "sprite", "child"}},
    };
    for (const auto& c : cases) {
        Scene scene;
        // Taken before the case runs: two cases remove the child and the frame below destroys it,
        // after which scene.child must not be followed. The saved pointers are only compared.
        const engine::Texture* spriteTexture = scene.sprite->texture();
        const engine::Texture* childTexture = scene.child->texture();
        c.before(scene);
        // The result is dropped on purpose. This first build lets the parents settle their lists,
        // so that the change afterwards has something to make out of date.
        build(scene.root);
        c.after(scene);
        scene.world.engine.frame(1.0 / 60.0);  // removed nodes die here
        std::vector<std::string> drawn;
        for (const auto& command : build(scene.root)) {
            drawn.push_back(command.texture == spriteTexture  ? "sprite"
                            : command.texture == childTexture ? "child"
                                                              : "dot");
        }
        EXPECT_EQ(drawn, c.drawn) << c.what;
    }
}

// The sprite added first has the highest z-order and must come out last. The expected order is
// first, inner, second, top: a child directly follows its parent, ahead of the parent's next
// sibling.
TEST(DrawList, DrawsByZOrderThenAdditionDepthFirst) {
    resource_test::World world;
    Node root;
    auto* top = root.addChild(Sprite::create("wide_6x4.png"), 1);
    auto* first = root.addChild(Sprite::create("wide_6x4.png"), 0);
    auto* second = root.addChild(Sprite::create("tall_3x5.png"), 0);
    auto* inner = first->addChild(Sprite::create("tall_3x5.png"));
    for (Node* n : std::initializer_list<Node*>{top, first, second, inner}) n->setPosition({50.0f, 50.0f});
    const DrawList list = build(root);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].texture, first->texture());
    EXPECT_EQ(list[1].texture, inner->texture());
    EXPECT_EQ(list[2].texture, second->texture());
    EXPECT_EQ(list[3].texture, top->texture());
}

TEST(DrawList, SpriteQuadCarriesItsTransformTextureRectAndOwnOpacity) {
    Scene scene;
    scene.parent->setOpacity(100);
    scene.child->setVisible(false);
    // The new picture is 8x8, yet the size and source width expected below are still 6: changing
    // the image keeps the sprite's rectangle.
    scene.sprite->setImage("dot_8x8.png");
    const DrawList list = build(scene.root);
    ASSERT_EQ(list.size(), 1u);
    const engine::DrawCommand& c = list[0];
    EXPECT_EQ(c.kind, DrawKind::Image);
    EXPECT_EQ(c.texture, scene.sprite->texture());
    EXPECT_FLOAT_EQ(c.size.width, 6.0f);
    EXPECT_FLOAT_EQ(c.source.width, 6.0f);
    EXPECT_EQ(c.color.a, 255);  // the parent's opacity does not cascade
    // The quad's corners are given in its own units, so the transform carries the scale: 100 - 3 *
    // 10 = 70 and 100 + 3 * 10 = 130 across, 80 and 120 upwards.
    const engine::Vec2 low = c.transform.apply({0.0f, 0.0f}), high = c.transform.apply({6.0f, 4.0f});
    EXPECT_FLOAT_EQ(low.x, 70.0f);
    EXPECT_FLOAT_EQ(low.y, 80.0f);
    EXPECT_FLOAT_EQ(high.x, 130.0f);
    EXPECT_FLOAT_EQ(high.y, 120.0f);
}

// The width is the picture's 6 units times the percentage, held at 100: 50 gives 3 and 250 still
// gives 6. At 0 there is no command at all, hence the skip before list[0] is read.
TEST(DrawList, ProgressBarDrawsOnlyItsFilledLeftPart) {
    resource_test::World world;
    Node root;
    auto* bar = root.addChild(engine::ProgressBar::create("wide_6x4.png"));
    bar->setPosition({300.0f, 300.0f});
    const struct {
        float percent;
        std::size_t commands;
        float width;
    } cases[] = {{0.0f, 0, 0.0f}, {50.0f, 1, 3.0f}, {100.0f, 1, 6.0f}, {250.0f, 1, 6.0f}};
    for (const auto& c : cases) {
        bar->setPercentage(c.percent);
        const DrawList list = build(root);
        ASSERT_EQ(list.size(), c.commands) << c.percent;
        if (c.commands == 0) continue;
        EXPECT_FLOAT_EQ(list[0].size.width, c.width);
        EXPECT_FLOAT_EQ(list[0].source.width, c.width);
        EXPECT_FLOAT_EQ(list[0].source.x, 0.0f);
        EXPECT_FLOAT_EQ(list[0].transform.apply({0.0f, 0.0f}).x, 297.0f);  // left edge stays put
    }
}

TEST(DrawList, LabelBecomesATextCommand) {
    resource_test::World world;
    Node root;
    auto* label = root.addChild(engine::Label::create("Play", "Verdana", 30.0f));
    label->setPosition({384.0f, 512.0f});
    label->setColor({10, 20, 30, 255});
    label->setOpacity(128);
    const DrawList list = build(root);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, DrawKind::Text);
    // The command points at the label node itself, so a list must not be used after its label is
    // gone.
    EXPECT_EQ(list[0].label, label);
    EXPECT_FLOAT_EQ(list[0].size.width, label->contentSize().width);
    EXPECT_EQ(list[0].color.r, 10);
    EXPECT_EQ(list[0].color.a, 128);
}

TEST(DrawList, SpritesInAClippingRegionAreMaskedByItsStencil) {
    resource_test::World world;
    Node root;
    auto* region = root.addChild(engine::ClippingRegion::create(engine::DotCanvas::create({768, 1024})));
    region->setPosition({10.0f, 20.0f});
    region->setContentSize({200.0f, 100.0f});  // a size must not shift the stencil or the content
    auto* sauce = region->addChild(Sprite::create("wide_6x4.png"));
    sauce->setPosition({100.0f, 200.0f});
    EXPECT_TRUE(build(root).empty()) << "nothing shows through a stencil without dots";

    // The dot is in the stencil's coordinates, which match the region's own, so it lies right
    // under the sprite at (100, 200).
    region->stencil()->drawDot({100.0f, 200.0f}, 30.0f, {255, 255, 255, 255});
    const DrawList list = build(root);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, DrawKind::MaskedImage);
    // The command refers to the stencil's own mask by address, so the stencil has to outlive the
    // list.
    EXPECT_EQ(list[0].mask, &region->stencil()->mask());
    // maskTransform leads from canvas points back to mask texels. The region sits at (10, 20), so
    // canvas point (110, 220) is texel (100, 200).
    const engine::Vec2 texel = list[0].maskTransform.apply({110.0f, 220.0f});
    EXPECT_FLOAT_EQ(texel.x, 100.0f);
    EXPECT_FLOAT_EQ(texel.y, 200.0f);
    EXPECT_FLOAT_EQ(list[0].transform.apply({3.0f, 2.0f}).x, 110.0f);  // the sprite's centre
}

TEST(DrawList, ParticlesBecomeQuadsWithTheEmittersBlend) {
    resource_test::World world;
    Node root;
    auto* emitter = root.addChild(engine::ParticleEmitter::create("burst.plist"));
    emitter->setPosition({384.0f, 300.0f});
    // Gives the emitter time to release particles; without any, the loop below would check
    // nothing.
    for (int i = 0; i < 10; ++i) world.engine.frame(1.0 / 60.0);
    ASSERT_FALSE(emitter->particles().empty());
    const DrawList list = build(root);
    ASSERT_EQ(list.size(), emitter->particles().size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Particle& p = emitter->particles()[i];
        EXPECT_EQ(list[i].blend, engine::BlendMode::Additive);
        EXPECT_EQ(list[i].texture, emitter->texture());
        const engine::Vec2 centre = list[i].transform.apply({4.0f, 4.0f});
        EXPECT_NEAR(centre.x, 384.0f + p.position.x, 1e-3f);
        EXPECT_NEAR(centre.y, 300.0f + p.position.y, 1e-3f);
        const engine::Vec2 corner = list[i].transform.apply({0.0f, 0.0f});
        // The distance from centre to corner is the same however the quad is turned. For a square
        // of side p.size it is half the diagonal, size * 0.7071: a side of 10 gives 7.071.
        const float halfDiagonal = std::hypot(corner.x - centre.x, corner.y - centre.y);
        EXPECT_NEAR(halfDiagonal, p.size * 0.70710678f, 1e-3f);
    }
}

// A screen under a later full-canvas picture is hidden by it, but only when that picture really covers
// the canvas: an opaque file, upright, at full opacity, over every point.
TEST(DrawList, StartsAtTheLastOpaquePictureThatCoversTheCanvas) {
    const struct {
        const char* what;
        const char* cover;
        std::function<void(Sprite&)> change;
        bool hides;
    } cases[] = {
        {"an opaque background", "play_screen_Bg.png", [](Sprite&) {}, true},
        {"the same, grown past the canvas", "play_screen_Bg.png", [](Sprite& s) { s.setScale(1.5f); }, true},
        {"mirrored", "play_screen_Bg.png", [](Sprite& s) { s.setScaleX(-1.0f); }, true},
        {"slightly see-through", "play_screen_Bg.png", [](Sprite& s) { s.setOpacity(254); }, false},
        {"turned a little", "play_screen_Bg.png", [](Sprite& s) { s.setRotation(1.0f); }, false},
        {"a unit short of the top", "play_screen_Bg.png",
         [](Sprite& s) {
             // Lowering the centre from 512 to 511 leaves the strip from y 1023 to 1024 uncovered,
             // where the nodes underneath would show.
             s.setPosition({384.0f, 511.0f});
         },
         false},
        {"a picture with soft edges", "Onion.png", [](Sprite& s) { s.setScale(12.0f); }, false},
    };
    for (const auto& c : cases) {
        resource_test::World world;
        Node root;
        // The sprite to be hidden sits one level down, so skipping has to reach into an earlier
        // subtree and not only past the cover's siblings.
        Node* below = root.addChild(std::make_unique<Node>());
        Sprite* hidden = below->addChild(Sprite::create("wide_6x4.png"));
        hidden->setPosition({100.0f, 100.0f});
        Sprite* cover = root.addChild(Sprite::create(c.cover));
        // Set before the case's change, which may move the cover again.
        cover->setPosition({384.0f, 512.0f});
        c.change(*cover);
        Sprite* above = root.addChild(Sprite::create("tall_3x5.png"));
        above->setPosition({100.0f, 100.0f});
        std::vector<const engine::Texture*> drawn;
        for (const auto& command : build(root)) drawn.push_back(command.texture);
        const std::vector<const engine::Texture*> expected =
            c.hides ? std::vector<const engine::Texture*>{cover->texture(), above->texture()}
                    : std::vector<const engine::Texture*>{hidden->texture(), cover->texture(), above->texture()};
        EXPECT_EQ(drawn, expected) << c.what;
    }
}

}  // namespace
