/*
 * Turns points of a 768 x 1024 design canvas into window positions and scales, and supplies the
 * motions and sound calls that screens build on. initScreen has to succeed first, because placing,
 * stretching and the pulses all multiply by the two factors it sets, which are 0 until then.
 */
#include "screens/kitchen_screen.h"

#include <engine/application.h>

namespace kitchen {

using engine::Engine;

bool KitchenScreen::initScreen() {
    if (!Layer::init()) return false;
    window_size = Engine::get().scenes().winSize();
    height_factor = window_size.height / 1024.0f;
    width_factor = window_size.width / 768.0f;
    return true;
}

// On a 1536 x 1536 window the factors are 2 and 1.5, so design point (100, 100) lands at (200,
// 150).
engine::Vec2 KitchenScreen::designPoint(double x, double y) const {
    return {static_cast<float>(width_factor * x), static_cast<float>(height_factor * y)};
}

void KitchenScreen::stretch(engine::Node& node, float s) const {
    node.setScaleX(width_factor * s);
    node.setScaleY(height_factor * s);
}

void KitchenScreen::placeAt(engine::Node& node, engine::Vec2 at, float s) const {
    node.setPosition(designPoint(at));
    stretch(node, s);
}

engine::Sprite* KitchenScreen::addBackground(const char* image, int z) {
    auto sprite = engine::Sprite::create(image);
    sprite->setPosition({window_size.width / 2.0f, window_size.height / 2.0f});
    stretch(*sprite);
    return addChild(std::move(sprite), z);
}

// One number scales both axes, so a node stretched by 1.0 and 1.2 ends each beat at their mean,
// 1.1, whatever `s` it was placed with.
engine::ActionPtr KitchenScreen::pulse() const {
    return engine::repeatForever(
        engine::sequence(engine::scaleTo(0.5, 0.9f * meanFactor()), engine::scaleTo(0.5, meanFactor())));
}

engine::ActionPtr KitchenScreen::pressPulse() const {
    return engine::sequence(engine::scaleTo(0.2, 0.9f * meanFactor()), engine::scaleTo(0.2, meanFactor()));
}

engine::ActionPtr KitchenScreen::rock() {
    return engine::repeatForever(engine::sequence(engine::rotateTo(0.5, -5.0f), engine::rotateTo(0.5, 5.0f)));
}

engine::ActionPtr KitchenScreen::blink() {
    return engine::repeatForever(engine::sequence(engine::fadeTo(0.5, 150), engine::fadeTo(0.5, 255)));
}

void KitchenScreen::logTouchLocation(const engine::Touch& touch) {
    Engine::get().log().debug("x= %f  y = %f", touch.location.x, touch.location.y);
}

void KitchenScreen::playEffect(const char* file, bool stopOthersFirst) {
    auto& audio = Engine::get().audio();
    // Stopping has to come first, or the new effect would be cut off with the others.
    if (stopOthersFirst) audio.stopAllEffects();
    audio.playEffect(file);
}

void KitchenScreen::openURL(const char* text) {
    if (auto* app = engine::Application::instance()) app->openURL(text);
}

}  // namespace kitchen
