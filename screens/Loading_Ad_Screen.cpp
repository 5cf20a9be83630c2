/*
 * Runs a wait screen whose bar fills in timed ticks, may send an ad request on the way and then
 * hands over according to the caller's Route. The screen is either the content of its own scene or
 * an overlay on a station, and its wait show is added beside it, not inside it, so the screen must
 * remove that node itself. init fixes the fill per tick and starts the timer, after which
 * progress_done drives the rest. The route is looked up from Which_View on every tick, so that
 * global must keep the caller's value until the bar is full.
 */
#include "screens/Loading_Ad_Screen.h"

#include <engine/host.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "screens/Add_Sauce_4_play_area.h"
#include "screens/ad_units.h"
#include "screens/ad_wait.h"
#include "screens/globals.h"
#include "screens/guidance.h"
#include "screens/inventory.h"

using namespace engine;

namespace {

using Row = kitchen::InventoryRow<Loading_Ad_Screen>;

constexpr Color kWhite{255, 255, 255, 255};

const Row kAdInventory[] = {
    {&Loading_Ad_Screen::background, "background", "play_screen_Bg.png", {384, 512}},
    {&Loading_Ad_Screen::trans_image, "trans_image", "trans-bg.png", {384, 512}},
    {kitchen::label(&Loading_Ad_Screen::loading_label, 60, kWhite), "loading_label", "Loading..", {400, 580}, 1},
    {&Loading_Ad_Screen::bar_back, "bar_back", "progress-back1.png", {385, 445}},
    {&Loading_Ad_Screen::progress_bar, "progress_bar", "progress-top2.png", {385, 445}},
    // Its text is replaced by the first tick, which also makes it visible.
    {kitchen::label(&Loading_Ad_Screen::percent_label, 30, kWhite), "percent_label", "40", {400, 520}, 0, 0.0f},
};

// What the screen does for each caller, by the value of Which_View.
enum class WhenFull { MoveOff, OpenAssembly };
// The ad unit is held as a function, so the identifier is read when the request goes out and a
// later setAdUnits call still counts.
struct Route {
    int which_view;
    const std::string& (*ad_unit)();
    const char* log_word;
    WhenFull when_full;
};
constexpr Route kRoutes[] = {
    {2, kitchen::stationsAdUnit, "vortlan11111", WhenFull::MoveOff},       // overlay on the dough station
    {3, kitchen::stationsAdUnit, "vortlan11111", WhenFull::OpenAssembly},  // scene after the sauce station
    {4, kitchen::assemblyAdUnit, "vortlan13333", WhenFull::MoveOff},       // overlay on the assembly station
};

// The route of the current caller, or null when nobody set Which_View.
const Route* currentRoute() {
    // A value outside the table is no error: the bar still fills and the wait show ends, but no
    // request is sent and the screen neither moves off nor opens another.
    for (const Route& route : kRoutes) {
        if (route.which_view == Which_View) return &route;
    }
    return nullptr;
}

// The overlays laid over a station and not yet destroyed: the station asks every frame whether one
// covers it, and a look through its children would cost more the more it holds.
std::vector<const Loading_Ad_Screen*>& laidOverlays() {
    static std::vector<const Loading_Ad_Screen*> laid;
    return laid;
}

constexpr int kAdRequestPercent = 30;
constexpr double kTickSeconds = 0.1;
// Every fill passes through the request and lands on full.
static_assert(kAdRequestPercent % kitchen::kShortWaitPercentPerTick == 0 &&
              100 % kitchen::kShortWaitPercentPerTick == 0);

}  // namespace

std::unique_ptr<Loading_Ad_Screen> Loading_Ad_Screen::create() {
    return kitchen::createScreen<Loading_Ad_Screen>();
}

std::unique_ptr<Scene> Loading_Ad_Screen::createScene() {
    auto scene = Scene::create();
    if (auto screen = create()) {
        Loading_Ad_Screen* shown = scene->addChild(std::move(screen), 0);
        shown->wait_show = kitchen::addWaitShow(*scene, 1, shown->width_factor, shown->height_factor);
    }
    return scene;
}

