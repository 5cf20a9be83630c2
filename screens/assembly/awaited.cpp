// Assembly station, guidance: what each stage waits for when nothing right has happened for a
// while, and the controls that will answer later.
#include "screens/Add_Sauce_4_play_area.h"
#include "screens/grownup_settings.h"

using engine::Sprite;
using Assembly = Add_Sauce_4_play_area;

namespace {

// First row first: a stage's own control, then Next wherever it stands on the canvas. The sauce
// tool is shown dragged onto the pizza (with easy touch, tapped, then the pizza tapped).
const kitchen::AwaitedRow<Assembly> kAwaited[] = {
    {&Assembly::sauceTool, &Assembly::sauceUnpainted, &Assembly::sauceStrokeTo},
    {&Assembly::pizza, &Assembly::sauceDabAwaited},
    {&Assembly::firstPlate, &Assembly::choosingCheese},
    {&Assembly::pizza_dough, &Assembly::layingCheese},
    {&Assembly::ovenButton, &Assembly::ovenArmed},
    {&Assembly::graterButton, &Assembly::graterWaits},
    {&Assembly::next_button, &Assembly::nextAwaited},
};

}  // namespace

kitchen::Awaited Assembly::awaited() const {
    return kitchen::awaitedBy(*this, kAwaited);
}

bool Assembly::sauceUnpainted() const {
    return stage == Stage::Sauce && sauce.atHome() && sauce.sauce_stencil->dotCount() == 0;
}

Sprite* Assembly::sauceStrokeTo() const {
    return kitchen::grownupSettings().easyTouch ? nullptr : pizza();
}

bool Assembly::choosingCheese() const {
    return pieces.cheeseOpen() && !pieces.cheeseChosen();
}

bool Assembly::layingCheese() const {
    return pieces.cheeseOpen() && pieces.cheeseChosen() && topZ() == 0;
}

// The red button before it arms. The pizza is no control: turning its dough alone would turn it
// under the sauce and the pieces.
Sprite* Assembly::answersLater(engine::Vec2 at) const {
    return oven.arming() && kitchen::hits(oven.oven_button, at) ? oven.oven_button : nullptr;
}
