#pragma once
// The serving table and the finale: a glass, a napkin, a straw and a table decoration slide in,
// each cycled through five looks by its button; Next brings the children, the stars and the
// photo of the pizza.

#include <engine/particles.h>
#include <engine/sprite.h>

#include "screens/assembly/keepsake.h"
#include "screens/assembly/part.h"

namespace assembly {

class Serving : public Part {
public:
    using Part::Part;

    // The four items and their buttons, off the canvas.
    void build();
    // The serving stage: everything slides onto the table, and the ad overlay is laid over it.
    void open();
    // The finale: the buttons park, the stars burst, the pizza is photographed.
    void finale();
    void press(engine::Vec2 at);

    // The serving buttons' controls.
    engine::Sprite* button(int item) const;
    bool buttonAnswers(int) const { return servingStep_ == Step::Open; }
    void nextLook(int item);
    // The look item `item` (in button order: decoration, napkin, glass, straw) shows: 0 is the
    // first look it came in with, then 1 to 5.
    int look(int item) const { return looks_[item]; }
    static constexpr int kItemCount = 4;

    // The numbers are the ones the tests and logs know.
    enum class Step { NotBegun = 0, Open = 1, Closed = 5 };

    engine::Sprite* glass = nullptr;
    engine::Sprite* napkin = nullptr;
    engine::Sprite* straw = nullptr;
    engine::Sprite* table_decoration = nullptr;
    engine::Sprite* decoration_button = nullptr;
    engine::Sprite* glass_button = nullptr;
    engine::Sprite* napkin_button = nullptr;
    engine::Sprite* straw_button = nullptr;
    engine::ParticleEmitter* finale_stars = nullptr;
    // The ad overlay laid over the table, kept out of the photo.
    engine::Node* ad_overlay = nullptr;
    Keepsake keepsake{kit_};

private:
    Step servingStep_ = Step::NotBegun;
    // The look each button's item shows, in button order: 0 is the first look (image 03), then 1 to 5.
    int looks_[kItemCount] = {};
};

}  // namespace assembly
