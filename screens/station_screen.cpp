/*
 * Builds action sequences and a particle effect from fixed points and durations, with the tool's
 * exit measured from wherever the tool stands.
 */
#include "screens/station_screen.h"

#include <vector>

namespace kitchen {

namespace {

const engine::Vec2 kStirPoints[] = {{168, 188}, {172, 286}, {92, 233}, {256, 247}, {103, 258}, {233, 211}, {161, 248}};

}  // namespace

engine::ActionPtr StationScreen::stirPath() const {
    std::vector<engine::ActionPtr> path;
    // Half a second to the start, 0.3 s of rest, then seven moves of 0.5 s give 4.3 s; another
    // stir point adds half a second.
    path.push_back(engine::moveTo(0.5, designPoint(166, 309)));
    path.push_back(engine::delay(0.3));
    for (engine::Vec2 point : kStirPoints) path.push_back(engine::moveTo(0.5, designPoint(point)));
    return engine::sequence(std::move(path));
}

void StationScreen::toolExit(engine::Sprite& tool, float side, float rise) {
    // Both targets derive from the position at the call: from x = 600 with side 50, the tool goes
    // to 650, then -200.
    const engine::Vec2 at = tool.position();
    tool.runAction(engine::sequence(engine::delay(0.2), engine::moveTo(0.5, {at.x + side, at.y + rise}),
                                    engine::moveTo(1.0, {at.x - 800, at.y + rise})));
}

engine::ParticleEmitter* StationScreen::addToolParticle() {
    auto effect = engine::ParticleEmitter::create("tool_particle_111.plist");
    effect->setPosition(designPoint(181.33, 257.42));
    stretch(*effect);
    effect->setName("tool_particle");
    return addChild(std::move(effect), 0);
}

}  // namespace kitchen
