#include "screens/assembly/sauce_painting.h"

#include <algorithm>
#include <cmath>

#include "screens/controls.h"
#include "screens/grownup_settings.h"
#include "screens/inventory.h"

namespace assembly {

namespace {

constexpr engine::Vec2 kToolHome = {630.59f, 94.69f};
constexpr engine::Vec2 kToolParked = {2000, 2000};
// In layer units, that is pixels, not scaled by the factors.
constexpr float kBrushRadius = 30.0f;
// Dots of one stroke lie at most this far apart: the band between them stays whole, and a finger
// whose samples come closer (any slow stroke) paints only under its samples.
constexpr float kDotSpacing = kBrushRadius;
// Enough to cross any real screen at that spacing; a script's finger far off the canvas spreads them.
constexpr float kMostDotsPerMove = 128.0f;

// A lift this close to where the finger came down is a tap, however a real finger trembles.
constexpr float kTapSlop = 12.0f;
// A blob: a dot with a ring of six around it, one brush radius out, twice the brush across.
constexpr engine::Vec2 kBlobRing[] = {{1.0f, 0.0f},  {0.5f, 0.866f},   {-0.5f, 0.866f},
                                      {-1.0f, 0.0f}, {-0.5f, -0.866f}, {0.5f, -0.866f}};
// The chosen tool stands a little bigger, as if in the hand.
constexpr float kChosenScale = 1.2f;

const kitchen::InventoryRow<SaucePainting> kTool[] = {
    {&SaucePainting::sauce_tool, "sauce_tool", "Sauce_Use.png", kToolHome},
};

const kitchen::Control<SaucePainting> kControls[] = {
    {&SaucePainting::sauce_tool, &SaucePainting::atHome, &SaucePainting::pickUp},
    {&SaucePainting::sauce_layer, &SaucePainting::dabs, &SaucePainting::dab},
};

}  // namespace

void SaucePainting::build() {
    // The finger paints anywhere on the canvas, in layer coordinates.
    auto stencil = engine::DotCanvas::create(kit_.windowSize());
    stencil->setName("sauce_stencil");
    sauce_stencil = stencil.get();
    auto region = engine::ClippingRegion::create(std::move(stencil));
    region->setName("sauce_region");
    // At the layer's origin with no scale, so stencil and layer coordinates coincide.
    region->setAnchor({0, 0});
    engine::ClippingRegion* clip = kit_.add(std::move(region), 0);
    auto picture = engine::Sprite::create("Plate_Mix.png");
    picture->setName("sauce_layer");
    sauce_layer = clip->addChild(std::move(picture), 0);
    const engine::Rect box = sauce_layer->boundingBox();
    clip->setContentSize({box.width, box.height});
    sauce_layer->setPosition(kit_.designPoint(371, 265));

    kit_.build(*this, kTool);
    sauce_tool->runAction(kitchen::KitchenScreen::blink());
}

void SaucePainting::press(const engine::Touch& touch) {
    const bool wasHeld = sauceState_ == State::Held;
    kitchen::pressControls(*this, kControls, touch.location);
    if (!wasHeld && sauceState_ == State::Held) holder_ = touch.id;
}

void SaucePainting::pickUp(engine::Vec2 at) {
    sauceState_ = State::Held;
    pressedAt_ = at;
    paint(at);
    sauce_tool->stopAllActions();
    sauce_tool->setOpacity(255);
    sauce_tool->runAction(kit_.pressPulse());
}

void SaucePainting::follow(const engine::Touch& touch) {
    if (sauceState_ != State::Held || touch.id != holder_) return;
    sauce_tool->setPosition(touch.location);
    strokeTo(touch.location);
}

void SaucePainting::letGo(const engine::Touch& touch) {
    if (sauceState_ != State::Held || touch.id != holder_) return;
    sauceState_ = State::AtHome;
    sauce_tool->setPosition(kit_.designPoint(kToolHome));
}

void SaucePainting::lift(const engine::Touch& touch) {
    const bool tapped = sauceState_ == State::Held && touch.id == holder_ && !chosen_ &&
                        kitchen::grownupSettings().easyTouch &&
                        std::hypot(touch.location.x - pressedAt_.x, touch.location.y - pressedAt_.y) <= kTapSlop;
    letGo(touch);
    if (!tapped) return;
    chosen_ = true;
    sauce_tool->stopAllActions();
    sauce_tool->runAction(engine::scaleTo(0.2, kChosenScale * kit_.meanFactor()));
}

bool SaucePainting::dabs() const {
    return chosen_ && sauceState_ == State::AtHome && kitchen::grownupSettings().easyTouch;
}

void SaucePainting::dab(engine::Vec2 at) {
    sauceState_ = State::Held;
    dabbed_ = true;
    pressedAt_ = at;
    sauce_tool->setPosition(at);
    for (engine::Vec2 around : kBlobRing) paint(at + around * kBrushRadius);
    // Last, so a finger that goes on moving paints on from where it is.
    paint(at);
}

void SaucePainting::close() {
    sauceState_ = State::Closed;
    sauce_tool->setVisible(false);
    sauce_tool->setPosition(kit_.designPoint(kToolParked));
}

void SaucePainting::strokeTo(engine::Vec2 to) {
    const engine::Vec2 from = lastDot_;
    const engine::Vec2 way = to - from;
    const float gaps = std::min(std::ceil(std::hypot(way.x, way.y) / kDotSpacing), kMostDotsPerMove);
    for (int dot = 1; dot < gaps; ++dot) paint(from + way * (static_cast<float>(dot) / gaps));
    paint(to);
}

void SaucePainting::paint(engine::Vec2 at) {
    sauce_stencil->drawDot(at, kBrushRadius, {255, 255, 255, 255});
    lastDot_ = at;
}

}  // namespace assembly
