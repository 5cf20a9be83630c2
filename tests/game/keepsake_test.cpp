// The keepsake and the pizza wall: the finale keeps exactly one photo of the pizza, the wall shows
// the last 24 newest first, a tap enlarges one, Home goes back, and an empty wall is a picture.
#include <engine/photo.h>

#include <cmath>
#include <string>
#include <vector>

#include "front_fixture.h"
#include "hosts/files/photo_album.h"
#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Main_Screen.h"
#include "screens/Pizza_Wall.h"
#include "tests/game/assembly_fixture.h"

namespace {

using Assembly = Add_Sauce_4_play_area;

// Each keepsake test runs the station to the serving table with serve() and then taps next_button
// itself, because that tap takes the photo. The result can be checked in three places: the host's
// trace, the host's stored photos and the nodes under serving.keepsake.
class Keepsake : public AssemblyTest {
protected:
    // Plays the station to the serving table.
    void serve() { reachStage(Stage::Serving); }
};

TEST_F(Keepsake, TheFinaleKeepsExactlyOnePhotoWhichFliesToTheCorner) {
    serve();
    host.wait(10.5);  // the ad overlay has gone
    // Everything counted from here on belongs to the finale. The trace is not cleared again in
    // this test, so the last check can still prove that going Home added no second photo.
    host.clearTrace();
    tapOn(screen()->next_button);
    Assembly* a = screen();
    ASSERT_EQ(a->stage, Assembly::Stage::Finale);
    EXPECT_EQ(host.traceTexts("photo"), std::vector<std::string>{"pizza-000001"});
    EXPECT_EQ(host.photoNames(), std::vector<std::string>{"pizza-000001"});
    EXPECT_EQ(count("sound", "Camera_Shutter.mp3"), 1);
    EXPECT_TRUE(host.traceTexts("error").empty());

    // This refers into the station's own screen, so it is read only until the Home tap; after that
    // the test asks the host for the new screen instead.
    const assembly::Keepsake& keepsake = a->serving.keepsake;
    ASSERT_NE(keepsake.flash, nullptr);
    EXPECT_EQ(keepsake.flash->boundingBox().width, 768);
    ASSERT_NE(keepsake.keepsake_photo, nullptr);
    // The cast is unchecked: the photo must stay the frame's first child in sorted order, and must
    // stay a sprite. Another node sorted in front of it would be read as the photo.
    const auto* photo = static_cast<const engine::Sprite*>(keepsake.keepsake_photo->sortedChildren().front());
    EXPECT_EQ(photo->imageName(), "photo:pizza-000001");
    EXPECT_EQ(photo->contentSize().width, 360) << "the photo is the pizza's square, one pixel a unit";

    // By now both the flash's fade and the photo's flight must be over, since the checks below are
    // for resting values: opacity 0, the corner position and three tenths of full size.
    host.wait(1.3);
    EXPECT_EQ(keepsake.flash->opacity(), 0);
    EXPECT_NEAR(keepsake.keepsake_photo->position().x, 96, 0.01);
    EXPECT_NEAR(keepsake.keepsake_photo->position().y, 928, 0.01);
    EXPECT_FLOAT_EQ(keepsake.keepsake_photo->scaleX(), 0.3f);

    host.wait(1.0);
    tapOn(a->home_button);
    host.advanceFrames(1);
    ASSERT_NE(host.screen<Main_Screen>(), nullptr);
    EXPECT_EQ(host.traceTexts("photo").size(), 1u) << "Home takes no second photo";
}

TEST_F(Keepsake, TheAdOverlayStaysOutOfThePhotoAndComesBack) {
    serve();
    // Unlike the other finale tests there is no 10.5 s wait here, as the overlay has to be up when
    // the photo is taken.
    tapOn(screen()->next_button);  // at once, while the overlay still covers the table
    Assembly* a = screen();
    ASSERT_EQ(a->stage, Assembly::Stage::Finale);
    ASSERT_NE(a->serving.ad_overlay, nullptr);
    EXPECT_TRUE(a->serving.ad_overlay->visible());
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(host.readPhoto("pizza-000001", png, error)) << error;
    engine::Texture photo;
    ASSERT_TRUE(engine::decodePng(png, photo, error)) << error;
    // The overlay's dark veil would make the middle of the photo dark; the pizza is bright.
    const std::size_t middle = (static_cast<std::size_t>(photo.height / 2) * photo.width + photo.width / 2) * 4;
    // The index takes the middle row and column at four bytes a pixel: for a 360 x 360 photo, (180
    // * 360 + 180) * 4 = 259920. The three colours can add up to 765 at most, so the bound asks
    // for an average above 100 each.
    EXPECT_GT(photo.rgba[middle] + photo.rgba[middle + 1] + photo.rgba[middle + 2], 300);
}

// The photo frames the pizza's square whatever the canvas: its side follows the factors.
class KeepsakeOnACanvas : public Keepsake, public ::testing::WithParamInterface<engine::Size> {
protected:
    void configure() override { host.engine().scenes().view()->setDesignResolution(GetParam()); }
};

TEST_P(KeepsakeOnACanvas, ThePhotoIsThePizzasSquareThroughTheFactors) {
    serve();
    host.wait(10.5);
    tapOn(screen()->next_button);
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(host.readPhoto("pizza-000001", png, error)) << error;
    engine::Texture photo;
    ASSERT_TRUE(engine::decodePng(png, photo, error)) << error;
    // Width and height each follow their own factor and are rounded to whole pixels: a 384 x 512
    // canvas gives 180 x 180, and 600 x 800 gives 281.25, so 281 a side.
    EXPECT_EQ(photo.width, std::lround(360 * GetParam().width / 768));
    EXPECT_EQ(photo.height, std::lround(360 * GetParam().height / 1024));
}

// All three canvases keep the 3:4 shape, with factors 1, 0.5 and 0.78125, so the expected photo is
// square on each.
INSTANTIATE_TEST_SUITE_P(Canvases, KeepsakeOnACanvas,
                         ::testing::Values(engine::Size{768, 1024}, engine::Size{384, 512}, engine::Size{600, 800}));

class Wall : public front_tests::LaunchedGame {
protected:
    // Keeps `count` photos of what the canvas shows now.
    void keepPhotos(int count) {
        for (int i = 0; i < count; ++i) {
            // Every shot is the same 40 x 40 piece of the canvas, so tests can tell the photos
            // apart by name only, not by picture.
            host.keepPhoto(engine::PhotoShot{host.driver().buildFrame(), host.driver().canvas(), {0, 0, 40, 40}});
        }
    }
    static std::string photoOf(const engine::Sprite* frame) {
        return static_cast<const engine::Sprite*>(frame->sortedChildren().front())->imageName();
    }
};

TEST_F(Wall, AnEmptyWallShowsItsPictureAndNoPhotos) {
    Pizza_Wall* wall = open<Pizza_Wall>();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->photo_count, 0);
    ASSERT_NE(wall->empty_wall, nullptr);
    EXPECT_EQ(wall->empty_wall->imageName(), "Empty_Wall.png");
    // A slot without a photo holds null, so a frame must be checked before it is used.
    EXPECT_EQ(wall->photo_frames[0], nullptr);
    host.tap(384, 480);
    EXPECT_FALSE(wall->enlarged()) << "a tap on the empty picture enlarges nothing";
}

