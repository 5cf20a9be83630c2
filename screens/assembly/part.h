#pragma once
// What every part of the assembly station starts from: the screen it builds in, whose kit
// (design points, stretch, sounds, timers) it uses.

class Add_Sauce_4_play_area;

namespace assembly {

class Part {
public:
    explicit Part(Add_Sauce_4_play_area& screen) : screen_(screen) {}

protected:
    Add_Sauce_4_play_area& screen_;
};

}  // namespace assembly
