// Assembly station: the layout order, the touch order and the stage machine, with the moves of Next.
// Each stage's nodes and handlers are in its part under screens/assembly/.
#include "screens/Add_Sauce_4_play_area.h"

#include "screens/Main_Screen.h"
#include "screens/controls.h"
#include "screens/inventory.h"

using engine::Sprite;
using engine::Vec2;
using Assembly = Add_Sauce_4_play_area;

namespace {

using Row = kitchen::InventoryRow<Assembly>;

const Row kButtons[] = {
    {&Assembly::back_button, "back_button", "Back_Button.png", {-200, 819.49f}},
    {&Assembly::next_button, "next_button", "Next_Buttton.png", {701, 819.49f}, 50000},
    {&Assembly::home_button, "home_button", "Home_Button.png", {1000, 819.49f}, 50000},
    {&Assembly::games_trailer_button, "games_trailer_button", "Games_Trailer_02.png", {-2000000, 768.58f}, 50000},
    {&Assembly::more_button, "more_button", "More (1).png", {-200, 546}, 50000, 0.9f},
    {&Assembly::next_button_low, "next_button_low", "Next_Button1.png", {1000, 95.68f}, 100, 0.8f},
};

// The pizza the sauce is painted on.
const Row kPizza[] = {
    {&Assembly::bowl, "bowl", "Bowl.png", {373.02f, 266.40f}},
    {&Assembly::pizza_dough, "pizza_dough", "Pizza_Dough.png", {373.02f, 266.40f}},
};

const kitchen::Control<Assembly> kHome[] = {{&Assembly::home_button, nullptr, &Assembly::homePressed}};
const kitchen::Control<Assembly> kNext[] = {{&Assembly::next_button, nullptr, &Assembly::nextPressed}};

constexpr Vec2 kParkedPixels = {2000, 2000};
constexpr Vec2 kNextShown = {701, 819};

// A move of Next: it stays, jumps (a slide still running stops), or slides in after `delay`.
struct NextMove {
    enum class How { Stays, Jumps, Slides };
    How how = How::Stays;
    Vec2 to = {};
    // `to` is a plain window point, not a design point.
    bool windowPoint = false;
    double delay = 0;
    double seconds = 0;
};

constexpr NextMove jumpTo(Vec2 designPoint) {
    return {NextMove::How::Jumps, designPoint};
}

constexpr NextMove slideTo(Vec2 designPoint, double delay, double seconds) {
    return {NextMove::How::Slides, designPoint, false, delay, seconds};
}

// One row per stage, in stage order: what entering it does (the sauce stage is where the screen
// starts), where Next goes then, and where it goes once the stage's part reports its work done.
struct StageRow {
    Assembly::Stage stage;
    void (Assembly::*enter)();
    NextMove nextOnEntry;
    NextMove nextWhenDone;
};

constexpr StageRow kStages[] = {
    {Assembly::Stage::Sauce, nullptr, {}, {}},
    {Assembly::Stage::Cheese, &Assembly::enterCheese, jumpTo(kNextShown), {}},
    {Assembly::Stage::Toppings, &Assembly::enterToppings, {}, {}},
    // Out of the way (a plain window point) while the pizza bakes, until the red button is pressed.
    {Assembly::Stage::Oven, &Assembly::enterOven, {NextMove::How::Jumps, kParkedPixels, true}, jumpTo(kNextShown)},
    // Off the right edge while the cheese is grated.
    {Assembly::Stage::Grater, &Assembly::enterGrater, jumpTo({1000, 819}), slideTo(kNextShown, 0.5, 0.5)},
    {Assembly::Stage::Serving, &Assembly::enterServing, slideTo(kNextShown, 0, 1.0), {}},
    // Parked for good, a design point this time; a serving slide still running would bring it back.
    {Assembly::Stage::Finale, &Assembly::enterFinale, jumpTo({2000, 2000}), {}},
};
constexpr int kStageCount = sizeof(kStages) / sizeof(kStages[0]);

constexpr bool inStageOrder() {
    for (int i = 0; i < kStageCount; ++i) {
        if (static_cast<int>(kStages[i].stage) != i) return false;
    }
    return true;
}
static_assert(inStageOrder(), "one row per stage, in stage order");

void moveNext(Assembly& screen, const NextMove& move) {
    Sprite* next = screen.next_button;
    const Vec2 to = move.windowPoint ? move.to : screen.designPoint(move.to);
    switch (move.how) {
        case NextMove::How::Stays:
            return;
        case NextMove::How::Jumps:
            next->stopAllActions();
            next->setPosition(to);
            return;
        case NextMove::How::Slides:
            if (move.delay > 0) {
                next->runAction(engine::sequence(engine::delay(move.delay), engine::moveTo(move.seconds, to)));
            } else {
                next->runAction(engine::moveTo(move.seconds, to));
            }
            return;
    }
}

}  // namespace

