// The little chef on the virtual clock: every piece laid, hair and mouth chosen, the bake and the
// grating traced as a chef's answer within 18 frames; its sounds never start in a frame where one of the
// game's own does; it goes after a quiet spell and is gone from the serving stage on.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "screens/characters/character.h"
#include "screens/grownup_settings.h"
#include "tests/game/assembly_fixture.h"

namespace {

using Assembly = Add_Sauce_4_play_area;
constexpr int kAnswerFrames = 18;

class LittleChefTest : public AssemblyTest {
protected:
    void TearDown() override { kitchen::grownupSettings().calmMotion = false; }

    // Does `what`, then waits up to 18 frames for the chef's answer; returns its name, or empty.
    std::string answerTo(const std::function<void()>& what) {
        host.clearTrace();
        what();
        for (int frame = 0; frame <= kAnswerFrames; ++frame) {
            const auto reactions = host.traceTexts("reaction");
            if (!reactions.empty()) return reactions.back();
            host.advanceFrames(1);
        }
        return "";
    }
    void tapPoint(engine::Vec2 at) { host.tap(at.x, at.y); }
};

TEST_F(LittleChefTest, EveryPieceHairMouthTheBakeAndTheGratingGetAnAnswerWithinEighteenFrames) {
    const std::set<std::string> answerNames = {"chef_love_1", "chef_love_2", "chef_fine_1",
                                               "chef_fine_2", "chef_ooh_1",  "chef_ooh_2"};
    Assembly* a = screen();
    next();
    tapOn(a->pieces.cheddar_plate);
    struct Step {
        std::string what;
        std::function<void()> act;
        const char* mood;  // the answer's kind, or null for any
    };
    std::vector<Step> steps;
    // Ten cheddar pieces on ten spots: new, then fine, and the tenth of one topping in a row is funny.
    for (int n = 1; n <= 10; ++n) {
        steps.push_back({"cheddar piece " + std::to_string(n),
                         [this, a, n] { tapPoint(a->pieces.cheddar_pieces[n - 1]->position()); },
                         n == 1    ? "love"
                         : n == 10 ? "ooh"
                                   : "fine"});
    }
    for (const Step& step : steps) {
        const std::string answer = answerTo(step.act);
        EXPECT_EQ(answerNames.count(answer), 1u) << step.what << ": " << answer;
        EXPECT_NE(answer.find(step.mood), std::string::npos) << step.what << ": " << answer;
    }

    next();
    tapOn(a->decoration.vegetables_tab);
    tapOn(a->pieces.mushroom_icon);
    EXPECT_NE(answerTo([&] { tapPoint(a->pieces.mushroom_pieces[4]->position()); }).find("love"), std::string::npos);
    tapOn(a->decoration.hair_tab);
    for (int n = 1; n <= 3; ++n) {
        const std::string answer = answerTo([&] { tapOn(a->decoration.hair_choices[n - 1]); });
        EXPECT_NE(answer.find(n == 1 ? "love" : "fine"), std::string::npos) << "hair " << n << ": " << answer;
    }
    tapOn(a->decoration.mouth_tab);
    // The sixth choice is the fifth change of mouth.
    for (int n = 1; n <= 6; ++n) {
        const std::string answer = answerTo([&] { tapOn(a->decoration.mouth_choices[(n - 1) % 4]); });
        EXPECT_NE(answer.find(n == 1   ? "love"
                              : n == 6 ? "ooh"
                                       : "fine"),
                  std::string::npos)
            << "mouth " << n << ": " << answer;
    }

    next();
    host.wait(2.1);
    EXPECT_NE(answerTo([&] { tapOn(a->oven.oven_button); }).find("love"), std::string::npos) << "the bake";
    next();
    EXPECT_NE(answerTo([&] { tapOn(a->grater.grater_button); }).find("love"), std::string::npos) << "the grating";
}

TEST_F(LittleChefTest, ItsSoundsComeOnAFrameOfTheirOwnAndQuickAnswersShareOne) {
    Assembly* a = screen();
    next();
    tapOn(a->pieces.cheddar_plate);
    host.clearTrace();
    // Pieces tapped now and then, some in one frame, some in the frames right after the chef's sound.
    const int gaps[] = {0, 0, 2, 2, 30, 0, 61, 2, 90};
    int n = 0;
    for (int gap : gaps) {
        host.advanceFrames(gap);
        host.tap(a->pieces.cheddar_pieces[n]->position().x, a->pieces.cheddar_pieces[n]->position().y);
        ++n;
    }
    host.wait(1.0);
    std::map<double, std::vector<std::string>> soundsAt;
    int chefSounds = 0;
    for (const headless::TraceLine& line : host.trace()) {
        if (line.kind != "sound") continue;
        soundsAt[line.time].push_back(line.text);
        chefSounds += line.text.rfind("chef_", 0) == 0;
    }
    for (const auto& [time, sounds] : soundsAt) {
        int chef = 0;
        for (const std::string& sound : sounds) chef += sound.rfind("chef_", 0) == 0;
        EXPECT_TRUE(chef == 0 || chef == static_cast<int>(sounds.size())) << "at " << time;
        EXPECT_LE(chef, 1) << "at " << time;
    }
    // A second apart at least: the first answer, then the ones 61 and 90 frames on.
    EXPECT_EQ(chefSounds, 3);
    EXPECT_EQ(host.traceTexts("reaction").size(), 9u);
}

TEST_F(LittleChefTest, ItGoesAfterAQuietSpellAndComesBackForTheNextAnswer) {
    for (const bool calm : {false, true}) {
        kitchen::grownupSettings().calmMotion = calm;
        Assembly* a = screen();
        a->chef.answer({assembly::Deed::Baked});
        host.wait(0.5);
        ASSERT_NE(a->chef.little_chef, nullptr);
        EXPECT_EQ(a->chef.little_chef->position(), a->designPoint(assembly::LittleChef::kStandsAt));
        host.wait(2.5);
        EXPECT_NE(a->chef.little_chef, nullptr) << "still there 3 s after its answer";
        host.wait(1.0);
        EXPECT_EQ(a->chef.little_chef, nullptr) << "calm " << calm;
        EXPECT_TRUE(characters::charactersUnder(*a).empty());
    }
}

TEST_F(LittleChefTest, FromTheServingStageOnItIsGoneAndAnswersNothing) {
    Assembly* a = screen();
    reachStage(Assembly::Stage::Grater);
    tapOn(a->grater.grater_button);
    host.wait(11.5);
    // There when Next opens the serving stage.
    a->chef.answer({assembly::Deed::Grated});
    host.wait(0.5);
    ASSERT_NE(a->chef.little_chef, nullptr);
    next();
    ASSERT_EQ(a->stage, Assembly::Stage::Serving);
    host.advanceFrames(1);
    EXPECT_EQ(a->chef.little_chef, nullptr);
    host.clearTrace();
    a->chef.answer({assembly::Deed::Baked});
    reachStage(Assembly::Stage::Finale);
    host.wait(1.0);
    EXPECT_TRUE(host.traceTexts("reaction").empty());
    EXPECT_EQ(a->chef.little_chef, nullptr);
}

TEST_F(LittleChefTest, ATapOnTheChefAsksForAnotherAnswer) {
    Assembly* a = screen();
    a->chef.answer({assembly::Deed::Baked});
    host.wait(0.5);
    host.clearTrace();
    tapOn(a->chef.little_chef);
    const auto reactions = host.traceTexts("reaction");
    ASSERT_EQ(reactions.size(), 1u);
    EXPECT_EQ(reactions[0].rfind("chef_love_", 0), 0u);
    // Nothing of the station's own answered the tap.
    EXPECT_TRUE(host.traceTexts("sound").empty());
}

}  // namespace
