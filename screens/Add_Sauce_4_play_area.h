#pragma once
// The assembly station: sauce, cheese, toppings and a face, the oven, grated cheese, serving.

#include "screens/kitchen_screen.h"

#include <engine/clipping.h>
#include <engine/particles.h>

#include <memory>

class Add_Sauce_4_play_area : public kitchen::KitchenScreen {
public:
    // Pieces are numbered 1 to 50 (index 0 stays empty); 1 to 32 lie on the pizza's spots.
    static constexpr int kPiecesPerFamily = 50;
    static constexpr int kPieceSpots = 32;
    // Where piece n of every family lies on the pizza (design points; index 0 is spot 1).
    static constexpr engine::Vec2 kPieceSpotPoints[kPieceSpots] = {
        {323.10f, 345.27f}, {391.99f, 365.24f}, {448.89f, 327.30f}, {469.86f, 264.41f}, {450.89f, 192.52f},
        {386.00f, 170.56f}, {322.10f, 187.53f}, {283.17f, 236.45f}, {273.18f, 302.34f}, {369.02f, 296.35f},
        {398.97f, 253.42f}, {327.09f, 261.41f}, {356.05f, 234.46f}, {320.10f, 302.34f}, {355.05f, 326.31f},
        {408.96f, 320.31f}, {391.99f, 211.49f}, {431.92f, 237.45f}, {426.93f, 288.37f}, {349.06f, 159.58f},
        {289.16f, 188.53f}, {254.21f, 261.41f}, {282.17f, 340.28f}, {349.06f, 376.22f}, {426.93f, 364.24f},
        {477.85f, 308.33f}, {484.83f, 235.45f}, {416.95f, 152.59f}, {364.03f, 149.60f}, {295.15f, 275.39f},
        {328.09f, 225.47f}, {351.05f, 204.51f},
    };
    // Thumbnails of the hair and mouth tabs, numbered 1 to 10.
    static constexpr int kChoicesPerTab = 10;
    using PieceFamily = engine::Sprite * [kPiecesPerFamily + 1];
    using ChoiceSet = engine::Sprite * [kChoicesPerTab + 1];

