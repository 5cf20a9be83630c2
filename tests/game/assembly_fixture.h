#pragma once
// The assembly station on the headless host, with the walk through its stages that several suites share.

#include "screens/Add_Sauce_4_play_area.h"
#include "tests/game/station_fixture.h"

class AssemblyTest : public StationTest<Add_Sauce_4_play_area> {
protected:
    using Stage = Add_Sauce_4_play_area::Stage;

    void next() { tapOn(screen()->next_button); }
    // Steps to `stage` with prompt taps, finishing the oven and the grater on the way.
    void reachStage(Stage stage) {
        while (screen()->stage < stage) {
            if (screen()->stage == Stage::Oven) {
                host.wait(2.1);
                tapOn(screen()->oven.oven_button);
            }
            if (screen()->stage == Stage::Grater) {
                tapOn(screen()->grater.grater_button);
                host.wait(11.5);
            }
            next();
        }
    }
};