TEST_F(Wall, ShowsTheLast24NewestFirstEachOnTheCanvasAndClearOfHome) {
    // Six more than the wall holds, so the oldest six must drop out.
    keepPhotos(30);
    Pizza_Wall* wall = open<Pizza_Wall>();
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->photo_count, 24);
    EXPECT_EQ(wall->empty_wall, nullptr);
    const engine::Rect home = wall->home_button->boundingBox();
    for (int slot = 0; slot < 24; ++slot) {
        const engine::Sprite* frame = wall->photo_frames[slot];
        ASSERT_NE(frame, nullptr);
        // Slot 0 must show photo 30 and slot 23 photo 7; photos 1 to 6 appear nowhere.
        EXPECT_EQ(photoOf(frame), "photo:" + files::photoName(static_cast<std::uint64_t>(30 - slot))) << slot;
        const engine::Rect box = frame->boundingBox();
        // The box's sides run along the axes, so two opposite corners on the canvas prove that the
        // whole frame is on it.
        EXPECT_TRUE(engine::Rect({0, 0, 768, 1024}).contains({box.minX(), box.minY()})) << slot;
        EXPECT_TRUE(engine::Rect({0, 0, 768, 1024}).contains({box.maxX(), box.maxY()})) << slot;
        EXPECT_FALSE(box.intersects(home)) << slot;
    }
    EXPECT_TRUE(host.traceTexts("error").empty());
}

