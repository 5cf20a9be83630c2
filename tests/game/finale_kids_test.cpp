// The finale's children on the virtual clock: what they answer for each kind of pizza, a tap on a
// child, their boxes clear of every control, and nothing of them drawn while the ad overlay covers.
#include <engine/random.h>

#include <string>
#include <vector>

#include "screens/Loading_Ad_Screen.h"
#include "screens/characters/character.h"
#include "tests/game/assembly_fixture.h"

namespace {

using Assembly = Add_Sauce_4_play_area;
using assembly::Made;
using assembly::Mood;

// A face wins over everything, then a pile (from sixteen pieces or six kinds), then delight (from
// three pieces, a hair or a mouth alone, or grated cheese with all four table looks); the rest is
// plain. The rows sit on both sides of each limit, such as 15 and 16 pieces, so a shifted limit
// fails a named row.
TEST(FinaleMood, FollowsTheRulesInOrder) {
    const auto made = [](int pieces, int kinds, bool hair, bool mouth, int tableLooks) {
        Made m;
        m.pieces = pieces;
        m.kinds = kinds;
        m.hair = hair;
        m.mouth = mouth;
        // Grated in every row, so the first row also shows that grating alone does not delight
        // anyone.
        m.grated = true;
        m.tableLooks = tableLooks;
        return m;
    };
    const struct {
        const char* what;
        Made made;
        Mood mood;
    } kCases[] = {
        {"nothing on it", made(0, 0, false, false, 0), Mood::Plain},
        {"two pieces and three table looks", made(2, 1, false, false, 3), Mood::Plain},
        {"three pieces", made(3, 1, false, false, 0), Mood::Delight},
        {"a hair alone", made(0, 0, true, false, 0), Mood::Delight},
        {"a mouth alone", made(0, 0, false, true, 0), Mood::Delight},
        {"grated cheese and a full table", made(0, 0, false, false, 4), Mood::Delight},
        {"fifteen pieces of five kinds", made(15, 5, false, false, 0), Mood::Delight},
        {"sixteen pieces", made(16, 1, false, false, 0), Mood::Pile},
        {"six kinds", made(6, 6, false, false, 0), Mood::Pile},
        {"a face", made(0, 0, true, true, 0), Mood::FunnyFace},
        {"a face on a pile", made(30, 8, true, true, 4), Mood::FunnyFace},
    };
    for (const auto& c : kCases) EXPECT_EQ(assembly::moodFor(c.made), c.mood) << c.what;
    // Differs from the full-table row in the grating alone, which proves that delight needs both.
    Made ungrated = made(0, 0, false, false, 4);
    ungrated.grated = false;
    EXPECT_EQ(assembly::moodFor(ungrated), Mood::Plain) << "a full table beside an ungrated pizza";
}

// The members are public because the table of pizzas, outside the class, takes the addresses of
// the methods that make each pizza. playToFinale calls those methods through the pointers at the
// stage where each one belongs.
class FinaleKids : public AssemblyTest {
public:
    using Stage = Assembly::Stage;
    // What the child does at a stage, on the way (null: nothing).
    using Doing = void (FinaleKids::*)();

    // Plays the station through: `cheese` at the cheese stage, `toppings` at the toppings stage,
    // `serving` once the table is laid; Next to the finale once the serving overlay has gone (or
    // at once, under it, when asked). The characters' stream starts again from `seed` just before,
    // so the answer does not hang on what they drew earlier.
    void playToFinale(const Doing& cheese, const Doing& toppings, const Doing& serving, std::uint64_t seed,
                      bool underTheOverlay = false) {
        reachStage(Stage::Cheese);
        if (cheese) (this->*cheese)();
        reachStage(Stage::Toppings);
        if (toppings) (this->*toppings)();
        reachStage(Stage::Serving);
        host.wait(1.1);
        if (serving) (this->*serving)();
        if (!underTheOverlay) {
            // The finale is to be seen uncovered, so Next waits for the overlay to go, for at most
            // 20 s of game time.
            waitUntil([&] { return !Loading_Ad_Screen::covers(*screen()); }, 20);
        }
        host.engine().characterRandom().reseed(seed);
        // From here the trace holds the finale only, so tests can compare whole lists of reactions
        // and count sounds from zero.
        host.clearTrace();
        next();
        // A failure here returns from this helper only; the calling test carries on.
        ASSERT_EQ(screen()->stage, Stage::Finale);
    }

