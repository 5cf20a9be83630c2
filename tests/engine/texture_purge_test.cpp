#include <engine/scene.h>
#include <engine/sprite.h>
#include <engine/texture_cache.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resource_fake_host.h"

namespace {

using engine::Scene;
using engine::Sprite;

// A memory warning frees only the pictures of nodes already gone; whatever the running or the pending
// scene holds, shown or hidden, stays where its nodes point.
TEST(TexturePurge, FreesOnlyPicturesNoSceneHoldsAndLoadsThemAgainOnDemand) {
    resource_test::World world;
    engine::SceneController& scenes = world.engine.scenes();
    scenes.runWithScene(Scene::create());
    Scene& running = *scenes.runningScene();
    Sprite* shown = running.addChild(Sprite::create("wide_6x4.png"));
    Sprite* hidden = running.addChild(Sprite::create("tall_3x5.png"));
    hidden->setVisible(false);
    Sprite* left = running.addChild(Sprite::create("dot_8x8.png"));
    const std::uint64_t leftId = left->texture()->id;
    left->removeFromParent();
    auto next = Scene::create();
    const Sprite* waiting = next->addChild(Sprite::create("Back_Button.png"));
    scenes.replaceScene(std::move(next));
    const engine::Texture* held[] = {shown->texture(), hidden->texture(), waiting->texture()};
    ASSERT_EQ(world.engine.textures().count(), 4u);

    EXPECT_EQ(world.engine.purgeUnusedTextures(), 1u);
    EXPECT_FALSE(world.engine.textures().contains("dot_8x8.png"));
    for (const char* file : {"wide_6x4.png", "tall_3x5.png", "Back_Button.png"}) {
        EXPECT_TRUE(world.engine.textures().contains(file)) << file;
    }
    EXPECT_EQ(world.engine.textures().get("wide_6x4.png"), held[0]);
    EXPECT_EQ(world.engine.textures().get("tall_3x5.png"), held[1]);
    EXPECT_EQ(world.engine.textures().get("Back_Button.png"), held[2]);

    // Asked for again, the freed picture is read and decoded anew, under an id the host has not uploaded.
    const engine::Texture* reloaded = world.engine.textures().get("dot_8x8.png");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->width, 8);
    EXPECT_FALSE(reloaded->placeholder);
    EXPECT_NE(reloaded->id, leftId);
    EXPECT_TRUE(world.host.errors().empty());
}

// A picture of `width` x `height` as its size counts against the budget (its texels do not matter here).
engine::Texture sized(int width, int height) {
    engine::Texture texture;
    texture.width = width;
    texture.height = height;
    return texture;
}

// Pictures past the budget are refused, each with its line; what goes from the cache makes room again.
TEST(TextureBudget, APictureThatWouldPassItIsRefusedAndWhatGoesMakesRoom) {
    resource_test::World world;
    engine::TextureCache& cache = world.engine.textures();
    const int half = static_cast<int>(engine::kTextureBudget / 2 / 4 / 4096);
    ASSERT_NE(cache.adopt("photo:a", sized(4096, half)), nullptr);
    ASSERT_NE(cache.adopt("photo:b", sized(4096, half)), nullptr) << "the budget itself fits";
    EXPECT_EQ(cache.adopt("photo:c", sized(1, 1)), nullptr);
    const engine::Texture* refused = cache.get("dot_8x8.png");
    EXPECT_TRUE(refused->placeholder);
    EXPECT_EQ(world.host.errors(),
              std::vector<std::string>{"cannot load image \"dot_8x8.png\": " + engine::overTextureBudget()});

    cache.forgetExcept("photo:", {"photo:a"});
    EXPECT_LT(cache.bytesHeld(), engine::kTextureBudget / 2 + (1u << 20));
    const engine::Texture* shown = cache.get("wide_6x4.png");
    EXPECT_FALSE(shown->placeholder);
    EXPECT_NE(cache.adopt("photo:c", sized(1, 1)), nullptr);
    EXPECT_EQ(world.host.errors().size(), 1u);
}

}  // namespace
