#pragma once
// The serving table and the finale: a glass, a napkin, a straw and a table decoration slide in,
// each cycled through five looks by its button; Next brings the children, the stars, Home and
// the photo of the pizza.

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
    // The serving stage: everything slides onto the table, with Next.
    void open();
    // The finale: Next and the buttons park, Home comes in, the stars burst, the pizza is photographed.
    void finale();
    void press(engine::Vec2 at);

    // The serving buttons' controls.
    engine::Sprite* button(int item) const;
    bool buttonAnswers(int) const { return serving_step == Step::Open; }
    void nextLook(int item);

    // The numbers are the ones the tests and logs know.
    enum class Step { NotBegun = 0, Open = 1, Closed = 5 };
    Step serving_step = Step::NotBegun;
    // The look shown: 0 is the first look (image 03), then 1 to 5.
    int decoration_choice = 0;
    int glass_choice = 0;
    int napkin_choice = 0;
    int straw_choice = 0;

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
    Keepsake keepsake{screen_};
};

}  // namespace assembly
