#include "screens/assembly/keepsake.h"

#include <engine/photo.h>

#include "screens/Add_Sauce_4_play_area.h"

namespace assembly {

namespace {

using engine::Vec2;

// The pizza with its face and cheese, in design units (origin bottom-left).
constexpr engine::Rect kPhotoArea = {193, 115, 360, 360};
// Where the photo sits in its frame, from the frame's bottom-left (a wider strip below, as on an
// instant photo).
constexpr Vec2 kPhotoInFrame = {190, 230};
constexpr Vec2 kCorner = {96, 928};
constexpr float kCornerScale = 0.3f;
constexpr float kCornerTilt = -8.0f;
// Above the stars and the grated cheese, below the ad overlay.
constexpr int kPhotoZ = 1500;
constexpr int kFlashZ = 2000;
constexpr const char* kShutterSound = "Camera_Shutter.mp3";

}  // namespace

void Keepsake::take(engine::Node* hidden) {
    // Visibility never changes a hit test, and it comes back before anything else runs.
    const bool wasVisible = hidden && hidden->visible();
    if (hidden) hidden->setVisible(false);
    const Vec2 corner = screen_.designPoint(kPhotoArea.x, kPhotoArea.y);
    const Vec2 extent = screen_.designPoint(kPhotoArea.width, kPhotoArea.height);
    const std::string name = engine::takePhoto(screen_, {corner.x, corner.y, extent.x, extent.y});
    if (hidden) hidden->setVisible(wasVisible);

    screen_.playEffect(kShutterSound, false);
    flash = screen_.addChild(engine::Sprite::create("Flash_White.png"), kFlashZ);
    flash->setName("flash");
    flash->setPosition(screen_.designPoint(384, 512));
    const engine::Size white = flash->contentSize();
    flash->setScaleX(screen_.window_size.width / white.width);
    flash->setScaleY(screen_.window_size.height / white.height);
    flash->runAction(engine::fadeTo(0.6, 0));

    engine::forgetDroppedPhotos();
    const std::string file = name.empty() ? "" : engine::loadPhoto(name);
    if (file.empty()) return;
    keepsake_photo = screen_.addChild(engine::Sprite::create("Photo_Frame.png"), kPhotoZ);
    keepsake_photo->setName("keepsake_photo");
    auto photo = engine::Sprite::create(file);
    photo->setName("photo");
    photo->setPosition(kPhotoInFrame);
    keepsake_photo->addChild(std::move(photo), 0);
    screen_.placeAt(*keepsake_photo, {kPhotoArea.x + kPhotoArea.width / 2, kPhotoArea.y + kPhotoArea.height / 2});
    const float mean = screen_.meanFactor();
    keepsake_photo->runAction(engine::sequence(engine::delay(0.4), engine::moveTo(0.8, screen_.designPoint(kCorner))));
    keepsake_photo->runAction(engine::sequence(engine::delay(0.4), engine::scaleTo(0.8, kCornerScale * mean)));
    keepsake_photo->runAction(engine::sequence(engine::delay(0.4), engine::rotateTo(0.8, kCornerTilt)));
}

}  // namespace assembly
