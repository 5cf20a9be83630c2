// A character on the virtual clock: its entrance, its reactions (trace, sound a frame later, the pose
// held and then idle again, a later pose, joining in), taps, and hiding while covered; calm motion fades it in instead.
#include "screens/characters/character.h"

#include <gtest/gtest.h>

#include "hosts/headless/headless_host.h"
#include "screens/grownup_settings.h"

namespace {

using characters::Character;

// The pose differs from the idle picture, so a test can tell by name which one shows. The hold of
// 1.0 is 60 frames of the virtual clock.
const characters::Reaction kCheer = {"cheer_1", "Next_Buttton.png", "Change_Sound.mp3", 1.0};

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.launch();
        host.advanceFrames(1);
        // The first picture is the idle pose, the one the tests expect back once a reaction's hold
        // is over.
        auto made = Character::create("kid", {"Home_Button.png", "Next_Buttton.png"});
        ASSERT_NE(made, nullptr);
        kid = host.engine().scenes().runningScene()->addChild(std::move(made), 100);
        // Lines traced during the launch would break the exact trace comparisons below.
        host.clearTrace();
    }
    // The settings outlive a single test, and this runs even when an assertion ends the body
    // early, so calm motion can't leak into the next test.
    void TearDown() override { kitchen::grownupSettings().calmMotion = false; }

    // The box is read at the moment of the tap, so the tap lands on the character even halfway
    // through its walk.
    void tapKid() {
        const engine::Rect box = kid->boundingBox();
        host.tap(box.x + box.width / 2, box.y + box.height / 2);
    }

    headless::HeadlessHost host{PK_ASSETS_DIR};
    // Owned by the scene once SetUp has moved it in; not to be used after the character is
    // removed.
    Character* kid = nullptr;
};

TEST_F(CharacterTest, WalksInFromItsSideAndStandsWhereItCameTo) {
    kid->enter({-100, 600}, {200, 600}, 1.0);
    host.advanceFrames(30);
    EXPECT_FALSE(kid->arrived());
    EXPECT_GT(kid->position().x, -100);
    EXPECT_LT(kid->position().x, 200);
    // 30 + 31 = 61 frames, one more than the 60 the walk takes.
    host.advanceFrames(31);
    EXPECT_TRUE(kid->arrived());
    EXPECT_EQ(kid->rotation(), 0);
    // Idling breathes about its anchor, never away from where it stands.
    bool breathed = false;
    for (int frame = 0; frame < 300; ++frame) {
        host.advanceFrames(1);
        EXPECT_EQ(kid->position().x, 200);
        EXPECT_EQ(kid->position().y, 600);
        EXPECT_NEAR(kid->scaleY(), 1.0, 0.021);
        breathed = breathed || kid->scaleY() > 1.01f;
    }
    EXPECT_TRUE(breathed);
}

TEST_F(CharacterTest, AReactionTracesAtOnceSoundsOnTheNextFrameAndGoesBackToIdle) {
    kid->standAt({300, 600});
    kid->react(kCheer);
    EXPECT_EQ(host.traceTexts("reaction"), std::vector<std::string>{"cheer_1"});
    EXPECT_TRUE(host.traceTexts("sound").empty());
    EXPECT_EQ(kid->pose()->imageName(), "Next_Buttton.png");
    host.advanceFrames(1);
    EXPECT_EQ(host.traceTexts("sound"), std::vector<std::string>{"Change_Sound.mp3"});
    // 1 + 58 = 59 frames, one short of the hold; the two after that pass its end at 60.
    host.advanceFrames(58);
    EXPECT_EQ(kid->pose()->imageName(), "Next_Buttton.png");
    host.advanceFrames(2);
    EXPECT_EQ(kid->pose()->imageName(), "Home_Button.png");
    // Still one sound after the whole hold: it is played once, not on each frame.
    EXPECT_EQ(host.traceTexts("sound").size(), 1u);
}

TEST_F(CharacterTest, AJoinedReactionIsSilentAndUntracedAndALaterPoseTakesTheHoldsSecondHalf) {
    const characters::Reaction puzzled = {"puzzled_1", "Next_Buttton.png", "Change_Sound.mp3", 2.0, "More (1).png"};
    kid->standAt({300, 600});
    kid->join(puzzled);
    // The hold of 2.0 is 120 frames, so the pose changes at 60: frame 59 shows the first, 61 the
    // later one and 121 the idle picture.
    host.advanceFrames(59);
    EXPECT_EQ(kid->pose()->imageName(), "Next_Buttton.png");
    host.advanceFrames(2);
    EXPECT_EQ(kid->pose()->imageName(), "More (1).png");
    host.advanceFrames(60);
    EXPECT_EQ(kid->pose()->imageName(), "Home_Button.png");
    EXPECT_TRUE(host.traceTexts("reaction").empty());
    EXPECT_TRUE(host.traceTexts("sound").empty());
}

TEST_F(CharacterTest, ATapAnswersOnlyOnceItHasArrivedAndOnlyOnIt) {
    int taps = 0;
    kid->onTap([&] { ++taps; });
    kid->enter({-100, 600}, {200, 600}, 1.0);
    host.advanceFrames(30);
    tapKid();
    EXPECT_EQ(taps, 0);
    host.advanceFrames(40);
    tapKid();
    EXPECT_EQ(taps, 1);
    host.tap(700, 100);
    EXPECT_EQ(taps, 1);
}

TEST_F(CharacterTest, WhileCoveredItIsHiddenAndAnswersNoTapButKeepsItsTime) {
    bool covered = true;
    int taps = 0;
    kid->hideWhile([&] { return covered; });
    kid->onTap([&] { ++taps; });
    kid->enter({-100, 600}, {200, 600}, 1.0);
    host.advanceFrames(61);
    EXPECT_FALSE(kid->visible());
    EXPECT_TRUE(kid->arrived());
    tapKid();
    EXPECT_EQ(taps, 0);
    covered = false;
    // Visibility follows the condition on the next frame, not at the moment the flag changes.
    host.advanceFrames(1);
    EXPECT_TRUE(kid->visible());
    tapKid();
    EXPECT_EQ(taps, 1);
}

TEST_F(CharacterTest, CalmMotionFadesItInWhereItStandsWithoutBreathOrBounce) {
    kitchen::grownupSettings().calmMotion = true;
    kid->enter({-100, 600}, {200, 600}, 1.0);
    host.advanceFrames(30);
    // Already at its goal halfway through the entrance: only the opacity is under way.
    EXPECT_EQ(kid->position().x, 200);
    EXPECT_GT(kid->opacity(), 0);
    EXPECT_LT(kid->opacity(), 255);
    host.advanceFrames(31);
    EXPECT_EQ(kid->opacity(), 255);
    kid->react(kCheer);
    // 200 frames cover the 60 of the reaction and 140 of idling, so both bounce and breath would
    // show.
    for (int frame = 0; frame < 200; ++frame) {
        host.advanceFrames(1);
        EXPECT_EQ(kid->position().y, 600);
        EXPECT_EQ(kid->scaleY(), 1);
    }
}

TEST_F(CharacterTest, LetsItsPicturesGoWithIt) {
    kid->standAt({300, 600});
    kid->react(kCheer);
    // Without this check, the absence asserted below would also pass if the picture had never been
    // loaded.
    ASSERT_TRUE(host.engine().textures().contains("Next_Buttton.png"));
    kid->removeFromParent();
    host.advanceFrames(1);
    EXPECT_FALSE(host.engine().textures().contains("Next_Buttton.png"));
    EXPECT_FALSE(host.engine().textures().contains("Home_Button.png"));
}

}  // namespace