    // Twenty pieces of a single kind pass the limit of sixteen, so the pizza is a pile by its
    // pieces and not by its kinds.
    void layManyPieces() {
        Assembly* a = screen();
        tapOn(a->pieces.cheddar_plate);
        for (int n = 1; n <= 20; ++n) {
            // The taps are numbered from 1 and the pieces from 0, hence the n - 1. Each tap goes
            // where that piece belongs.
            const engine::Vec2 at = a->pieces.cheddar_pieces[n - 1]->position();
            host.tap(at.x, at.y);
        }
    }
    // One hair and one mouth are enough for a face, whichever they are, since the mood rule sees
    // them as plain yes or no. Each choice is tapped after its tab.
    void putOnAFace() {
        Assembly* a = screen();
        tapOn(a->decoration.hair_tab);
        tapOn(a->decoration.hair_choices[1]);
        tapOn(a->decoration.mouth_tab);
        tapOn(a->decoration.mouth_choices[2]);
    }
    // One tap on each of the four buttons changes all four looks; with three the pizza would stay
    // plain.
    void changeEveryTableLook() {
        Assembly* a = screen();
        for (const engine::Sprite* button : {a->serving.decoration_button, a->serving.napkin_button,
                                             a->serving.glass_button, a->serving.straw_button}) {
            tapOn(button);
            host.wait(0.3);
        }
    }

    // No answer of the children starts its sound on a frame where a sound of the game's own starts.
    void expectAnswersSoundApart() const {
        // Times are compared for equality, so sounds a single frame apart pass. The match on
        // "Kid_" is case-sensitive, which puts kids_arrive.mp3 among the game's own sounds.
        const auto& lines = host.trace();
        for (const auto& answer : lines) {
            if (answer.kind != "sound" || answer.text.rfind("Kid_", 0) != 0) continue;
            for (const auto& other : lines) {
                if (other.kind == "sound" && other.text.rfind("Kid_", 0) != 0) {
                    EXPECT_NE(other.time, answer.time) << answer.text << " with " << other.text;
                }
            }
        }
    }

    // Every control of the station, wherever it waits.
    std::vector<const engine::Sprite*> controls() {
        // Listed by hand: a new control is covered by the overlap test only once it is added here.
        Assembly* a = screen();
        return {
            a->home_button,          a->more_button,          a->games_trailer_button,      a->back_button,
            a->next_button,          a->next_button_low,      a->serving.decoration_button, a->serving.napkin_button,
            a->serving.glass_button, a->serving.straw_button, a->grater.grater_button,      a->oven.oven_button};
    }
};

// The expected answers hang on this seed: they are the first variants and none is the rare one.
// Another seed, or another order of draws, can change them.
constexpr std::uint64_t kSeed = 3;

struct Pizza {
    const char* pizza;
    // What is done at each of the three stages, in the order playToFinale takes them; null leaves
    // that stage without extras.
    FinaleKids::Doing cheese, toppings, serving;
    const char* answer;
    const char* sound;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Pizza.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Pizza& pizza, std::ostream* out) {
    *out << pizza.pizza;
}

// WithParamInterface adds GetParam to a fixture that the plain TEST_F tests use as well.
class EachPizza : public FinaleKids, public ::testing::WithParamInterface<Pizza> {};

// Each tap must bring another sound of the same mood, so the pizza's sound is counted 1, 2, 3
// while the variant changes.
TEST_P(EachPizza, HasItsOwnAnswerAndATapOnAChildAnotherOne) {
    const Pizza& pizza = GetParam();
    playToFinale(pizza.cheese, pizza.toppings, pizza.serving, kSeed);
    // The answer comes about 1.5 s into the finale, so three seconds cover it and its sound.
    host.wait(3);
    EXPECT_EQ(host.traceTexts("reaction"), std::vector<std::string>{pizza.answer});
    EXPECT_EQ(count("sound", pizza.sound), 1);
    tapOn(screen()->kids.kid_right);
    host.advanceFrames(1);
    const auto answers = host.traceTexts("reaction");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[1], answers[0]) << "a tap asks for the other variant";
    EXPECT_EQ(count("sound", pizza.sound), 2);
    // Two fingers at once, on a child and on More: the answer's sound waits for the next frame.
    host.wait(1);
    tapOn(screen()->kids.kid_left);
    tapOn(screen()->more_button);
    host.wait(1);
    EXPECT_EQ(count("sound", pizza.sound), 3);
    expectAnswersSoundApart();
}

// Four pizzas, four different answers.
INSTANTIATE_TEST_SUITE_P(
    FinaleKids, EachPizza,
    ::testing::Values(Pizza{"plain", nullptr, nullptr, nullptr, "puzzled_then_happy_1", "Kid_Slide_Whistle.mp3"},
                      Pizza{"many_pieces", &FinaleKids::layManyPieces, nullptr, nullptr, "surprise_1",
                            "Kid_Gasp_Ooh.mp3"},
                      Pizza{"face", nullptr, &FinaleKids::putOnAFace, nullptr, "funny_face_1", "Kid_Giggle.mp3"},
                      Pizza{"grated_cheese_and_full_table", nullptr, nullptr, &FinaleKids::changeEveryTableLook,
                            "delight_1", "Kid_Mmm.mp3"}),
    [](const ::testing::TestParamInfo<Pizza>& row) { return std::string(row.param.pizza); });

