#pragma once
// The assembly station: sauce, cheese, toppings and a face, the oven, grated cheese, serving.
// The screen keeps the stage machine, its shared controls (Next, Home), its timers and the order
// in which a touch is offered to each stage's part; the parts under screens/assembly/ hold each
// stage's nodes, table, state and handlers, use the screen through their kit and report back.

#include <memory>

#include "screens/assembly/decoration_panel.h"
#include "screens/assembly/grater.h"
#include "screens/assembly/kids.h"
#include "screens/assembly/little_chef.h"
#include "screens/assembly/oven.h"
#include "screens/assembly/pieces.h"
#include "screens/assembly/sauce_painting.h"
#include "screens/assembly/serving.h"
#include "screens/station_screen.h"

class Add_Sauce_4_play_area : public kitchen::StationScreen {
public:
    // A built screen, or null when building failed.
    static std::unique_ptr<Add_Sauce_4_play_area> create();
    // A scene whose only child is a new screen.
    static std::unique_ptr<engine::Scene> createScene();
    const char* kindName() const override { return "Add_Sauce_4_play_area"; }
    bool init() override;

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    // The sauce tool goes home, as on a lift.
    void touchCancelled(const engine::Touch& touch);

    // Timed callbacks: the grating chain and the oven button arming.
    void cheez_animation(float dt);
    void texture_change_1(float dt);
    void texture_change_2(float dt);
    void texture_change_3(float dt);
    void texture_change_4(float dt);
    void red_method(float dt);

    // The screen's own controls.
    void homePressed();
    void nextPressed();

    // Accepted Next taps: the stage the station is in (the numbers the tests know).
    enum class Stage { Sauce = 0, Cheese = 1, Toppings = 2, Oven = 3, Grater = 4, Serving = 5, Finale = 6 };
    Stage stage = Stage::Sauce;
    // The z-order of the latest laid piece, hair or mouth; only grows.
    int topZ() const { return kit_.topZ(); }

    engine::Sprite* background = nullptr;
    engine::Sprite* home_button = nullptr;
    engine::Sprite* bowl = nullptr;
    engine::Sprite* pizza_dough = nullptr;

private:
    // What the parts may use of the screen; built before them.
    assembly::Kit kit_{*this};

public:
    assembly::SaucePainting sauce{kit_};
    assembly::Pieces pieces{kit_};
    assembly::DecorationPanel decoration{kit_, pieces};
    assembly::Oven oven{kit_};
    assembly::Grater grater{kit_};
    assembly::Serving serving{kit_};
    // Answers what the parts report.
    assembly::LittleChef chef{kit_};
    assembly::Kids kids{kit_};

    // Guidance (the table is in assembly/awaited.cpp): what each stage waits for, and the
    // controls that answer later.
    kitchen::Awaited awaited() const override;
    engine::Sprite* answersLater(engine::Vec2 at) const override;
    bool sauceUnpainted() const;
    // Easy touch shows a tap on the tool, then, once it is chosen, a tap on the pizza.
    engine::Sprite* sauceStrokeTo() const;
    bool sauceDabAwaited() const { return stage == Stage::Sauce && sauce.awaitsFirstDab(); }
    bool choosingCheese() const;
    bool layingCheese() const;
    bool ovenArmed() const { return oven.armed(); }
    bool graterWaits() const { return grater.waiting(); }
    bool nextAwaited() const { return stage < Stage::Finale; }
    engine::Sprite* sauceTool() const { return sauce.sauce_tool; }
    engine::Sprite* pizza() const { return pizza_dough; }
    engine::Sprite* firstPlate() const { return pieces.plate(0); }
    engine::Sprite* ovenButton() const { return oven.oven_button; }
    engine::Sprite* graterButton() const { return grater.grater_button; }

    // The work of entering each stage (the sauce stage is where the screen starts).
    void enterCheese();
    void enterToppings();
    void enterOven();
    void enterGrater();
    void enterServing();
    void enterFinale();

private:
    // Next goes where the stage's row says once its part reports the stage's work done.
    void stageDone();
};
