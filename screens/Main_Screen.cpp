/*
 * Builds the menu, sets its pieces in motion and sends each touch through one control table that
 * picks the method to run. Play and the wall button lead to other screens and share hand_over,
 * which each sets before it asks for the change, so that whichever comes first shuts out the
 * other. Play leaves through a half-second timer and redirect, while the wall is asked for at
 * once.
 */
#include "screens/Main_Screen.h"

#include "screens/Choose_Dough_Play_Area.h"
#include "screens/Pizza_Wall.h"
#include "screens/controls.h"
#include "screens/inventory.h"

using namespace engine;

namespace {

using Row = kitchen::InventoryRow<Main_Screen>;

// Built in this order; the character, Play and More slide in from off the canvas, and the
// games-trailer button never reaches it.
const Row kMenuInventory[] = {
    {&Main_Screen::background, "background", "Main_Screen_Bg.png", {384, 512}},
    {&Main_Screen::title, "title", "Title (2).png", {245, 623}},
    {&Main_Screen::character, "character", "Main_Screen_Character.png", {1000, 517}},
    {&Main_Screen::play_button, "play_button", "Play_Button.png", {-255, 360}, 5},
    {&Main_Screen::more_button, "more_button", "More_Button.png", {-106, 98}},
    {&Main_Screen::games_trailer_button, "games_trailer_button", "Games_Trailer_02.png", {3280000.09f, -200}},
    // Bottom right, clear of the character's feet (y 267), Play and More.
    {&Main_Screen::wall_button, "wall_button", "Wall_Button.png", {880, 110}},
};

constexpr const char* kPressSound = "save_sfx.mp3";

// Tried in this order; once one way out is under way, the other does not answer.
const kitchen::Control<Main_Screen> kControls[] = {
    {&Main_Screen::games_trailer_button, nullptr, &Main_Screen::gamesTrailerPressed},
    {&Main_Screen::play_button, &Main_Screen::doughMayOpen, &Main_Screen::playPressed},
    {&Main_Screen::more_button, nullptr, &Main_Screen::morePressed},
    {&Main_Screen::character, nullptr, &Main_Screen::characterPressed},
    {&Main_Screen::wall_button, &Main_Screen::wallMayOpen, &Main_Screen::wallPressed},
};

}  // namespace

std::unique_ptr<Main_Screen> Main_Screen::create() {
    return kitchen::createScreen<Main_Screen>();
}

std::unique_ptr<Scene> Main_Screen::createScene() {
    return kitchen::createSceneWith<Main_Screen>();
}

bool Main_Screen::init() {
    if (!initScreen()) return false;
    kitchen::buildInventory(*this, kMenuInventory);

    const float mean = meanFactor();
    title->runAction(rotateBy(1.3, 360));
    title->runAction(repeatForever(sequence(scaleTo(0.5, 0.9f * mean), scaleTo(0.5, mean), delay(0.3))));
    // Both actions run from the start: the slide ends at 0.8 s (0.5 + 0.3) and the first hop
    // starts at 1 s, so they do not pull the character two ways. The hop ends 6 points further
    // right, and later hops land on that same spot.
    character->runAction(sequence(delay(0.5), moveTo(0.3, designPoint(554, 517))));
    character->runAction(repeatForever(sequence(delay(1), jumpTo(0.5, designPoint(560, 517), 10, 1), delay(2))));
    // Play comes to rest last, at 2.5 s; More and the wall button are in place at 1 s.
    play_button->runAction(sequence(delay(1.5), easeBackOut(moveTo(1, designPoint(255, 360)))));
    play_button->runAction(pulse());
    more_button->runAction(sequence(delay(0.7), moveTo(0.3, designPoint(106, 98))));
    games_trailer_button->runAction(pulse());
    wall_button->runAction(sequence(delay(0.7), moveTo(0.3, designPoint(670, 110))));

    registerTouchHandlers<Main_Screen>();
    return true;
}

void Main_Screen::burst(const char* plist, Vec2 at, int z) {
    auto emitter = ParticleEmitter::create(plist);
    emitter->setName("menu_particle");
    placeAt(*emitter, at);
    // Just the latest burst is kept here; an earlier one is not removed from the screen by this
    // method.
    menu_particle = addChild(std::move(emitter), z);
}

void Main_Screen::redirect(float) {
    kitchen::goTo<Choose_Dough_Play_Area>();
}

bool Main_Screen::touchBegan(const Touch& touch) {
    kitchen::pressControls(*this, kControls, touch.location);
    return true;
}

void Main_Screen::gamesTrailerPressed() {
    playEffect(kPressSound, true);
}

void Main_Screen::playPressed() {
    // From here wallMayOpen is false, yet doughMayOpen stays true, so another tap on Play during
    // the half second repeats the sound and the burst.
    hand_over = HandOver::Dough;
    playEffect(kPressSound, true);
    burst("tool_particle_11.plist", {324.10f, 431.13f}, 10);
    // A second tap only re-arms the pending timer, which keeps the first tap's due time.
    scheduleOnce(&Main_Screen::redirect, 0.5f);
}

void Main_Screen::morePressed() {
    playEffect(kPressSound, true);
    openURL(kitchen::kMoreGamesKeyword);
}

void Main_Screen::characterPressed() {
    playEffect(kPressSound, true);
    burst("tool_particle_111.plist", {586.67f, 548.94f}, 0);
    character->runAction(pressPulse());
}

void Main_Screen::wallPressed() {
    // A value other than None also closes wallMayOpen, so a second tap cannot ask for the wall
    // twice.
    hand_over = HandOver::Wall;
    playEffect(kPressSound, true);
    kitchen::goTo<Pizza_Wall>();
}

void Main_Screen::touchMoved(const Touch&) {}

void Main_Screen::touchEnded(const Touch& touch) {
    logTouchLocation(touch);
}
