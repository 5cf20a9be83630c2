#pragma once
// Photos encoded as PNG off the game's thread: the game's frame only draws the photo's square, and
// shows the photo from its pixels while its file is being made.

#include <engine/texture_cache.h>

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace software_render {

class PhotoEncoder {
public:
    // Bytes of the PNG, or empty with the reason it could not be made.
    using Keep = std::function<void(std::vector<std::uint8_t> png, const std::string& error)>;

    PhotoEncoder() = default;
    ~PhotoEncoder() { finish(); }
    PhotoEncoder(const PhotoEncoder&) = delete;
    PhotoEncoder& operator=(const PhotoEncoder&) = delete;

    // Waits for the photo before, then encodes `picture` on a thread of its own and hands the bytes
    // to `keep` there. The picture stays here under `name` until taken.
    void encode(const std::string& name, engine::Texture picture, Keep keep);
    // Waits until the last photo's bytes are kept: whoever reads the kept photos calls it first.
    void finish();
    // The name of the photo still being encoded and kept, or "".
    std::string unfinished() const;
    // The pixels of the photo `name` encoded last, once; false when it is not that one or already taken.
    bool takePicture(const std::string& name, engine::Texture& picture);

private:
    std::future<void> encoding_;
    std::string name_;
    engine::Texture picture_;
    bool pictureTaken_ = true;
};

}  // namespace software_render
