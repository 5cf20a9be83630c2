#pragma once
// The decoration panel of the toppings stage: three tabs (vegetables, hair, mouth), pages of
// four items with arrows, and the hair and mouth put on the pizza's face.

#include <engine/particles.h>
#include <engine/sprite.h>

#include "screens/assembly/part.h"
#include "screens/assembly/pieces.h"

namespace assembly {

class DecorationPanel : public Part {
public:
    // `pieces` holds the vegetable icons, the items of the vegetables tab.
    DecorationPanel(Kit& kit, const Pieces& pieces) : Part(kit), pieces_(pieces) {}

    // Thumbnails of the hair and mouth tabs, numbered 1 to 10 (index 0 is thumbnail 1).
    static constexpr int kChoicesPerTab = 10;
    using ChoiceSet = engine::Sprite* [kChoicesPerTab];
    // The three tabs, in the order their buttons are tried.
    enum class Tab { Vegetables = 0, Hair = 1, Mouth = 2 };

    // Building, in the screen's drawing order: tabs, panel and face, then (after the vegetable
    // icons) the arrows, then the thumbnails.
    void buildTabs();
    void buildArrows();
    void buildThumbnails();

    // Stage entries: the toppings stage shows the tabs and the panel; the oven hides them and
    // parks the panel; the grater parks the arrows again.
    void open();
    void close();
    void parkArrows();

    // A touch, answered while the panel is open.
    void press(engine::Vec2 at);
    // The panel is open on its vegetables tab, where a touch may lay a vegetable piece.
    bool vegetablesShown() const;

    // The tab and arrow controls.
    engine::Sprite* tabButton(int tab) const;
    bool tabIdle(int tab) const { return !tabOpen_[tab]; }
    void openTab(int tab);
    bool paging() const { return activeTab() >= 0; }
    void nextPage();
    void previousPage();
    engine::Sprite* hairChoice(int index) const { return hair_choices[index]; }
    engine::Sprite* mouthChoice(int index) const { return mouth_choices[index]; }
    void chooseHair(int index);
    void chooseMouth(int index);

    // The numbers are the ones the tests and logs know.
    enum class Step { NotBegun = 0, Open = 1, Closed = 2 };
    // Page of the open tab, 0 to 2.
    int page() const { return panelPage_; }

    engine::Sprite* vegetables_tab = nullptr;
    engine::Sprite* hair_tab = nullptr;
    engine::Sprite* mouth_tab = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* hair = nullptr;
    engine::Sprite* mouth = nullptr;
    engine::Sprite* panel_back = nullptr;
    engine::Sprite* panel_next = nullptr;
    ChoiceSet hair_choices = {};
    ChoiceSet mouth_choices = {};
    // The latest effect of each kind; earlier ones stay in the layer.
    engine::ParticleEmitter* hair_sparkle = nullptr;
    engine::ParticleEmitter* mouth_sparkle = nullptr;

private:
    int activeTab() const;
    engine::Sprite* item(Tab tab, int number) const;
    void showPage(Tab tab, int page);
    void parkPage(Tab tab, int page);
    void putOnFace(Tab tab, int number);

    const Pieces& pieces_;
    Step decorStep_ = Step::NotBegun;
    // Which tab is open, by Tab; at most one.
    bool tabOpen_[3] = {};
    int panelPage_ = 0;
};

}  // namespace assembly
