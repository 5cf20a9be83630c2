#pragma once
// For tests that play a station on a host of their own: a node's centre, a tap on it, and the
// dough station's tools used in turn until the dough is mixed and the rolling pin comes.

#include <engine/sprite.h>

#include <vector>

#include "hosts/headless/headless_host.h"
#include "screens/Choose_Dough_Play_Area.h"

namespace station_walk {

inline engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    return {box.x + box.width / 2, box.y + box.height / 2};
}

inline void tapOn(headless::HeadlessHost& host, const engine::Node* node) {
    const engine::Vec2 at = centreOf(node);
    host.tap(at.x, at.y);
}

// Taps each tool on its turn, waiting until the station asks for the next one.
template <class Screen>
void useTools(headless::HeadlessHost& host, std::vector<engine::Sprite * Screen::*> tools) {
    for (auto tool : tools) {
        Screen* s = host.screen<Screen>();
        const int next = s->stage + 2;
        tapOn(host, s->*tool);
        while (s->stage != next) host.advanceFrames(1);
    }
    host.wait(1.2);
}

inline void mixDough(headless::HeadlessHost& host) {
    using Dough = Choose_Dough_Play_Area;
    useTools<Dough>(host, {&Dough::water_jug, &Dough::flour_box, &Dough::salt_box, &Dough::sugar_box,
                           &Dough::oil_bottle, &Dough::spoon});
}

// The dough mixed and Next tapped: the rolling pin is on its way in, waiting to be taken.
inline void bringRollingPin(headless::HeadlessHost& host) {
    mixDough(host);
    tapOn(host, host.screen<Choose_Dough_Play_Area>()->next_button);
    host.wait(0.6);
}

}  // namespace station_walk
