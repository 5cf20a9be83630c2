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
// inside the file, the picture must fit kMaxPictureBytes, and its image data must inflate to no
// more than its header declares. A palette with fewer than 256 entries is padded with copies of
// entry 0 into `padded` (the bytes to decode instead), so an index past it never reads garbage.
std::string pngProblem(const std::vector<std::uint8_t>& bytes, std::vector<std::uint8_t>& padded);

}  // namespace engine
