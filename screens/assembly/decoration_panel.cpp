/*
 * Builds the panel's sprites from tables of rows and turns a touch into a tab switch, a page turn
 * or a new hair or mouth. press() tries control tables that point at this class's own methods, so
 * openTab(), nextPage() and chooseHair() are reached through those tables. Tabs and pages change
 * by moving items between the slots and a far parking spot, while decorStep_, tabOpen_ and
 * panelPage_ hold what is showing. The sprites must be built before open() or close(), which use
 * them without a null check.
 */
#include "screens/assembly/decoration_panel.h"

#include <string>

#include "screens/controls.h"
#include "screens/inventory.h"

namespace assembly {

namespace {

using engine::Sprite;
using engine::Vec2;
using Row = kitchen::InventoryRow<DecorationPanel>;
using Tab = DecorationPanel::Tab;

// The trailing false starts a sprite hidden: open() shows the tabs and the panel, while hair and
// mouth wait for the first choice in putOnFace().
const Row kTabsAndFace[] = {
    {&DecorationPanel::vegetables_tab, "vegetables_tab", "Vegetables.png", {668.53f, 333.29f}, 0, 1.0f, false},
    {&DecorationPanel::hair_tab, "hair_tab", "veg_1_tool.png", {116.44f, 371.23f}, 0, 0.8f, false},
    {&DecorationPanel::mouth_tab, "mouth_tab", "veg_3_tool.png", {99.47f, 200}, 0, 0.8f, false},
    {&DecorationPanel::panel, "panel", "Panel.png", {388.99f, 28.79f}, 0, 1.0f, false},
    {&DecorationPanel::hair, "hair", "Hair_01.png", {371.02f, 210.50f}, 0, 1.0f, false},
    {&DecorationPanel::mouth, "mouth", "Mouth_Use_01.png", {371.02f, 354}, 0, 1.0f, false},
};

constexpr Vec2 kPanelBackShown = {47.55f, 49.76f};
constexpr Vec2 kPanelBackParked = {-200, 49.76f};
constexpr Vec2 kPanelNextShown = {720, 49.76f};
constexpr Vec2 kPanelNextParked = {1000, 49.76f};

const Row kArrows[] = {
    {&DecorationPanel::panel_back, "panel_back", "Back_Button.png", kPanelBackParked, 0, 0.8f},
    {&DecorationPanel::panel_next, "panel_next", "Next_Buttton.png", kPanelNextParked, 0, 0.8f},
};

// Must stay within kChoicesPerTab, because item() uses these numbers to index the thumbnail
// arrays.
constexpr int kItemsPerTab = 10;
constexpr int kItemsPerPage = 4;
// Ten items at four a page fill pages 0, 1 and 2, the last holding only items 9 and 10; change
// this together with the two counts above.
constexpr int kLastPage = 2;
const Vec2 kPanelSlots[kItemsPerPage] = {{152.38f, 55.75f}, {315.11f, 55.75f}, {474.85f, 55.75f}, {598.65f, 55.75f}};
constexpr Vec2 kParkedItem = {2000, 2000};
constexpr Vec2 kParkedPixels = {2000, 2000};
constexpr Tab kTabs[] = {Tab::Vegetables, Tab::Hair, Tab::Mouth};

const kitchen::FamilyRow<DecorationPanel, DecorationPanel::kChoicesPerTab> kThumbnails[] = {
    {&DecorationPanel::hair_choices, "hair_choices", "Panel_Hair_0%d.png", nullptr, 0, kParkedItem},
    {&DecorationPanel::mouth_choices, "mouth_choices", "Panel_Mouth_0%d.png", nullptr, 0, kParkedItem},
};

const kitchen::ControlFamily<DecorationPanel> kTabControls = {3, &DecorationPanel::tabButton, &DecorationPanel::tabIdle,
                                                              &DecorationPanel::openTab};
const kitchen::Control<DecorationPanel> kArrowControls[] = {
    {&DecorationPanel::panel_next, &DecorationPanel::paging, &DecorationPanel::nextPage},
    {&DecorationPanel::panel_back, &DecorationPanel::paging, &DecorationPanel::previousPage},
};
const kitchen::ControlFamily<DecorationPanel> kHairControls = {
    DecorationPanel::kChoicesPerTab, &DecorationPanel::hairChoice, nullptr, &DecorationPanel::chooseHair};
const kitchen::ControlFamily<DecorationPanel> kMouthControls = {
    DecorationPanel::kChoicesPerTab, &DecorationPanel::mouthChoice, nullptr, &DecorationPanel::chooseMouth};

int index(Tab tab) {
    return static_cast<int>(tab);
}

}  // namespace

void DecorationPanel::buildTabs() {
    kit_.build(*this, kTabsAndFace);
}

void DecorationPanel::buildArrows() {
    kit_.build(*this, kArrows);
}

void DecorationPanel::buildThumbnails() {
    for (const auto& family : kThumbnails) {
        kit_.build(*this, family);
        // The host's log counts one line a thumbnail, whichever tab it is on.
        for (int n = 0; n < kChoicesPerTab; ++n) engine::Engine::get().log().debug("hair");
    }
}

// Chooses no tab: until one is first tapped activeTab() is -1, so paging() is false and the arrows
// have nothing to page.
void DecorationPanel::open() {
    decorStep_ = Step::Open;
    for (Sprite* shown : {vegetables_tab, panel, hair_tab, mouth_tab}) shown->setVisible(true);
}

// tabOpen_ keeps its last value, so press() and vegetablesShown() rely on decorStep_ to know that
// the panel is closed. The chosen hair and mouth are left alone and stay on the pizza.
void DecorationPanel::close() {
    decorStep_ = Step::Closed;
    for (Sprite* tab : {vegetables_tab, hair_tab, mouth_tab}) tab->setVisible(false);
    for (Sprite* parked : {panel_next, panel_back, panel}) parked->setPosition(kParkedPixels);
    for (int n = 0; n < kChoicesPerTab; ++n) {
        hair_choices[n]->setVisible(false);
        mouth_choices[n]->setVisible(false);
    }
}

void DecorationPanel::parkArrows() {
    for (Sprite* arrow : {panel_back, panel_next}) arrow->setPosition({2000, 20000});
}

void DecorationPanel::press(Vec2 at) {
    if (decorStep_ != Step::Open) return;
    kitchen::pressControls(*this, kArrowControls, at);
    kitchen::pressControls(*this, kTabControls, at);
    // Clears the dimming left by an earlier choice before the thumbnails are tried, so that the
    // one putOnFace() dims now stays dim until the next touch.
    for (int n = 0; n < kChoicesPerTab; ++n) {
        hair_choices[n]->setOpacity(255);
        mouth_choices[n]->setOpacity(255);
    }
    if (tabOpen_[index(Tab::Hair)]) {
        engine::Engine::get().log().debug("hair_usew1111");
        kitchen::pressControls(*this, kHairControls, at);
    }
    if (tabOpen_[index(Tab::Mouth)]) kitchen::pressControls(*this, kMouthControls, at);
}

bool DecorationPanel::vegetablesShown() const {
    return decorStep_ == Step::Open && tabOpen_[index(Tab::Vegetables)];
}

int DecorationPanel::activeTab() const {
    for (Tab tab : kTabs) {
        if (tabOpen_[index(tab)]) return index(tab);
    }
    return -1;
}

Sprite* DecorationPanel::item(Tab tab, int number) const {
    switch (tab) {
        case Tab::Vegetables:
            return pieces_.icon(number - 1);
        case Tab::Hair:
            return hair_choices[number - 1];
        case Tab::Mouth:
            return mouth_choices[number - 1];
    }
    return nullptr;
}

Sprite* DecorationPanel::tabButton(int tab) const {
    switch (Tab(tab)) {
        case Tab::Vegetables:
            return vegetables_tab;
        case Tab::Hair:
            return hair_tab;
        case Tab::Mouth:
            return mouth_tab;
    }
    return nullptr;
}

// Has no bounds check of its own: showPage() parks this arrow on the last page and the back arrow
// on page 0, which keeps panelPage_ within 0 to 2. A tab must be open, since for -1 item() returns
// null and parkPage() would dereference it.
void DecorationPanel::nextPage() {
    kit_.playEffect("Button_Click.mp3", false);
    const Tab tab = Tab(activeTab());
    panelPage_ += 1;
    parkPage(tab, panelPage_ - 1);
    showPage(tab, panelPage_);
}

void DecorationPanel::previousPage() {
    kit_.playEffect("Button_Click.mp3", false);
    const Tab tab = Tab(activeTab());
    panelPage_ -= 1;
    parkPage(tab, panelPage_ + 1);
    showPage(tab, panelPage_);
}

// Puts the page's items in the slots and the arrows where that page wants them.
void DecorationPanel::showPage(Tab tab, int page) {
    panel_back->setPosition(kit_.designPoint(page == 0 ? kPanelBackParked : kPanelBackShown));
    panel_next->setPosition(kit_.designPoint(page == kLastPage ? kPanelNextParked : kPanelNextShown));
    for (int slot = 0; slot < kItemsPerPage; ++slot) {
        // Page 1, slot 2 gives 1 * 4 + 2 + 1 = item 7. On page 2, slots 2 and 3 give 11 and 12,
        // which the check below skips, so those slots stay empty.
        const int number = page * kItemsPerPage + slot + 1;
        if (number <= kItemsPerTab) item(tab, number)->setPosition(kit_.designPoint(kPanelSlots[slot]));
    }
}

void DecorationPanel::parkPage(Tab tab, int page) {
    for (int slot = 0; slot < kItemsPerPage; ++slot) {
        const int number = page * kItemsPerPage + slot + 1;
        if (number <= kItemsPerTab) item(tab, number)->setPosition(kit_.designPoint(kParkedItem));
    }
}

void DecorationPanel::openTab(int tapped) {
    kit_.playEffect("Button_Click.mp3", false);
    for (Tab tab : kTabs) tabButton(index(tab))->setOpacity(index(tab) == tapped ? 150 : 255);
    for (Tab tab : kTabs) {
        // Covers the vegetable icons too, which press() does not reset as it does the hair and
        // mouth thumbnails.
        for (int n = 1; n <= kItemsPerTab; ++n) item(tab, n)->setOpacity(255);
    }
    panelPage_ = 0;
    for (Tab tab : kTabs) tabOpen_[index(tab)] = index(tab) == tapped;
    showPage(Tab(tapped), 0);
    // The other tabs are parked in full, not just the page last shown, so the page each was on
    // need not be remembered.
    for (Tab tab : kTabs) {
        if (index(tab) == tapped) continue;
        for (int n = 1; n <= kItemsPerTab; ++n) item(tab, n)->setPosition(kit_.designPoint(kParkedItem));
    }
}

void DecorationPanel::chooseHair(int index) {
    putOnFace(Tab::Hair, index + 1);
}

void DecorationPanel::chooseMouth(int index) {
    putOnFace(Tab::Mouth, index + 1);
}

void DecorationPanel::putOnFace(Tab tab, int number) {
    const bool isHair = tab == Tab::Hair;
    engine::Log& log = engine::Engine::get().log();
    Sprite* face = isHair ? hair : mouth;
    kit_.playEffect("Change_Sound.mp3", false);
    // The sparkle is set up before std::move hands it to the kit; afterwards only the returned
    // pointer may be used. The face's position is already converted, so it is copied without
    // designPoint().
    auto sparkle = engine::ParticleEmitter::create("slow_star.plist");
    sparkle->setPosition(face->position());
    kit_.stretch(*sparkle);
    sparkle->setName(isHair ? "hair_sparkle" : "mouth_sparkle");
    (isHair ? hair_sparkle : mouth_sparkle) = kit_.add(std::move(sparkle), 500);
    item(tab, number)->setOpacity(150);
    log.debug("%s", isHair ? "hair_usew" : "mouth_panel");
    // madeOf() later reads this visibility to learn whether the pizza was given hair or a mouth.
    face->setVisible(true);
    face->setImage(kitchen::numbered(isHair ? "Hair_0%d.png" : "Mouth_Use_0%d.png", number));
    // The latest choice goes above everything laid so far, so a mouth chosen after the hair is
    // drawn over it.
    face->setZOrder(kit_.nextTopZ());
    kit_.tell({isHair ? Deed::HairChosen : Deed::MouthChosen, number});
}

}  // namespace assembly
