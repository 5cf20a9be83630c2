// Guidance on the virtual clock: the pointing hand after 5 s of idling, never under the ad overlay,
// gone at the next touch; the wobble of a control tapped before it answers.
#include <cmath>

#include "screens/Add_Sauce_4_play_area.h"
#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Loading_Ad_Screen.h"
#include "screens/make_a_source_play_area.h"
#include "tests/game/station_fixture.h"

namespace {

using Dough = Choose_Dough_Play_Area;
using Sauce = make_a_source_play_area;
using Assembly = Add_Sauce_4_play_area;
constexpr double kFrame = 1.0 / 60.0;

bool handShown(const kitchen::StationScreen& station) {
    return station.guide.hint_hand != nullptr && station.guide.hint_hand->visible();
}

// Waits until the hand shows; the idle seconds it took, or -1.
template <class Fixture>
double untilHand(Fixture& test) {
    return test.waitUntil([&] { return handShown(*test.screen()); }, 30);
}

// The hand once its glide has ended: the fingertip on `target`, at its centre where the whole hand
// (at full size) fits on the canvas so, else moved within the target's box towards the middle of the
// canvas, as far as the box allows (the rolling pin, low on the canvas, leaves the wrist cut).
void expectPointsAt(const kitchen::StationScreen& station, const engine::Node* target) {
    const engine::Sprite& hand = *station.guide.hint_hand;
    const engine::Rect box = target->boundingBox();
    const engine::Rect reach = hand.boundingBox();
    const engine::Vec2 at = hand.position();
    EXPECT_TRUE(box.contains(at)) << target->name();
    // The hand's full-size reach from the fingertip: the pressing scale shrinks it about the fingertip.
    const float left = (at.x - reach.minX()) / hand.scaleX(), right = (reach.maxX() - at.x) / hand.scaleX();
    const float below = (at.y - reach.minY()) / hand.scaleY(), above = (reach.maxY() - at.y) / hand.scaleY();
    const engine::Vec2 centre = {box.x + box.width / 2, box.y + box.height / 2};
    const struct {
        const char* side;
        bool fitsAtCentre;
        bool crosses;
        float coordinate, centred, limit;
    } kAxes[] = {
        {"x", centre.x - left >= 0 && centre.x + right <= 768, at.x - left < -0.01f || at.x + right > 768.01f, at.x,
         centre.x, centre.x - left < 0 ? box.maxX() : box.minX()},
        {"y", centre.y - below >= 0 && centre.y + above <= 1024, at.y - below < -0.01f || at.y + above > 1024.01f, at.y,
         centre.y, centre.y - below < 0 ? box.maxY() : box.minY()},
    };
    for (const auto& axis : kAxes) {
        if (axis.fitsAtCentre) {
            EXPECT_NEAR(axis.coordinate, axis.centred, 0.01) << target->name() << " " << axis.side;
        } else if (axis.crosses) {
            EXPECT_NEAR(axis.coordinate, axis.limit, 0.01)
                << target->name() << " " << axis.side << ": cut while the box had room";
        }
    }
}

class DoughGuidance : public StationTest<Dough> {
public:
    using StationTest<Dough>::screen;
    using StationTest<Dough>::waitUntil;

protected:
    // Taps each tool as soon as its turn comes, until Next has slid in.
    void finishMixing() {
        Dough* d = screen();
        const double took = waitUntil([&] {
            if (engine::Sprite* tool = d->awaitedTool()) tapOn(tool);
            return d->next_button->position() == engine::Vec2{701, 819.49f};
        });
        ASSERT_GE(took, 0.0);
    }
};

TEST_F(DoughGuidance, TheHandComesAtFiveIdleSecondsAndGoesAtTheNextTouch) {
    Dough* d = screen();
    host.wait(5.0 - 2 * kFrame);
    EXPECT_FALSE(handShown(*d)) << "not before 5 s";
    EXPECT_NEAR(untilHand(*this), 2 * kFrame, 1.5 * kFrame);
    EXPECT_EQ(d->guide.hint_hand->name(), "hint_hand");
    host.wait(0.7);
    expectPointsAt(*d, d->water_jug);

    host.tap(700, 600);
    EXPECT_FALSE(handShown(*d));
    EXPECT_EQ(d->stage, 0) << "the touch did only what it always does";
    host.wait(5.0 - 2 * kFrame);
    EXPECT_FALSE(handShown(*d)) << "a new idle spell starts at the touch";
    host.wait(3 * kFrame);
    EXPECT_TRUE(handShown(*d));
}

TEST_F(DoughGuidance, TheHandFollowsTheTurnsAndNeverTakesATouch) {
    Dough* d = screen();
    untilHand(*this);
    const std::size_t listeners = host.engine().touches().listenerCount();
    const int zOfJug = d->water_jug->zOrder();
    tapOn(d->water_jug);
    EXPECT_EQ(d->stage, 1) << "the jug under the hand still answers";
    EXPECT_EQ(host.engine().touches().listenerCount(), listeners);
    EXPECT_EQ(d->water_jug->zOrder(), zOfJug);
    // No hand while the water pours: nothing is awaited; it comes 5 s after the flour box's turn.
    ASSERT_GE(waitUntil([&] { return d->stage == 2; }), 0.0);
    EXPECT_FALSE(handShown(*d));
    EXPECT_NEAR(untilHand(*this), 5.0, 1.5 * kFrame);
    host.wait(0.7);
    expectPointsAt(*d, d->flour_box);
}

TEST_F(DoughGuidance, NoHandUnderTheAdOverlayThenThePinAndOneStrokeBetweenTheMarkers) {
    finishMixing();
    Dough* d = screen();
    tapOn(d->next_button);
    // The overlay covers the station for its ten seconds: no hand, however long the child waits.
    ASSERT_GE(waitUntil([&] { return !Loading_Ad_Screen::covers(*d); }, 15), 5.0);
    EXPECT_FALSE(handShown(*d));
    EXPECT_NEAR(untilHand(*this), 5.0, 1.5 * kFrame);
    host.wait(0.7);
    expectPointsAt(*d, d->rolling_pin);

    tapOn(d->rolling_pin);
    ASSERT_EQ(d->roll_phase, Dough::RollPhase::Rolling);
    untilHand(*this);
    host.wait(0.6);
    expectPointsAt(*d, d->roll_mark_bottom);
    host.wait(0.15 + 0.9 + kFrame);
    expectPointsAt(*d, d->roll_mark_top);
    EXPECT_EQ(d->roll_count, 0) << "the hand's stroke rolls nothing";
}

TEST_F(DoughGuidance, ToolsTappedBeforeTheirTurnWobbleSilentlyAndComeBackUpright) {
    Dough* d = screen();
    for (engine::Sprite* early : {d->flour_box, d->spoon, d->oil_bottle}) {
        const float upright = early->rotation();
        host.clearTrace();
        tapOn(early);
        host.wait(0.05);
        EXPECT_GT(std::abs(early->rotation() - upright), 2.0f) << early->name() << " wobbles";
        host.wait(0.5);
        EXPECT_EQ(early->rotation(), upright) << early->name();
        EXPECT_TRUE(host.traceTexts("sound").empty()) << early->name();
    }
    EXPECT_EQ(d->stage, 0);
}

TEST_F(DoughGuidance, AToolThatWobblesWhenItsTurnComesIsPressedUpright) {
    Dough* d = screen();
    tapOn(d->water_jug);
    // The flour box answers from stage 2 on; tap it just before, then again at once when it does.
    ASSERT_GE(waitUntil([&] { return d->isScheduled(&Dough::tool_activate); }), 0.0);
    host.wait(1.7 - 0.1);
    tapOn(d->flour_box);
    ASSERT_GE(waitUntil([&] { return d->stage == 2; }), 0.0);
    ASSERT_NE(d->flour_box->rotation(), 0.0f) << "still wobbling";
    tapOn(d->flour_box);
    EXPECT_EQ(d->stage, 3);
    EXPECT_EQ(d->flour_box->rotation(), 0.0f) << "the wobble ends before the press";
    host.wait(kFrame);
    EXPECT_EQ(d->flour_box->rotation(), 0.0f) << "the flour box pours upright, as it always did";
}

class SauceGuidance : public StationTest<Sauce> {
public:
    using StationTest<Sauce>::screen;
    using StationTest<Sauce>::waitUntil;
};

TEST_F(SauceGuidance, TheHandShowsTheTomatoAndAnEarlyGarlicWobbles) {
    Sauce* s = screen();
    tapOn(s->garlic);
    EXPECT_EQ(s->stage, 0);
    host.wait(0.05);
    EXPECT_NE(s->garlic->rotation(), 0.0f);
    EXPECT_NEAR(untilHand(*this), 5.0 - 0.05, 1.5 * kFrame) << "the tap started the idle spell";
    host.wait(0.7);
    expectPointsAt(*s, s->tomato_plate);
}

class AssemblyGuidance : public StationTest<Assembly> {
public:
    using StationTest<Assembly>::screen;
    using StationTest<Assembly>::waitUntil;

protected:
    void next() { tapOn(screen()->next_button); }
    // After 5 idle seconds and the glide, the hand must point at `target`.
    void expectHandOn(const engine::Node* target) {
        ASSERT_GE(untilHand(*this), 0.0) << target->name();
        host.wait(0.7);
        expectPointsAt(*screen(), target);
    }
};

TEST_F(AssemblyGuidance, EachStageShowsWhatItWaitsFor) {
    Assembly* a = screen();
    expectHandOn(a->sauce.sauce_tool);
    host.wait(0.15 + 0.9);
    expectPointsAt(*a, a->pizza_dough);
    EXPECT_EQ(a->sauce.sauce_stencil->dotCount(), 0u) << "the hand's stroke paints nothing";
    host.drag(630, 95, 373, 266, 0.5);
    expectHandOn(a->next_button);

    next();
    expectHandOn(a->pieces.plate(0));
    tapOn(a->pieces.mozarella_plate);
    expectHandOn(a->pizza_dough);
    host.tap(373, 266);
    ASSERT_EQ(a->topZ(), 1);
    expectHandOn(a->next_button);

    next();
    expectHandOn(a->next_button);
    next();
    ASSERT_EQ(a->stage, Assembly::Stage::Oven);
    expectHandOn(a->oven.oven_button);
    tapOn(a->oven.oven_button);
    expectHandOn(a->next_button);

    next();
    expectHandOn(a->grater.grater_button);
    tapOn(a->grater.grater_button);
    ASSERT_GE(waitUntil([&] { return a->next_button->position() == engine::Vec2{701, 819}; }, 20), 0.0);
    expectHandOn(a->next_button);

    next();
    ASSERT_EQ(a->stage, Assembly::Stage::Serving);
    ASSERT_GE(waitUntil([&] { return !Loading_Ad_Screen::covers(*a); }, 15), 5.0);
    EXPECT_FALSE(handShown(*a)) << "never under the overlay";
    expectHandOn(a->next_button);
    next();
    host.wait(10);
    EXPECT_FALSE(handShown(*a)) << "the finale waits for nothing";
}

// The pizza is no control: its dough alone would turn under the painted sauce and the pieces.
TEST_F(AssemblyGuidance, APizzaTappedBeforeAPlateTurnsNoneOfItsLayers) {
    Assembly* a = screen();
    host.drag(630, 95, 373, 266, 0.5);
    next();
    host.clearTrace();
    tapOn(a->pizza_dough);
    for (int frame = 0; frame < 30; ++frame) {
        host.advanceFrames(1);
        ASSERT_EQ(a->pizza_dough->rotation(), 0.0f) << "frame " << frame;
    }
    EXPECT_TRUE(host.traceTexts("sound").empty());
}

TEST_F(AssemblyGuidance, TheRedButtonBeforeItArmsWobbles) {
    Assembly* a = screen();
    next();
    next();
    next();
    ASSERT_EQ(a->stage, Assembly::Stage::Oven);
    host.wait(1.0);
    host.clearTrace();
    tapOn(a->oven.oven_button);
    EXPECT_EQ(a->oven.buttonState(), assembly::Oven::Button::NotArmed);
    host.wait(0.05);
    EXPECT_NE(a->oven.oven_button->rotation(), 0.0f);
    EXPECT_TRUE(host.traceTexts("sound").empty());
    host.wait(1.0);
    EXPECT_EQ(a->oven.oven_button->rotation(), 0.0f);
    tapOn(a->oven.oven_button);
    EXPECT_EQ(a->oven.buttonState(), assembly::Oven::Button::Pressed);
}

}  // namespace
