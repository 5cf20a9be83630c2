#include "screens/assembly/keepsake.h"

#include <engine/photo.h>

#include "screens/grownup_settings.h"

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
// With calm motion the flash is a soft glow, and the photo fades in where it stays instead of flying there.
constexpr std::uint8_t kCalmFlashOpacity = 90;
constexpr double kFlightDelay = 0.4;
constexpr double kFlightSeconds = 0.8;

}  // namespace

void Keepsake::take(engine::Node* hidden) {
    // Visibility never changes a hit test, and it comes back before anything else runs.
    const bool wasVisible = hidden && hidden->visible();
    if (hidden) hidden->setVisible(false);
    // The square is a design area: through the factors, it frames the same part on any canvas.
    const engine::Vec2 corner = kit_.designPoint(kPhotoArea.x, kPhotoArea.y);
    const engine::Vec2 extent = kit_.designPoint(kPhotoArea.width, kPhotoArea.height);
    const std::string name = kit_.photograph({corner.x, corner.y, extent.x, extent.y});
    if (hidden) hidden->setVisible(wasVisible);

    kit_.playEffect(kShutterSound, false);
    flash = kit_.add(engine::Sprite::create("Flash_White.png"), kFlashZ);
    flash->setName("flash");
    flash->setPosition(kit_.designPoint(384, 512));
    const engine::Size white = flash->contentSize();
    flash->setScaleX(kit_.windowSize().width / white.width);
    flash->setScaleY(kit_.windowSize().height / white.height);
    const bool calm = kitchen::grownupSettings().calmMotion;
    if (calm) flash->setOpacity(kCalmFlashOpacity);
    flash->runAction(engine::fadeTo(0.6, 0));

    engine::forgetDroppedPhotos();
    const std::string file = name.empty() ? "" : engine::loadPhoto(name);
    if (file.empty()) return;
    keepsake_photo = kit_.add(engine::Sprite::create("Photo_Frame.png"), kPhotoZ);
    keepsake_photo->setName("keepsake_photo");
    auto photo = engine::Sprite::create(file);
    photo->setName("photo");
    photo->setPosition(kPhotoInFrame);
    engine::Sprite* picture = keepsake_photo->addChild(std::move(photo), 0);
    const float mean = kit_.meanFactor();
    if (calm) {
        kit_.placeAt(*keepsake_photo, kCorner);
        keepsake_photo->setScale(kCornerScale * mean);
        keepsake_photo->setRotation(kCornerTilt);
        // Opacity does not reach children: the frame and its photo fade in together.
        for (engine::Sprite* faded : {keepsake_photo, picture}) {
            faded->setOpacity(0);
            faded->runAction(engine::sequence(engine::delay(kFlightDelay), engine::fadeTo(kFlightSeconds, 255)));
        }
        return;
    }
    kit_.placeAt(*keepsake_photo, {kPhotoArea.x + kPhotoArea.width / 2, kPhotoArea.y + kPhotoArea.height / 2});
    keepsake_photo->runAction(
        engine::sequence(engine::delay(kFlightDelay), engine::moveTo(kFlightSeconds, kit_.designPoint(kCorner))));
    keepsake_photo->runAction(
        engine::sequence(engine::delay(kFlightDelay), engine::scaleTo(kFlightSeconds, kCornerScale * mean)));
    keepsake_photo->runAction(
        engine::sequence(engine::delay(kFlightDelay), engine::rotateTo(kFlightSeconds, kCornerTilt)));
}

}  // namespace assembly
