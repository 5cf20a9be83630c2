// Photos through the engine: the host gets the frame and the area to keep, a photo read back becomes a
// texture, a broken one is one error line, and the textures of photos the host dropped go.
#include <engine/photo.h>
#include <engine/scene.h>
#include <engine/scene_controller.h>
#include <engine/sprite.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"

namespace {

// A host that names each photo it is asked to keep, lists `names`, and reads back `png` for any.
class PhotoHost : public enginetest::FakeHost {
public:
    std::vector<std::string> names;
    std::vector<std::uint8_t> png;
    engine::Rect lastArea{};
    std::size_t lastFrameSize = 0;

    std::string keepPhoto(const engine::PhotoShot& shot) override {
        lastArea = shot.area;
        lastFrameSize = shot.frame.size();
        names.push_back("pizza-" + std::to_string(names.size() + 1));
        return names.back();
    }
    std::vector<std::string> photoNames() override { return names; }
    bool readPhoto(const std::string&, std::vector<std::uint8_t>& bytes, std::string&) override {
        bytes = png;
        return true;
    }
};

// The smallest PNG there is: one opaque white pixel.
const std::vector<std::uint8_t> kOnePixel = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xff, 0xff, 0xff, 0x3f, 0x00, 0x05, 0xfe, 0x02, 0xfe,
    0xa7, 0x35, 0x81, 0x84, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

struct Photos : ::testing::Test {
    PhotoHost host;
    engine::Engine engine{{host, host, host}};
};

TEST_F(Photos, TheHostGetsTheSubjectsFrameAndTheArea) {
    host.files["dot.png"] = kOnePixel;
    auto view = std::make_unique<engine::View>("photos");
    view->setDesignResolution({768, 1024});
    engine.scenes().setView(std::move(view));
    auto scene = engine::Scene::create();
    auto dot = engine::Sprite::create("dot.png");
    dot->setPosition({100, 100});
    scene->addChild(std::move(dot), 0);
    EXPECT_EQ(engine::takePhoto(*scene, {10, 20, 30, 40}), "pizza-1");
    EXPECT_EQ(host.lastFrameSize, 1u) << "the dot, drawn as it stands";
    EXPECT_EQ(host.lastArea.y, 20);
    EXPECT_EQ(host.lastArea.height, 40);
}

TEST_F(Photos, APhotoReadBackIsATextureAndABrokenOneIsOneErrorLine) {
    host.names = {"pizza-1", "pizza-2"};
    host.png = kOnePixel;
    EXPECT_EQ(engine::loadPhoto("pizza-1"), "photo:pizza-1");
    const engine::Texture* texture = engine.textures().get("photo:pizza-1");
    EXPECT_EQ(texture->width, 1);
    EXPECT_FALSE(texture->placeholder);
    host.png = {'n', 'o'};
    EXPECT_EQ(engine::loadPhoto("pizza-2"), "");
    EXPECT_EQ(host.calls, std::vector<std::string>{"error cannot show photo \"pizza-2\": not a PNG file"});
}

TEST_F(Photos, TheTexturesOfDroppedPhotosGoAndTheirIdsAreHandedOn) {
    host.names = {"pizza-1", "pizza-2"};
    host.png = kOnePixel;
    engine::loadPhoto("pizza-1");
    engine::loadPhoto("pizza-2");
    const std::uint64_t first = engine.textures().get("photo:pizza-1")->id;
    host.names = {"pizza-2", "pizza-3"};
    engine::forgetDroppedPhotos();
    EXPECT_FALSE(engine.textures().contains("photo:pizza-1"));
    EXPECT_TRUE(engine.textures().contains("photo:pizza-2"));
    EXPECT_EQ(engine.textures().takeForgotten(), std::vector<std::uint64_t>{first});
    EXPECT_TRUE(engine.textures().takeForgotten().empty()) << "each id is handed on once";
}

}  // namespace
