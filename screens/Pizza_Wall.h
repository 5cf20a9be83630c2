#pragma once
// The pizza wall: the photos of the child's pizzas, newest first; a tap enlarges one, a tap more
// puts it back; Home goes back to the menu. With no photos yet, a friendly empty frame waits.

#include <engine/photo.h>
#include <engine/sprite.h>

#include <memory>
#include <string>

#include "screens/kitchen_screen.h"

class Pizza_Wall : public kitchen::KitchenScreen {
public:
    // A built screen, or null when building failed.
    static std::unique_ptr<Pizza_Wall> create();
    // A scene whose only child is a new screen.
    static std::unique_ptr<engine::Scene> createScene();
    const char* kindName() const override { return "Pizza_Wall"; }
    bool init() override;

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);

    // What a touch does.
    void homePressed();
    void photoPressed(engine::Vec2 at);
    // True while a photo is shown large.
    bool enlarged() const { return enlarged_from >= 0; }

    engine::Sprite* background = nullptr;
    engine::Sprite* home_button = nullptr;
    // Shown only while there are no photos.
    engine::Sprite* empty_wall = nullptr;
    // One frame per kept photo, newest first; the photo is the frame's child "photo".
    engine::Sprite* photo_frames[engine::kPhotosKept] = {};
    int photo_count = 0;
    // The large copy of a tapped photo; null while none is shown.
    engine::Sprite* enlarged_photo = nullptr;
    // The slot the large photo came from, or -1.
    int enlarged_from = -1;

private:
    // A frame holding the photo `file`, placed at a design point.
    engine::Sprite* addFramed(const std::string& file, const char* name, engine::Vec2 at, int z);
    void closeEnlarged();
};