TEST_F(FinaleKids, TheAnswerComesOnceTheyHaveLookedAndItsSoundAFrameLaterApartFromTheFinalesSounds) {
    playToFinale(nullptr, &FinaleKids::putOnAFace, nullptr, kSeed);
    const double finale = host.now();
    EXPECT_EQ(count("sound", "kids_arrive.mp3"), 1);
    waitUntil([&] { return !host.traceTexts("reaction").empty(); }, 5);
    // The tolerance is a little over one frame of 1/60 s, since the reaction can only be noticed
    // on a frame.
    EXPECT_NEAR(host.now() - finale, 1.5, 0.02);
    EXPECT_EQ(screen()->kids.kid_left->pose()->imageName(), "Kid_Boy_Laugh_1.png");
    host.advanceFrames(1);
    EXPECT_EQ(count("sound", "Kid_Giggle.mp3"), 1);
    host.wait(0.2);
    EXPECT_EQ(screen()->kids.kid_right->pose()->imageName(), "Kid_Girl_Laugh_1.png")
        << "the right child joins in, silently";
    // Still one: the pair shares a single sound, just as it shares a single reaction in the trace.
    EXPECT_EQ(count("sound", "Kid_Giggle.mp3"), 1);
    host.wait(3);
    EXPECT_EQ(screen()->kids.kid_left->pose()->imageName(), "Kid_Boy_Idle.png");
    EXPECT_EQ(host.traceTexts("reaction").size(), 1u);
    expectAnswersSoundApart();
}

TEST_F(FinaleKids, AboutOneGameInTenBringsTheRareSurprise) {
    // Finds the first seed whose first draw is divisible by ten. This relies on the finale's
    // choice of the rare surprise being the first draw after playToFinale reseeds the stream; a
    // draw added before it would break the test.
    std::uint64_t rareSeed = 1;
    while (engine::Random(rareSeed).next() % 10 != 0) ++rareSeed;
    playToFinale(nullptr, nullptr, nullptr, rareSeed);
    host.wait(3);
    EXPECT_EQ(host.traceTexts("reaction"), std::vector<std::string>{"rare_heart_eyes"});
    EXPECT_EQ(count("sound", "Kid_Wow.mp3"), 1);
}

TEST_F(FinaleKids, NoChildOverlapsAControlOnceThereAndNoneDrawsAboveOneOnTheWayIn) {
    playToFinale(nullptr, &FinaleKids::putOnAFace, nullptr, kSeed);
    const auto kids = characters::charactersUnder(*screen());
    ASSERT_EQ(kids.size(), 2u);
    for (int frame = 0; frame < 8 * 60; ++frame) {
        // At four seconds the answer to the pizza is over, so this tap starts a second one and the
        // boxes are checked during both.
        if (frame == 4 * 60) tapOn(screen()->kids.kid_left);
        host.advanceFrames(1);
        for (const characters::Character* kid : kids) {
            for (const engine::Sprite* control : controls()) {
                // Touching a control is allowed only on the way in, and then only when the child
                // is drawn below it.
                if (!kid->boundingBox().intersects(control->boundingBox())) continue;
                EXPECT_FALSE(kid->arrived()) << kid->name() << " on " << control->name() << " at frame " << frame;
                EXPECT_LT(kid->zOrder(), control->zOrder()) << kid->name() << " over " << control->name();
            }
        }
    }
    // Confirms that both answers really played during the frames checked.
    EXPECT_EQ(host.traceTexts("reaction").size(), 2u);
}

TEST_F(FinaleKids, UnderTheAdOverlayTheyAreHiddenAndAnswerNoTapButStillAnswerThePizza) {
    playToFinale(nullptr, nullptr, nullptr, kSeed, true);
    ASSERT_TRUE(Loading_Ad_Screen::covers(*screen()));
    const auto kids = characters::charactersUnder(*screen());
    ASSERT_EQ(kids.size(), 2u);
    host.wait(3);
    EXPECT_EQ(host.traceTexts("reaction").size(), 1u);
    tapOn(screen()->kids.kid_left);
    // Still the one answer to the pizza: the tap under the overlay added none.
    EXPECT_EQ(host.traceTexts("reaction").size(), 1u);
    // Visibility is checked before each advance, so every covered frame is looked at and the loop
    // ends on the first uncovered one.
    while (Loading_Ad_Screen::covers(*screen())) {
        for (const characters::Character* kid : kids) ASSERT_FALSE(kid->visible()) << kid->name();
        host.advanceFrames(1);
    }
    // The children may need a frame after the overlay has gone before they show again.
    host.advanceFrames(1);
    for (const characters::Character* kid : kids) EXPECT_TRUE(kid->visible()) << kid->name();
}

}  // namespace