std::unique_ptr<Assembly> Assembly::create() {
    return kitchen::createScreen<Assembly>();
}

std::unique_ptr<engine::Scene> Assembly::createScene() {
    return kitchen::createSceneWith<Assembly>();
}

bool Assembly::init() {
    if (!initScreen()) return false;
    background = addBackground("play_screen_Bg.png");
    background->setName("background");
    // Equal z-orders draw in building order, so the parts are built in turns.
    kitchen::buildInventory(*this, kButtons);
    startCornerButtons();
    oven.build();
    kitchen::buildInventory(*this, kPizza);
    sauce.build();
    pieces.buildCheese();
    decoration.buildTabs();
    pieces.buildIcons();
    decoration.buildArrows();
    decoration.buildThumbnails();
    pieces.buildVegetables();
    grater.build();
    serving.build();
    kit_.onDone([this](const assembly::Done& done) { chef.answer(done); });
    registerTouchHandlers<Assembly>();
    startGuide();
    return true;
}

// ---- touches ----

bool Assembly::touchBegan(const engine::Touch& touch) {
    const Vec2 at = touch.location;
    guideTouchBegan(at);
    pressCornerButtons(at);
    kitchen::pressControls(*this, kHome, at);
    serving.press(at);
    if (grater.press(at)) scheduleOnce(&Assembly::cheez_animation, 0.5f);
    if (oven.press(at)) stageDone();
    kitchen::pressControls(*this, kNext, at);
    decoration.press(at);
    // Laying a piece ends the touch.
    if (decoration.vegetablesShown() && pieces.pressVegetables(at)) return true;
    if (pieces.pressCheese(at)) return true;
    sauce.press(touch);
    return true;
}

void Assembly::touchMoved(const engine::Touch& touch) {
    guideTouched();
    sauce.follow(touch);
}

void Assembly::touchEnded(const engine::Touch& touch) {
    guideTouched();
    logTouchLocation(touch);
    sauce.lift(touch);
}

void Assembly::touchCancelled(const engine::Touch& touch) {
    sauce.letGo(touch);
}

void Assembly::homePressed() {
    playEffect("save_sfx.mp3", true);
    kitchen::goTo<Main_Screen>();
}

// ---- stage machine ----

void Assembly::nextPressed() {
    playEffect("save_sfx.mp3", false);
    const int next = static_cast<int>(stage) + 1;
    stage = static_cast<Stage>(next);
    if (next >= kStageCount) return;
    moveNext(*this, kStages[next].nextOnEntry);
    (this->*kStages[next].enter)();
}

void Assembly::stageDone() {
    const int current = static_cast<int>(stage);
    if (current < kStageCount) moveNext(*this, kStages[current].nextWhenDone);
}

void Assembly::enterCheese() {
    sauce.close();
    pieces.openCheese();
}

void Assembly::enterToppings() {
    decoration.open();
    pieces.closeCheese();
}

void Assembly::enterOven() {
    next_button_low->setPosition(kParkedPixels);
    decoration.close();
    pieces.hideIcons();
    oven.open();
    scheduleOnce(&Assembly::red_method, 2.0f);
    // A second background hides the pizza while it bakes.
    background = addBackground("play_screen_Bg.png", 1000);
    background->setName("background");
}

void Assembly::enterGrater() {
    decoration.parkArrows();
    next_button->setZOrder(1200);
    back_button->setZOrder(1200);
    background->setVisible(false);
    oven.hide();
    grater.open();
}

void Assembly::enterServing() {
    chef.close();
    serving.open();
}

void Assembly::enterFinale() {
    home_button->runAction(engine::moveTo(2.0, designPoint(kNextShown)));
    serving.finale();
    // After the photo, which keeps the pizza as the child made it.
    kids.arrive(assembly::madeOf(pieces, decoration, grater, serving));
}

// ---- timed chains ----

void Assembly::red_method(float) {
    oven.arm();
}

void Assembly::cheez_animation(float) {
    scheduleOnce(&Assembly::texture_change_1, 2.5f);
    grater.startShreds();
}

void Assembly::texture_change_1(float) {
    scheduleOnce(&Assembly::texture_change_2, 2.5f);
    grater.shrinkBlock("Cheese_02.png");
}

void Assembly::texture_change_2(float) {
    grater.shrinkBlock("Cheese_03.png");
    scheduleOnce(&Assembly::texture_change_3, 2.5f);
}

void Assembly::texture_change_3(float) {
    grater.shrinkBlock("Cheese_04.png");
    scheduleOnce(&Assembly::texture_change_4, 2.5f);
}

void Assembly::texture_change_4(float) {
    grater.finish();
    stageDone();
}
