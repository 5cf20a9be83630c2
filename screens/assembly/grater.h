#pragma once
// The grated-cheese stage: the grater button brings the grater and the cheese block, which
// shrinks through four images over 10 s while the grated cheese grows on the pizza.

#include <engine/sprite.h>

#include "screens/assembly/part.h"

namespace assembly {

class Grater : public Part {
public:
    using Part::Part;

    // The button, the grated cheese (invisible by size), the grater, the block and the shreds.
    void build();
    // The grater stage begins: the button shows.
    void open();
    // A touch; true when it pressed the grater button, which starts the grating.
    bool press(engine::Vec2 at);
    // The grating chain, called by the screen's timers: the shreds start, the block shrinks
    // through `image` steps 2 to 4, and at the end the grater leaves.
    void startShreds();
    void shrinkBlock(const char* image);
    void finish();

    // The grater button's control.
    bool waiting() const { return graterReady_ && graterState_ == Use::Unused; }
    void buttonPressed();

    // The numbers are the ones the tests and logs know.
    enum class Use { Unused = 0, Used = 2 };

    engine::Sprite* grater_button = nullptr;
    engine::Sprite* grated_cheese = nullptr;
    engine::Sprite* grater = nullptr;
    engine::Sprite* cheese_block = nullptr;
    engine::Sprite* cheese_shreds = nullptr;

private:
    bool graterReady_ = false;
    Use graterState_ = Use::Unused;
};

}  // namespace assembly
