#pragma once
// What a picture file must show before stb_image decodes it, which trusts more than it should.

#include <engine/texture_cache.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The largest a picture of one kind may be, read from its header before anything is decoded: past it a
// file of a few kilobytes (one colour, well compressed) would ask for hundreds of megabytes.
struct PictureLimit {
    PictureKind kind;
    std::uint32_t side;    // the longest side, in pixels
    std::uint64_t pixels;  // width x height
    const char* what;      // in the error line: "larger than a photo may be"
};

// The game's largest pictures are the dense set's backgrounds, 1536 x 2048; its photos are 360 x 360.
constexpr PictureLimit kPictureLimits[] = {
    {PictureKind::Asset, 2048, 1536 * 2048, "a picture of the game"},
    {PictureKind::Photo, 1024, 1024 * 1024, "a photo"},
};
// The longest side of any kind, which the decoder itself refuses past.
constexpr int kMaxPictureSide = 2048;

// Empty when the PNG `bytes` may be decoded as a picture of `kind`; otherwise the reason it must not
// be. Chunks must lie inside the file, the picture must fit its kind's limit, and its image data must
// inflate to exactly what its header declares. Inflating it is most of a decode, so `checked` then holds the bytes to
// decode instead (unless it is empty): the same picture with that inflated data stored uncompressed,
// and a palette of fewer than 256 entries padded with copies of entry 0, so an index past it never
// reads garbage.
std::string pngProblem(const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t>& checked,
                       PictureKind kind = PictureKind::Asset);

}  // namespace engine
