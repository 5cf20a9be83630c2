#include "screens/ad_wait.h"

namespace kitchen {

namespace {

// Outlives every screen and every game, as the ad units do.
bool& shortWaitsChosen() {
    static bool chosen = false;
    return chosen;
}

}  // namespace

void setShortWaits(bool on) {
    shortWaitsChosen() = on;
}

bool shortWaits() {
    return shortWaitsChosen();
}

int adWaitPercentPerTick() {
    return shortWaits() ? kShortWaitPercentPerTick : kPercentPerTick;
}

}  // namespace kitchen
