#pragma once
// What a grown-up chose behind the gate, for the game's additions to read: the hint's delay, easy touch
// and calm motion. Specified timings never read these.

#include <string>
#include <vector>

namespace kitchen {

struct GrownupSettings {
    // Seconds of idling before the pointing hand shows; 0 means never.
    double hintDelaySeconds = 5.0;
    // Each drag also works as tap-then-tap.
    bool easyTouch = false;
    // The additions' motion (hint glide, wobble, flash, photo flight, characters' bounces) softened.
    bool calmMotion = false;
};

// Outlives every screen and every game, as the ad settings do.
GrownupSettings& grownupSettings();

// Sets one setting by the words hosts, scripts and the desktop's settings file use:
// "hint-delay" 5|10|20|off, "easy-touch" on|off, "calm-motion" on|off. Returns "" when it was set, else
// what is wrong (`unknown setting "speed"`), and `settings` is unchanged.
std::string chooseSetting(const std::string& name, const std::string& value, GrownupSettings& settings);

// What chooseSetting would say of `name` and `value`, without setting anything.
std::string settingProblem(const std::string& name, const std::string& value);

// Every setting as "name value", in the words chooseSetting reads back.
std::vector<std::string> settingWords(const GrownupSettings& settings);

}  // namespace kitchen
