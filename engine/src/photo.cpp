/*
 * Takes pictures of a node through the host and shows kept ones as textures. takePhoto draws the
 * subject alone into a draw list and hands it over with the canvas size and the wanted area.
 * loadPhoto goes the other way: it returns a texture key, filling the cache from the host's pixels
 * or else from the photo's PNG. Keys are photo names behind one prefix, which photoFile adds and
 * photoShownBy strips.
 */
#include <engine/engine.h>
#include <engine/host.h>
#include <engine/node.h>
#include <engine/photo.h>

#include <algorithm>
#include <cmath>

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

// The area counts y upwards and the result downwards, so top and bottom swap: on a canvas 320
// high, minY 20 and maxY 120 give rows 200 to 300. Edges off the canvas are clamped to it.
PixelArea pixelAreaOf(Rect area, Size canvas) {
    const int width = static_cast<int>(canvas.width), height = static_cast<int>(canvas.height);
    const auto clamped = [](float at, int most) { return std::clamp(static_cast<int>(std::lround(at)), 0, most); };
    return {clamped(area.minX(), width), clamped(canvas.height - area.maxY(), height), clamped(area.maxX(), width),
            clamped(canvas.height - area.minY(), height)};
}

std::string photoFile(const std::string& name) {
    return kPhotoPrefix + name;
}

std::string photoShownBy(const std::string& file) {
    return file.compare(0, kPhotoPrefix.size(), kPhotoPrefix) == 0 ? file.substr(kPhotoPrefix.size()) : "";
}

std::vector<std::string> keptPhotos() {
    return Engine::get().services().photoNames();
}

void forgetDroppedPhotos() {
    std::vector<std::string> kept;
    for (const std::string& name : keptPhotos()) kept.push_back(photoFile(name));
    Engine::get().textures().forgetExcept(kPhotoPrefix, kept);
}

std::string loadPhoto(const std::string& name) {
    Engine& engine = Engine::get();
    const std::string file = photoFile(name);
    if (engine.textures().contains(file)) return file;
    // The host may still hold the pixels of a photo it has just kept; otherwise its file is read.
    Texture texture;
    if (!engine.services().photoPicture(name, texture)) {
        std::vector<std::uint8_t> png;
        std::string reason;
        if (!engine.services().readPhoto(name, png, reason) || !decodePng(png, texture, reason, PictureKind::Photo)) {
            engine.services().error("cannot show photo \"" + name + "\": " + reason);
            // Callers get an empty string on failure; the reason goes to the host's error call.
            return "";
        }
    }
    if (!engine.textures().adopt(file, std::move(texture))) {
        engine.services().error("cannot show photo \"" + name + "\": " + overTextureBudget());
        return "";
    }
    return file;
}

}  // namespace engine
