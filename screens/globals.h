#pragma once
// The three process-wide integers through which the screens pass information.

// Which station is about to show the ad loading screen: 2 dough, 3 sauce, 4 assembly.
extern int Which_View;
// Number of the last cheddar piece laid at the assembly station.
extern int pass_value;
// Always set right after pass_value, to the same value.
extern int pass_chack;