    // A built screen, or null when building failed.
    static std::unique_ptr<Add_Sauce_4_play_area> create();
    // A scene whose only child is a new screen.
    static std::unique_ptr<engine::Scene> createScene();
    const char* kindName() const override { return "Add_Sauce_4_play_area"; }
    bool init() override;

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);

    // Timed callbacks: the grating chain and the oven button arming.
    void cheez_animation(float dt);
    void texture_change_1(float dt);
    void texture_change_2(float dt);
    void texture_change_3(float dt);
    void texture_change_4(float dt);
    void red_method(float dt);

    engine::Sprite* background = nullptr;
    engine::Sprite* back_button = nullptr;
    engine::Sprite* next_button = nullptr;
    engine::Sprite* home_button = nullptr;
    engine::Sprite* games_trailer_button = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* next_button_low = nullptr;
    engine::Sprite* oven = nullptr;
    engine::Sprite* oven_pizza = nullptr;
    engine::Sprite* oven_door_open = nullptr;
    engine::Sprite* oven_door_closed = nullptr;
    engine::Sprite* oven_button = nullptr;
    engine::Sprite* bowl = nullptr;
    engine::Sprite* pizza_dough = nullptr;
    engine::DotCanvas* sauce_stencil = nullptr;
    engine::Sprite* sauce_layer = nullptr;
    engine::Sprite* sauce_tool = nullptr;
    engine::Sprite* buratta_plate = nullptr;
    engine::Sprite* cheddar_plate = nullptr;
    engine::Sprite* fontina_plate = nullptr;
    engine::Sprite* mozarella_plate = nullptr;
    engine::Sprite* ricotta_plate = nullptr;
    engine::Sprite* vegetables_tab = nullptr;
    engine::Sprite* hair_tab = nullptr;
    engine::Sprite* mouth_tab = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* hair = nullptr;
    engine::Sprite* mouth = nullptr;
    engine::Sprite* artichoke_icon = nullptr;
    engine::Sprite* green_pepper_icon = nullptr;
    engine::Sprite* mushroom_icon = nullptr;
    engine::Sprite* onion_icon = nullptr;
    engine::Sprite* pineapple_icon = nullptr;
    engine::Sprite* red_onion_icon = nullptr;
    engine::Sprite* red_pepper_icon = nullptr;
    engine::Sprite* spinach_icon = nullptr;
    engine::Sprite* tomato_icon = nullptr;
    engine::Sprite* yellow_pepper_icon = nullptr;
    engine::Sprite* panel_back = nullptr;
    engine::Sprite* panel_next = nullptr;
    engine::Sprite* grater_button = nullptr;
    engine::Sprite* grated_cheese = nullptr;
    engine::Sprite* grater = nullptr;
    engine::Sprite* cheese_block = nullptr;
    engine::Sprite* cheese_shreds = nullptr;
    engine::Sprite* glass = nullptr;
    engine::Sprite* napkin = nullptr;
    engine::Sprite* straw = nullptr;
    engine::Sprite* table_decoration = nullptr;
    engine::Sprite* decoration_button = nullptr;
    engine::Sprite* glass_button = nullptr;
    engine::Sprite* napkin_button = nullptr;
    engine::Sprite* straw_button = nullptr;

    PieceFamily cheddar_pieces = {};
    PieceFamily fontina_pieces = {};
    PieceFamily mozarella_pieces = {};
    PieceFamily buratta_pieces = {};
    PieceFamily ricotta_pieces = {};
    PieceFamily artichoke_pieces = {};
    PieceFamily green_pepper_pieces = {};
    PieceFamily mushroom_pieces = {};
    PieceFamily onion_pieces = {};
    PieceFamily pineapple_pieces = {};
    PieceFamily red_onion_pieces = {};
    PieceFamily red_pepper_pieces = {};
    PieceFamily spinach_pieces = {};
    PieceFamily tomato_pieces = {};
    PieceFamily yellow_pepper_pieces = {};
    ChoiceSet hair_choices = {};
    ChoiceSet mouth_choices = {};

    engine::ParticleEmitter* oven_fire = nullptr;
    // The latest effect of each kind; earlier ones stay in the layer.
    engine::ParticleEmitter* cheese_sparkle = nullptr;
    engine::ParticleEmitter* topping_sparkle = nullptr;
    engine::ParticleEmitter* hair_sparkle = nullptr;
    engine::ParticleEmitter* mouth_sparkle = nullptr;
    engine::ParticleEmitter* finale_stars = nullptr;

    // Accepted Next taps, 0 to 6.
    int stage = 0;
    // 0 the sauce tool can be picked up, 1 held, 3 the sauce step is closed.
    int sauce_state = 0;
    // 0 not begun, 1 open, 10 closed.
    int cheese_open = 0;
    // Cheddar, fontina, mozarella, buratta, ricotta: at most one is 1.
    int cheese_choice[5] = {};
    // 0 not begun, 1 open, 2 closed.
    int decor_open = 0;
    int vegetables_mode = 0;
    int hair_mode = 0;
    int mouth_mode = 0;
    // Page of the active tab, 0 to 2.
    int panel_page = 0;
    // One flag per vegetable in icon order: at most one is 1.
    int vegetable_choice[10] = {};
    // The z-order of the latest laid piece, hair or mouth; only grows.
    int top_z = 0;
    int oven_on = 0;
    // 0 not armed, 1 armed, 2 pressed.
    int oven_button_ready = 0;
    int grater_ready = 0;
    // 0 until the grater button is tapped, then 2.
    int grater_used = 0;
    // 0 not begun, 1 open, 5 closed.
    int serving_open = 0;
    // The look shown: 0 is the first look (image 03), then 1 to 5.
    int decoration_choice = 0;
    int glass_choice = 0;
    int napkin_choice = 0;
    int straw_choice = 0;

private:
public:
    // The three tabs of the decoration panel.
    enum class Tab { Vegetables, Hair, Mouth };

private:
    void buildSauceRegion();
    void buildFamily(PieceFamily& family, const char* name, const char* image);
    void buildThumbnails(ChoiceSet& choices, const char* name, const char* pattern);

    void nextStep();
    void enterCheese();
    void enterToppings();
    void enterOven();
    void enterGrater();
    void enterServing();
    void enterFinale();

    void saucePickUp(engine::Vec2 location);
    void paintSauce(engine::Vec2 location);

    bool cheeseChecks(engine::Vec2 location);
    bool vegetableChecks(engine::Vec2 location);
    bool layPiece(PieceFamily& family, engine::Vec2 location, int familyIndex);

    bool decorationChecks(engine::Vec2 location);
    engine::Sprite* panelItem(Tab tab, int number) const;
    int& tabMode(Tab tab);
    engine::Sprite* tabButton(Tab tab) const;
    void pagingChecks(Tab tab, engine::Vec2 location);
    void showPage(Tab tab, int page);
    void parkPage(Tab tab, int page);
    void tabStep(Tab tab);
    void faceChoice(Tab tab, engine::Vec2 location);

    void ovenButtonCheck(engine::Vec2 location);
    void graterCheck(engine::Vec2 location);
    void servingChecks(engine::Vec2 location);
};
