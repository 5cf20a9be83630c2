/*
 * Runs the grating from one button press: the press brings the grater in and starts the cheese
 * block's slow path, then startShreds(), shrinkBlock() and finish() carry it on when called.
 * graterReady_ and graterState_ together let the button answer once, after open(). build() must
 * come first, since the other steps use its sprites.
 */
#include "screens/assembly/grater.h"

#include "screens/controls.h"
#include "screens/inventory.h"

namespace assembly {

namespace {

const kitchen::InventoryRow<Grater> kGrater[] = {
    {&Grater::grater_button, "grater_button", "Grater_Cheese_Button.png", {720, 314}, 100, 1.0f, false},
    {&Grater::grated_cheese, "grated_cheese", "Grate.png", {379.01f, 269.40f}, 1000, 0.0f},
    {&Grater::grater, "grater", "Grater_Cheese_Use.png", {600, 303.34f}, 5000, 1.0f, false},
    {&Grater::cheese_block, "cheese_block", "Cheese_01.png", {468.86f, 303.34f}, 5000, 1.0f, false},
    {&Grater::cheese_shreds, "cheese_shreds", "cheesee_01.png", {380, 297.35f}, 1000, 1.0f, false},
};

const kitchen::Control<Grater> kControls[] = {
    {&Grater::grater_button, &Grater::waiting, &Grater::buttonPressed},
};

}  // namespace

void Grater::build() {
    kit_.build(*this, kGrater);
    cheese_shreds->runAction(engine::repeat(engine::frameAnimation({"cheesee_01.png", "cheesee_02.png"}, 0.2), 50));
}

void Grater::open() {
    graterReady_ = true;
    grater_button->setVisible(true);
}

// pressControls() may call buttonPressed(), which changes graterState_, so comparing it before and
// after tells whether this touch hit the button.
bool Grater::press(engine::Vec2 at) {
    const Use before = graterState_;
    kitchen::pressControls(*this, kControls, at);
    return graterState_ != before;
}

void Grater::buttonPressed() {
    kit_.playEffect("Button_Click.mp3", false);
    graterState_ = Use::Used;
    grater->setVisible(true);
    grater_button->setVisible(false);
    grater->runAction(engine::moveTo(0.5, kit_.designPoint(468.86, 303.34)));
    // Both actions wait the 0.5 s the grater takes to slide in; the two 5 s moves then last 10 s,
    // as long as the growth in startShreds().
    cheese_block->runAction(engine::sequence(engine::delay(0.5), engine::show()));
    cheese_block->runAction(engine::sequence(engine::delay(0.5), engine::moveTo(5.0, kit_.designPoint(475.85, 347.27)),
                                             engine::moveTo(5.0, kit_.designPoint(488.83, 300))));
    kit_.tell({Deed::Grated});
}

void Grater::startShreds() {
    grated_cheese->runAction(engine::scaleTo(10.0, kit_.meanFactor()));
    cheese_shreds->setVisible(true);
}

void Grater::shrinkBlock(const char* image) {
    cheese_block->setImage(image);
}

// The grated cheese is not touched here, so it stays on the pizza.
void Grater::finish() {
    cheese_block->setVisible(false);
    cheese_shreds->stopAllActions();
    cheese_shreds->setVisible(false);
    const engine::Vec2 at = grater->position();
    grater->runAction(engine::moveTo(0.5, {at.x - 1200, at.y}));
}

}  // namespace assembly
