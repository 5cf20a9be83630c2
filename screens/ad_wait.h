#pragma once
// How long the ad loading screen holds its bar. A host that shows an ad in that time keeps the full
// wait; one that shows none may let a grown-up choose short waits (pizza_kitchen_set_short_waits). The
// request, the log word and the hand-over stay the same either way; only the bar fills faster.

namespace kitchen {

// The bar's fill in each of its 0.1 s ticks: a 10 s wait, or a 1 s one with short waits.
constexpr int kPercentPerTick = 1;
constexpr int kShortWaitPercentPerTick = 10;

// Host configuration, not game state: a screen reads it when it is built, so a wait already running
// keeps its pace.
void setShortWaits(bool on);
bool shortWaits();
// The fill per tick the switch asks for now.
int adWaitPercentPerTick();

}  // namespace kitchen
