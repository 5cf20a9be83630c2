/*
 * Runs one PNG encoding at a time on a std::async thread, which passes the bytes to a callback,
 * while the object keeps a second copy of the pixels that can be moved out once, under the photo's
 * name.
 */
#include <hosts/software/photo_encoder.h>
#include <hosts/software/picture.h>

#include <chrono>
#include <memory>
#include <utility>

namespace software_render {

void PhotoEncoder::encode(const std::string& name, engine::Texture picture, Keep keep) {
    finish();
    name_ = name;
    picture_ = std::move(picture);
    pictureTaken_ = false;
    // The thread has its own copy: the game may take the pixels while the file is being made.
    auto pixels = std::make_shared<const engine::Texture>(picture_);
    encoding_ = std::async(std::launch::async, [pixels, keep = std::move(keep)] {
        std::vector<std::uint8_t> png;
        std::string error;
        if (!encodePng(*pixels, png, error)) png.clear();
        keep(std::move(png), error);
    });
}

void PhotoEncoder::finish() {
    // get() leaves the future invalid, so calling finish() again returns at once, and it rethrows
    // here whatever the thread threw.
    if (encoding_.valid()) encoding_.get();
}

std::string PhotoEncoder::unfinished() const {
    const bool running = encoding_.valid() && encoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    return running ? name_ : "";
}

bool PhotoEncoder::takePicture(const std::string& name, engine::Texture& picture) {
    if (pictureTaken_ || name != name_) return false;
    picture = std::move(picture_);
    picture_ = {};
    pictureTaken_ = true;
    return true;
}

}  // namespace software_render
