// The chef who tosses dough while the ad loading bar fills: there for the whole wait, as a scene and as
// an overlay, silent, back where each toss began, gone when the bar is full; the loading screen itself
// keeps exactly its own nodes.
#include <cmath>
#include <string>
#include <vector>

#include "front_fixture.h"
#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/grownup_settings.h"

namespace front_tests {
namespace {

class WaitShow : public LaunchedGame {
protected:
    void TearDown() override {
        kitchen::grownupSettings().calmMotion = false;
        LaunchedGame::TearDown();
    }

    // The loading screen: a scene after the sauce station, or laid over the dough station.
    Loading_Ad_Screen* showLoading(bool asScene) {
        if (asScene) {
            Which_View = 3;
            return open<Loading_Ad_Screen>();
        }
        Which_View = 2;
        Choose_Dough_Play_Area* station = open<Choose_Dough_Play_Area>();
        return station ? Loading_Ad_Screen::layOver(*station) : nullptr;
    }
    static engine::Node* doughOf(engine::Node* show) {
        for (engine::Node* child : show->sortedChildren()) {
            if (child->name() == "wait_chef_dough") return child;
        }
        return nullptr;
    }
};

TEST_F(WaitShow, TheChefTossesSilentlyForTheWholeWaitAndGoesWhenTheBarIsFull) {
    for (const bool asScene : {true, false}) {
        SCOPED_TRACE(asScene ? "scene" : "overlay");
        Loading_Ad_Screen* ad = showLoading(asScene);
        ASSERT_NE(ad, nullptr);
        ASSERT_NE(ad->wait_show, nullptr);
        // Only the loading screen's own six pieces are its children.
        std::vector<std::string> pieces;
        for (const engine::Node* child : ad->sortedChildren()) pieces.push_back(child->name());
        EXPECT_EQ(pieces, (std::vector<std::string>{"background", "trans_image", "bar_back", "progress_bar",
                                                    "percent_label", "loading_label"}));
        engine::Node* dough = doughOf(ad->wait_show);
        ASSERT_NE(dough, nullptr);
        const engine::Vec2 rest = dough->position();
        host.clearTrace();
        float highest = rest.y;
        while (ad->progress_bar->percentage() < 100) {
            ASSERT_NE(ad->wait_show, nullptr);
            host.advanceFrames(1);
            highest = std::max(highest, dough->position().y);
        }
        EXPECT_GT(highest, rest.y + 60) << "the dough flies";
        EXPECT_TRUE(host.traceTexts("sound").empty());
        // The tick after the bar reached 100 ends the wait.
        EXPECT_TRUE(advanceUntil([&] { return ad->wait_show == nullptr; }, 0.2));
    }
}

TEST_F(WaitShow, EveryTossEndsWhereItBeganSoTheLoopNeverDrifts) {
    Loading_Ad_Screen* ad = showLoading(true);
    ASSERT_NE(ad, nullptr);
    engine::Node* dough = doughOf(ad->wait_show);
    const engine::Vec2 start = dough->position();
    const float turned = std::fmod(dough->rotation(), 360.0f);
    // A toss takes 0.9 s: 54 frames.
    for (int toss = 1; toss <= 10; ++toss) {
        host.advanceFrames(54);
        EXPECT_NEAR(dough->position().x, start.x, 0.01) << "toss " << toss;
        EXPECT_NEAR(dough->position().y, start.y, 0.01) << "toss " << toss;
        EXPECT_NEAR(std::fmod(dough->rotation(), 360.0f), turned, 0.01) << "toss " << toss;
    }
}

TEST_F(WaitShow, CalmMotionMakesTheTossAHopWithoutASpin) {
    kitchen::grownupSettings().calmMotion = true;
    Loading_Ad_Screen* ad = showLoading(true);
    ASSERT_NE(ad, nullptr);
    engine::Node* dough = doughOf(ad->wait_show);
    const engine::Vec2 rest = dough->position();
    float highest = rest.y;
    for (int frame = 0; frame < 120; ++frame) {
        host.advanceFrames(1);
        highest = std::max(highest, dough->position().y);
        EXPECT_EQ(dough->rotation(), 0.0f);
    }
    EXPECT_GT(highest, rest.y);
    EXPECT_LE(highest, rest.y + 25);
}

}  // namespace
}  // namespace front_tests
