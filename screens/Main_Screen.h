#pragma once
// The main menu: Play starts a game, More asks for the more-games page, the wall button shows
// the photos of the pizzas made.

#include <engine/particles.h>
#include <engine/sprite.h>

#include <memory>

#include "screens/kitchen_screen.h"

class Main_Screen : public kitchen::KitchenScreen {
public:
    // A built screen, or null when building failed.
    static std::unique_ptr<Main_Screen> create();
    // A scene whose only child is a new screen.
    static std::unique_ptr<engine::Scene> createScene();
    const char* kindName() const override { return "Main_Screen"; }
    bool init() override;

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);

    // Opens the dough station.
    void redirect(float);

    // Play and the wall button answer until the other one has started its hand-over.
    bool doughMayOpen() const { return hand_over != HandOver::Wall; }
    bool wallMayOpen() const { return hand_over == HandOver::None; }

    // What a touch on each control does.
    void gamesTrailerPressed();
    void playPressed();
    void morePressed();
    void characterPressed();
    void wallPressed();

    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* character = nullptr;
    engine::Sprite* play_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* games_trailer_button = nullptr;
    engine::Sprite* wall_button = nullptr;
    // The burst the last tap started; null until then.
    engine::ParticleEmitter* menu_particle = nullptr;
    // The screen a control has asked for; the first ask stands.
    enum class HandOver { None, Dough, Wall };
    HandOver hand_over = HandOver::None;

private:
    // Starts a particle burst from `plist` at a design point.
    void burst(const char* plist, engine::Vec2 at, int z);
};
