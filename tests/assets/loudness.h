#pragma once
// Loudness of decoded sound as a loudness meter weighs it, and the per-file targets that the sound
// generators apply (tools/audio/loudness.tsv).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace loudness {

// One row of the table: the file, its target in LUFS and the window it is measured over.
struct Target {
    std::string file;
    double lufs = 0.0;
    std::optional<double> windowSeconds;  // the loudest stretch this long; none: the whole file
};

// The rows of tools/audio/loudness.tsv.
std::vector<Target> table();
// K-weighted loudness in LUFS of mono samples (full scale 1.0) over the loudest `windowSeconds`
// (a shorter sound is taken over the whole window), or over the whole sound without a window.
double measure(const std::vector<float>& samples, int sampleRate, std::optional<double> windowSeconds);
// Level in dB of the mean square of samples[from, to) (full-scale sine: -3 dB).
double rmsDb(const std::vector<float>& samples, std::size_t from, std::size_t to);

}  // namespace loudness
