/*
 * Queues the motions of a station's tools, spoon and buttons, and feeds the guide once a frame.
 * Each call starts its actions and returns without waiting, so the station's timed callbacks have
 * to allow for the durations used here. A poured tool goes out by sendOverBowl and away by
 * toolExit; the spoon's round begins in startStir and endStirring sends it off.
 */
#include "screens/station_screen.h"

#include <vector>

#include "screens/Loading_Ad_Screen.h"

namespace kitchen {

namespace {

const engine::Vec2 kStirPoints[] = {{168, 188}, {172, 286}, {92, 233}, {256, 247}, {103, 258}, {233, 211}, {161, 248}};

}  // namespace

const Control<StationScreen> StationScreen::kCornerControls[2] = {
    {&StationScreen::games_trailer_button, nullptr, &StationScreen::gamesTrailerPressed},
    {&StationScreen::more_button, nullptr, &StationScreen::morePressed},
};

void StationScreen::startCornerButtons() {
    games_trailer_button->runAction(pulse());
    more_button->runAction(engine::sequence(engine::delay(0.7), engine::moveTo(0.3, designPoint(58, 546))));
    more_button->runAction(rock());
}

void StationScreen::pressCornerButtons(engine::Vec2 at) {
    pressControls(*this, kCornerControls, at);
}

void StationScreen::startGuide() {
    // Every frame: the idle spell is counted in frame steps.
    schedule(&StationScreen::guideTick, 0.0f);
}

void StationScreen::guideTick(float dt) {
    guide.tick(dt, Loading_Ad_Screen::covers(*this) ? Awaited{} : awaited());
}

void StationScreen::guideTouchBegan(engine::Vec2 at) {
    guide.touched();
    guide.settle();
    if (engine::Sprite* later = answersLater(at)) guide.wobble(*later);
}

void StationScreen::gamesTrailerPressed() {
    playEffect("save_sfx.mp3", true);
}

void StationScreen::morePressed() {
    playEffect("save_sfx.mp3", true);
    openURL(kMoreGamesKeyword);
}

// The round takes 0.5 + 0.3 + 7 x 0.5 = 4.3 s. The sauce station reaches endStirring 4.5 s after
// the tap, so one more point (4.8 s) would have the spoon still stirring when its exit starts.
engine::ActionPtr StationScreen::stirPath() const {
    std::vector<engine::ActionPtr> path;
    path.push_back(engine::moveTo(0.5, designPoint(166, 309)));
    path.push_back(engine::delay(0.3));
    for (engine::Vec2 point : kStirPoints) path.push_back(engine::moveTo(0.5, designPoint(point)));
    return engine::sequence(std::move(path));
}

void StationScreen::startStir(engine::Sprite& spoon) const {
    spoon.setRotation(-160);
    // Has to come before runAction, or it would cancel the new round as well.
    spoon.stopAllActions();
    spoon.setOpacity(255);
    spoon.runAction(stirPath());
}

void StationScreen::endStirring(engine::Sprite& spoon, engine::Vec2 nextAt) {
    addToolParticle();
    const engine::Vec2 at = spoon.position();
    // The spoon is gone after 0.2 + 0.5 s, just when Next's 0.7 s delay runs out.
    spoon.runAction(engine::sequence(engine::delay(0.2), engine::moveTo(0.5, {at.x - 800, at.y})));
    next_button->runAction(engine::sequence(engine::delay(0.7), engine::moveTo(0.5, designPoint(nextAt))));
    next_button->runAction(pulse());
}

void StationScreen::sendOverBowl(engine::Sprite& tool, engine::Vec2 pourAt, std::optional<float> tilt) const {
    tool.stopAllActions();
    tool.setOpacity(255);
    if (tilt) {
        // Takes 0.5 + 0.2 = 0.7 s, the sauce rows' tapAfter for tilted tools, so pouring starts at
        // full tilt.
        tool.runAction(engine::sequence(engine::moveTo(0.5, designPoint(pourAt)), engine::rotateTo(0.2, *tilt)));
    } else {
        tool.runAction(engine::sequence(engine::moveTo(0.5, designPoint(pourAt))));
    }
}

void StationScreen::toolExit(engine::Sprite& tool, float side, float rise) {
    // Both targets count from this starting place: side 25 and rise 400 give (x + 25, y + 400),
    // then (x - 800, y + 400). The exit lasts 1.7 s, equal to the sauce rows' nextAfter.
    const engine::Vec2 at = tool.position();
    tool.runAction(engine::sequence(engine::delay(0.2), engine::moveTo(0.5, {at.x + side, at.y + rise}),
                                    engine::moveTo(1.0, {at.x - 800, at.y + rise})));
}

void StationScreen::addToolParticle() {
    auto effect = engine::ParticleEmitter::create("tool_particle_111.plist");
    effect->setPosition(designPoint(181.33, 257.42));
    stretch(*effect);
    effect->setName("tool_particle");
    tool_particle = addChild(std::move(effect), 0);
}

}  // namespace kitchen