TEST_F(Wall, ATapEnlargesAPhotoAnyTapPutsItBackAndHomeGoesToTheMenu) {
    keepPhotos(3);
    Pizza_Wall* wall = open<Pizza_Wall>();
    // Copied before anything is enlarged, because the same spot is tapped again to close the
    // photo. With three photos, newest first, slot 1 holds number 2.
    const engine::Vec2 second = wall->photo_frames[1]->position();
    host.tap(second.x, second.y);
    ASSERT_TRUE(wall->enlarged());
    ASSERT_NE(wall->enlarged_photo, nullptr);
    EXPECT_EQ(photoOf(wall->enlarged_photo), "photo:pizza-000002");
    host.wait(0.4);
    EXPECT_NEAR(wall->enlarged_photo->position().x, 384, 0.01);
    EXPECT_NEAR(wall->enlarged_photo->position().y, 500, 0.01);
    EXPECT_GT(wall->enlarged_photo->boundingBox().width, 600);

    host.tap(second.x, second.y);
    EXPECT_FALSE(wall->enlarged());
    EXPECT_EQ(wall->enlarged_photo, nullptr);

    // Drops the sounds of the enlarging and closing taps, so the count below covers the Home tap
    // alone.
    host.clearTrace();
    const engine::Vec2 home = wall->home_button->position();
    host.tap(home.x, home.y);
    host.advanceFrames(1);
    EXPECT_NE(host.screen<Main_Screen>(), nullptr);
    EXPECT_EQ(count("sound", "save_sfx.mp3"), 1u);
}

TEST_F(Wall, TheMenuButtonSitsClearOfEveryControlAndOpensTheWall) {
    Main_Screen* menu = open<Main_Screen>();
    host.wait(2.6);
    const engine::Rect wallBox = menu->wall_button->boundingBox();
    EXPECT_TRUE(engine::Rect({0, 0, 768, 1024}).contains({wallBox.minX(), wallBox.minY()}));
    EXPECT_TRUE(engine::Rect({0, 0, 768, 1024}).contains({wallBox.maxX(), wallBox.maxY()}));
    for (const engine::Sprite* other :
         {menu->title, menu->character, menu->play_button, menu->more_button, menu->games_trailer_button}) {
        EXPECT_FALSE(wallBox.intersects(other->boundingBox())) << other->name();
    }
    const engine::Vec2 at = menu->wall_button->position();
    host.tap(at.x, at.y);
    host.advanceFrames(1);
    EXPECT_NE(host.screen<Pizza_Wall>(), nullptr);
}

// A host whose second photo comes back broken, as a damaged file on a disk would, and whose third is a
// small file that declares a picture far larger than a photo.
class DamagedPhotoHost : public headless::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    // Both damaged photos still report a successful read, so it is the decoding that has to refuse
    // them. Storing is not overridden: the damage appears only when a photo is read back.
    bool readPhoto(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) override {
        if (name == "pizza-000002") {
            png = {'n', 'o', 't'};
        } else if (name == "pizza-000003") {
            // The data ends with the header, with no picture behind it, so the refusal has to come
            // from the declared size. The 4096 x 4096 named in the expected error is 16777216
            // pixels, sixteen times the limit of 1048576.
            png = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                   0,    0x10, 0,   0,   0,    0x10, 0,    8,    6, 0, 0, 0,  0,   0,   0,   0};
        } else {
            return HeadlessHost::readPhoto(name, png, error);
        }
        return true;
    }
};

TEST(WallWithADamagedPhoto, NamesEachInOneLineAndShowsTheOthers) {
    DamagedPhotoHost host(PK_ASSETS_DIR);
    host.launch();
    for (int i = 0; i < 4; ++i) {
        host.keepPhoto(engine::PhotoShot{host.driver().buildFrame(), host.driver().canvas(), {0, 0, 40, 40}});
    }
    ASSERT_TRUE(host.openScreen("Pizza_Wall"));
    host.advanceFrames(1);
    Pizza_Wall* wall = host.screen<Pizza_Wall>();
    ASSERT_NE(wall, nullptr);
    // Photos 4 and 1 remain: the count covers what is shown, not what is stored.
    EXPECT_EQ(wall->photo_count, 2);
    // The whole list is compared, so order matters: the wall goes from newest to oldest and meets
    // photo 3 before photo 2. A repeated or extra error line would fail too.
    EXPECT_EQ(host.traceTexts("error"),
              (std::vector<std::string>{"cannot show photo \"pizza-000003\": a 4096 x 4096 picture is larger than a "
                                        "photo may be (1048576 pixels, 1024 a side)",
                                        "cannot show photo \"pizza-000002\": not a PNG file"}));
}

}  // namespace
