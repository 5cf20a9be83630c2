#pragma once
// What a picture file must show before stb_image decodes it, which trusts more than it should.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The canvas is 768 x 1024: a bigger picture is a broken file that would ask for gigabytes.
constexpr int kMaxPictureSide = 4096;
// The most that a picture's image data or its decoded pixels may take: a 4096 x 4096 RGBA picture.
constexpr std::size_t kMaxPictureBytes = std::size_t{64} << 20;

// Empty when the PNG `bytes` may be decoded; otherwise the reason it must not be. Chunks must lie
// inside the file, the picture must fit kMaxPictureBytes, and its image data must inflate to exactly
// what its header declares. Inflating it is most of a decode, so `checked` then holds the bytes to
// decode instead (unless it is empty): the same picture with that inflated data stored uncompressed,
// and a palette of fewer than 256 entries padded with copies of entry 0, so an index past it never
// reads garbage.
std::string pngProblem(const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t>& checked);

}  // namespace engine
