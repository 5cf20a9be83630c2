/*
 * Runs the splash as a chain in which each stage starts the next: the title's sequence ends by
 * calling progressbar_come, the bar's slide ends by calling progressbar_fill_start, and that
 * schedules progress_done, which fills the bar and then sends in Play and More. The title takes
 * 2.7 s and the slide 1 s, so filling begins about 3.7 s after the start. The girl's slide and
 * blinking run beside this chain on their own timing.
 */
#include "screens/lodingscreen.h"

#include <engine/host.h>

#include <string>

#include "screens/Main_Screen.h"
#include "screens/controls.h"
#include "screens/inventory.h"

using namespace engine;

namespace {

using Row = kitchen::InventoryRow<lodingscreen>;

constexpr Color kBlack{0, 0, 0, 255};

// Built in this order, all at z 0, so a later row draws over an earlier one. Bar, Play and More
// wait off the canvas until the loading brings them in; the count is invisible by size.
const Row kSplashInventory[] = {
    {&lodingscreen::background, "background", "GW_LOADDING_SCREEN_BG.png", {384, 512}},
    {&lodingscreen::title, "title", "GLIM_WAFT_TITTLE.png", {384, 1500}},
    {&lodingscreen::bar_back, "bar_back", "Progress_Bar_Back.png", {-390, 463}},
    {&lodingscreen::progress_bar, "progress_bar", "Progress_Bar_UP.png", {-390, 463}},
    {&lodingscreen::more_button, "more_button", "loding_More.png", {900, 130}},
    {kitchen::label(&lodingscreen::percent_label, 30, kBlack), "percent_label", "0", {500, 410}, 0, 0.0f},
    {&lodingscreen::play_button, "play_button", "loding_Play.png", {384, -200}},
    {&lodingscreen::girl, "girl", "loding_Girl_Open_Eye.png", {-180, 300}},
};

// Both answer in every state, Play first.
const kitchen::Control<lodingscreen> kControls[] = {
    {&lodingscreen::play_button, nullptr, &lodingscreen::playPressed},
    {&lodingscreen::more_button, nullptr, &lodingscreen::morePressed},
};

// Divides 100 evenly, so the count ends on exactly 100; a step of 3 would still pass the `<= 99`
// test at 99 and show 102.
constexpr int kFillStep = 4;
constexpr double kTickSeconds = 0.1;

}  // namespace

std::unique_ptr<lodingscreen> lodingscreen::create() {
    return kitchen::createScreen<lodingscreen>();
}

std::unique_ptr<Scene> lodingscreen::createScene() {
    return kitchen::createSceneWith<lodingscreen>();
}

bool lodingscreen::init() {
    if (!initScreen()) return false;
    kitchen::buildInventory(*this, kSplashInventory);
    percent_count = 0;
    // The 1 s wait matches the girl's slide below, so she starts blinking as she arrives.
    scheduleOnce(&lodingscreen::mom_animation, 1.0f);

    title->runAction(sequence(delay(1), easeBackOut(moveTo(1, designPoint(384, 766))), rotateTo(0.3, -5),
                              rotateTo(0.3, 5), rotateTo(0.1, 0), callBack([this] { progressbar_come(); })));
    girl->runAction(moveTo(1, designPoint(180, 300)));

    registerTouchHandlers<lodingscreen>();
    return true;
}

void lodingscreen::mom_animation(float) {
    girl->runAction(repeatForever(frameAnimation({"loding_Girl_Close_Eye.png", "loding_Girl_Open_Eye.png"}, 1.0)));
}

void lodingscreen::progressbar_come() {
    bar_back->runAction(easeBackInOut(moveTo(1, designPoint(500, 463))));
    progress_bar->runAction(sequence(moveTo(1, designPoint(500, 463)), callBack([this] { progressbar_fill_start(); })));
}

void lodingscreen::progressbar_fill_start() {
    schedule(&lodingscreen::progress_done, kTickSeconds);
}

void lodingscreen::progress_done(float) {
    // The last step of the bar, and Play after it, wait for the front of the game to arrive.
    const bool lastStep = progress_bar->percentage() < 100 && progress_bar->percentage() + kFillStep >= 100;
    // Returning here leaves both bar and count untouched: filled from 0 they hold at 96, and the
    // step is tried again every 0.1 s until the assets arrive.
    if (lastStep && !Engine::get().assets().frontArrived()) return;
    if (progress_bar->percentage() < 100) {
        progress_bar->setPercentage(progress_bar->percentage() + kFillStep);
    } else {
        // Without this, each later tick would find the bar still full and start the slides again.
        unschedule(&lodingscreen::progress_done);
        for (Node* shrinking :
             {static_cast<Node*>(percent_label), static_cast<Node*>(bar_back), static_cast<Node*>(progress_bar)}) {
            shrinking->runAction(scaleTo(0.5, 0));
        }
        // The 1 s delay equals the timer of more_come, so Play and More slide together, after the
        // 0.5 s shrink is over.
        play_button->runAction(sequence(delay(1), easeBackOut(moveTo(1, designPoint(412, 490)))));
        scheduleOnce(&lodingscreen::more_come, 1.0f);
    }
    // The count reaches 100 on its 25th step and then skips this block, so the tick that starts
    // the shrink does not set the label's scale back.
    if (percent_count <= 99) {
        // The label was built at scale 0, so the first tick is what makes it visible.
        percent_label->setScale(meanFactor());
        percent_count += kFillStep;
        percent_label->setText(std::to_string(percent_count));
    }
}

void lodingscreen::more_come(float) {
    more_button->runAction(easeBackOut(moveTo(1, designPoint(640, 130))));
}

bool lodingscreen::touchBegan(const Touch& touch) {
    kitchen::pressControls(*this, kControls, touch.location);
    return true;
}

void lodingscreen::playPressed() {
    kitchen::goTo<Main_Screen>();
}

void lodingscreen::morePressed() {
    playEffect("Button_Click.mp3", false);
    openURL(kitchen::kMoreGamesKeyword);
}

void lodingscreen::touchMoved(const Touch&) {}

void lodingscreen::touchEnded(const Touch& touch) {
    logTouchLocation(touch);
}
