#pragma once
// Checks on a sound-effect file before a host decodes it whole and keeps it.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Effects are short clicks and jingles: 30 s is about 5 MB decoded at 44.1 kHz stereo.
constexpr double kMaxEffectSeconds = 30.0;

// The play time of MP3 bytes, summed from their frame headers without decoding; false with a
// reason when the bytes do not start (after an ID3 tag) with an MP3 frame.
bool mp3Seconds(const std::vector<std::uint8_t>& bytes, double& seconds, std::string& error);

// Empty when `bytes` may be played as an effect: an MP3 of at most kMaxEffectSeconds; otherwise why not.
std::string effectProblem(const std::vector<std::uint8_t>& bytes);

}  // namespace engine
