#pragma once
// What a grown-up chose behind the gate, for the game's additions to read: the hint's delay, easy touch
// and calm motion. Specified timings never read these.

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

}  // namespace kitchen
