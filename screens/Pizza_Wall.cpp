#include "screens/Pizza_Wall.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "screens/Main_Screen.h"
#include "screens/controls.h"
#include "screens/inventory.h"

using namespace engine;

namespace {

using Row = kitchen::InventoryRow<Pizza_Wall>;

const Row kWallInventory[] = {
    {&Pizza_Wall::background, "background", "Main_Screen_Bg.png", {384, 512}},
    {&Pizza_Wall::home_button, "home_button", "Home_Button.png", {701, 955}, 50},
};

// Five frames a row from the top-left, newest first; each hangs at a small slant of its own.
constexpr int kColumns = 5;
constexpr float kLeft = 90, kTop = 820, kColumnStep = 147, kRowStep = 160;
constexpr float kSlotScale = 0.34f;
const float kSlants[] = {-3, 2, -1, 3, -2, 1};
// Where the photo sits in its frame, from the frame's bottom-left.
constexpr Vec2 kPhotoInFrame = {190, 230};
constexpr Vec2 kEnlargedAt = {384, 500};
constexpr float kEnlargedScale = 1.6f;
// The photo's window in the frame, in texels: a photo of another size is fitted into it.
constexpr float kWindow = 344;
constexpr int kEnlargedZ = 100;
constexpr double kGrowSeconds = 0.3;

constexpr const char* kPressSound = "save_sfx.mp3";
constexpr const char* kPhotoSound = "Change_Sound.mp3";

Vec2 slotPoint(int slot) {
    return {kLeft + kColumnStep * static_cast<float>(slot % kColumns),
            kTop - kRowStep * static_cast<float>(slot / kColumns)};
}

const kitchen::Control<Pizza_Wall> kControls[] = {
    {&Pizza_Wall::home_button, nullptr, &Pizza_Wall::homePressed},
};

}  // namespace

std::unique_ptr<Pizza_Wall> Pizza_Wall::create() {
    return kitchen::createScreen<Pizza_Wall>();
}

std::unique_ptr<Scene> Pizza_Wall::createScene() {
    return kitchen::createSceneWith<Pizza_Wall>();
}

Sprite* Pizza_Wall::addFramed(const std::string& file, const char* name, Vec2 at, int z) {
    Sprite* frame = addChild(Sprite::create("Photo_Frame.png"), z);
    frame->setName(name);
    auto photo = Sprite::create(file);
    photo->setName("photo");
    photo->setPosition(kPhotoInFrame);
    const Size size = photo->contentSize();
    if (size.width > 0 && size.height > 0) photo->setScale(kWindow / std::max(size.width, size.height));
    frame->addChild(std::move(photo), 0);
    placeAt(*frame, at, kSlotScale);
    return frame;
}

bool Pizza_Wall::init() {
    if (!initScreen()) return false;
    kitchen::buildInventory(*this, kWallInventory);

    // Newest first: the pizza just made is the first one the child sees.
    forgetDroppedPhotos();
    const std::vector<std::string> names = keptPhotos();
    for (auto it = names.rbegin(); it != names.rend() && photo_count < kPhotosKept; ++it) {
        const std::string file = loadPhoto(*it);
        // A photo that cannot be read was named in an error line; the wall shows the others.
        if (file.empty()) continue;
        char name[32];
        std::snprintf(name, sizeof name, "photo_frames_%d", photo_count);
        Sprite* frame = addFramed(file, name, slotPoint(photo_count), 10);
        frame->setRotation(kSlants[photo_count % std::size(kSlants)]);
        photo_frames[static_cast<std::size_t>(photo_count)] = frame;
        ++photo_count;
    }
    if (photo_count == 0) {
        empty_wall = addChild(Sprite::create("Empty_Wall.png"), 10);
        empty_wall->setName("empty_wall");
        placeAt(*empty_wall, {384, 480});
        empty_wall->runAction(pulse());
    }
    registerTouchHandlers<Pizza_Wall>();
    return true;
}

bool Pizza_Wall::touchBegan(const Touch& touch) {
    kitchen::pressControls(*this, kControls, touch.location);
    photoPressed(touch.location);
    return true;
}

void Pizza_Wall::homePressed() {
    playEffect(kPressSound, true);
    kitchen::goTo<Main_Screen>();
}

void Pizza_Wall::photoPressed(Vec2 at) {
    if (enlarged()) {
        // Any tap puts the large photo back; the tap does nothing else.
        closeEnlarged();
        return;
    }
    const int slot = kitchen::firstHit(photo_frames, at);
    if (slot < 0 || slot >= photo_count) return;
    Sprite* frame = photo_frames[static_cast<std::size_t>(slot)];
    playEffect(kPhotoSound, false);
    enlarged_from = slot;
    const auto* photo = static_cast<const Sprite*>(frame->sortedChildren().front());
    enlarged_photo = addFramed(photo->imageName(), "enlarged_photo", {0, 0}, kEnlargedZ);
    enlarged_photo->setPosition(frame->position());
    const float mean = meanFactor();
    enlarged_photo->runAction(moveTo(kGrowSeconds, designPoint(kEnlargedAt)));
    enlarged_photo->runAction(scaleTo(kGrowSeconds, kEnlargedScale * mean));
}

void Pizza_Wall::closeEnlarged() {
    enlarged_from = -1;
    enlarged_photo->removeFromParent();
    enlarged_photo = nullptr;
}

void Pizza_Wall::touchMoved(const Touch&) {}

void Pizza_Wall::touchEnded(const Touch& touch) {
    logTouchLocation(touch);
}
