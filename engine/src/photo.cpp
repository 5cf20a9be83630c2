#include <engine/engine.h>
#include <engine/host.h>
#include <engine/node.h>
#include <engine/photo.h>

namespace engine {

namespace {

// Cache names no asset can have, so a photo never shadows a picture of the game.
const std::string kPhotoPrefix = "photo:";

}  // namespace

std::string takePhoto(const Node& subject, Rect area) {
    Engine& engine = Engine::get();
    const Size canvas = engine.scenes().winSize();
    DrawList frame;
    buildDrawList(subject, canvas, frame);
    return engine.services().keepPhoto(PhotoShot{frame, canvas, area});
}

std::vector<std::string> keptPhotos() {
    return Engine::get().services().photoNames();
}

void forgetDroppedPhotos() {
    std::vector<std::string> kept;
    for (const std::string& name : keptPhotos()) kept.push_back(kPhotoPrefix + name);
    Engine::get().textures().forgetExcept(kPhotoPrefix, kept);
}

std::string loadPhoto(const std::string& name) {
    Engine& engine = Engine::get();
    const std::string file = kPhotoPrefix + name;
    if (engine.textures().contains(file)) return file;
    Texture texture;
    if (engine.services().photoPicture(name, texture)) {
        engine.textures().adopt(file, std::move(texture));
        return file;
    }
    std::vector<std::uint8_t> png;
    std::string reason;
    if (!engine.services().readPhoto(name, png, reason) || !decodePng(png, texture, reason)) {
        engine.services().error("cannot show photo \"" + name + "\": " + reason);
        return "";
    }
    engine.textures().adopt(file, std::move(texture));
    return file;
}

}  // namespace engine