Loading_Ad_Screen* Loading_Ad_Screen::layOver(Node& station) {
    auto overlay = create();
    if (!overlay) return nullptr;
    // The raw pointer stays good after the move below, because moving a unique_ptr does not move
    // the screen; the destructor takes it out of the list again.
    laidOverlays().push_back(overlay.get());
    Loading_Ad_Screen* laid = station.addChild(std::move(overlay), kOverlayZ);
    laid->wait_show = kitchen::addWaitShow(station, kOverlayZ + 1, laid->width_factor, laid->height_factor);
    return laid;
}

bool Loading_Ad_Screen::covers(const Node& station) {
    for (const Loading_Ad_Screen* overlay : laidOverlays()) {
        // A full overlay stays a child of its station with its pieces parked off to the right, so
        // the parent alone does not settle the answer; the background's place does.
        if (overlay->parent() == &station && kitchen::standsOnCanvas(overlay->background)) return true;
    }
    return false;
}

Loading_Ad_Screen::~Loading_Ad_Screen() {
    std::vector<const Loading_Ad_Screen*>& laid = laidOverlays();
    laid.erase(std::remove(laid.begin(), laid.end(), this), laid.end());
}

bool Loading_Ad_Screen::init() {
    if (!initScreen()) return false;
    kitchen::buildInventory(*this, kAdInventory);
    trans_image->setScaleX(width_factor * 1.4f);
    const float mean = meanFactor();
    loading_label->runAction(repeatForever(sequence(scaleTo(1, 1.1f * mean), scaleTo(1, mean))));

    percent_count = 1;
    percent_step = kitchen::adWaitPercentPerTick();
    progressbar_fill_start();
    registerTouchHandlers<Loading_Ad_Screen>();
    return true;
}

void Loading_Ad_Screen::progressbar_fill_start() {
    schedule(&Loading_Ad_Screen::progress_done, kTickSeconds);
}

void Loading_Ad_Screen::progress_done(float) {
    progress_bar->setVisible(true);
    const Route* route = currentRoute();
    // The assembly station's files are the last to stream in: the full bar waits for them.
    const bool opensAssembly = route != nullptr && route->when_full == WhenFull::OpenAssembly;
    // Returning here leaves the timer running, so the files are asked about again every 0.1 s,
    // with the bar full and the show still on.
    if (progress_bar->percentage() >= 100 && opensAssembly && !Engine::get().assets().everythingArrived()) return;
    if (progress_bar->percentage() < 100) {
        // The test comes before the fill is raised, so it holds on a single tick: at 10 percent a
        // tick the bar reads 30 once, then goes on to 40. Exact comparison works because small
        // whole numbers are exact in a float.
        if (progress_bar->percentage() == kAdRequestPercent && route != nullptr) {
            Engine::get().log().debug("%s", route->log_word);
            openURL(route->ad_unit().c_str());
        }
        progress_bar->setPercentage(progress_bar->percentage() + static_cast<float>(percent_step));
    } else {
        unschedule(&Loading_Ad_Screen::progress_done);
        percent_label->runAction(scaleTo(0.5, 0));
        endWaitShow();
        if (route != nullptr && route->when_full == WhenFull::MoveOff) moveOffCanvas();
        if (opensAssembly) kitchen::goTo<Add_Sauce_4_play_area>();
    }
    // The number starts at 1 and is capped: in steps of 10 it goes 11, 21, up to 91, then 100
    // rather than 101. Once it is at 100 this block is skipped, so it does not undo the shrinking
    // started above.
    if (percent_count <= 99) {
        percent_label->setScale(meanFactor());
        percent_count = std::min(100, percent_count + percent_step);
        percent_label->setText(std::to_string(percent_count));
    }
}

void Loading_Ad_Screen::endWaitShow() {
    if (wait_show == nullptr) return;
    wait_show->removeFromParent();
    wait_show = nullptr;
}

void Loading_Ad_Screen::moveOffCanvas() {
    const std::pair<Node*, Vec2> parked[] = {
        {background, {4000, 650}}, {trans_image, {4000, 650}},  {loading_label, {4000, 650}},
        {bar_back, {3850, 445}},   {progress_bar, {3850, 445}}, {percent_label, {4000, 520}},
    };
    for (const auto& [node, at] : parked) node->setPosition(designPoint(at));
}

bool Loading_Ad_Screen::touchBegan(const Touch&) {
    return true;
}

void Loading_Ad_Screen::touchMoved(const Touch&) {}

void Loading_Ad_Screen::touchEnded(const Touch& touch) {
    logTouchLocation(touch);
}
