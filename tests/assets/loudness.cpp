/*
 * Turns decoded mono samples into decibel figures and loads the table of targets. measure() passes
 * the samples through both kWeighting() filters, squares them, averages over the whole sound or
 * its loudest window, and converts to decibels. rmsDb() skips the filters, so its result is plain
 * level and not interchangeable with LUFS.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace loudness {

namespace {

// A second-order filter section already divided through by a0; kWeighting() fills it by position,
// so the field order matters.
struct Biquad {
    double b0, b1, b2, a1, a2;
};

// BS.1770's K-weighting (a high shelf for the head, then a high pass), designed for the given rate
// from the filters' analogue parameters, as tools/audio/synth.py does.
std::vector<Biquad> kWeighting(int sampleRate) {
    const double pi = std::acos(-1.0);
    const double shelfK = std::tan(pi * 1681.974450955533 / sampleRate);
    const double shelfQ = 0.7071752369554196;
    const double shelfGain = std::pow(10.0, 3.999843853973347 / 20.0);
    const double shelfBand = std::pow(shelfGain, 0.4996667741545416);
    const double shelfNorm = 1.0 + shelfK / shelfQ + shelfK * shelfK;
    const double passK = std::tan(pi * 38.13547087602444 / sampleRate);
    const double passQ = 0.5003270373238773;
    const double passNorm = 1.0 + passK / passQ + passK * passK;
    return {
        {(shelfGain + shelfBand * shelfK / shelfQ + shelfK * shelfK) / shelfNorm,
         2.0 * (shelfK * shelfK - shelfGain) / shelfNorm,
         (shelfGain - shelfBand * shelfK / shelfQ + shelfK * shelfK) / shelfNorm,
         2.0 * (shelfK * shelfK - 1.0) / shelfNorm, (1.0 - shelfK / shelfQ + shelfK * shelfK) / shelfNorm},
        {1.0, -2.0, 1.0, 2.0 * (passK * passK - 1.0) / passNorm, (1.0 - passK / passQ + passK * passK) / passNorm},
    };
}

}  // namespace

std::vector<Target> table() {
    std::vector<Target> rows;
    std::ifstream in(std::string(PK_SOURCE_DIR) + "/tools/audio/loudness.tsv");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Target row;
        std::string window;
        fields >> row.file >> row.lufs >> window;
        // The word "all" leaves windowSeconds empty, which measure() takes as the whole sound;
        // other text must start with a number or std::stod throws.
        if (window != "all") row.windowSeconds = std::stod(window);
        rows.push_back(row);
    }
    return rows;
}

double measure(const std::vector<float>& samples, int sampleRate, std::optional<double> windowSeconds) {
    std::vector<double> power(samples.begin(), samples.end());
    // The stages run in series and in place: the second reads what the first wrote, each starting
    // from zeroed history.
    for (const Biquad& f : kWeighting(sampleRate)) {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
        for (double& value : power) {
            const double y = f.b0 * value + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
            x2 = x1;
            x1 = value;
            y2 = y1;
            y1 = y;
            value = y;
        }
    }
    for (double& value : power) value *= value;
    double mean = 0.0;
    if (!windowSeconds) {
        for (double value : power) mean += value;
        mean /= static_cast<double>(power.size());
    } else {
        const auto width = static_cast<std::size_t>(std::lround(*windowSeconds * sampleRate));
        double running = 0.0;
        for (std::size_t i = 0; i < std::min(width, power.size()); ++i) running += power[i];
        double best = running;
        for (std::size_t i = width; i < power.size(); ++i) {
            running += power[i] - power[i - width];
            best = std::max(best, running);
        }
        // Divides by the full width even when the sound is shorter, so 0.2 s of sound in a 0.4 s
        // window reads about 3 dB lower than over its own length.
        mean = best / static_cast<double>(width);
    }
    return -0.691 + 10.0 * std::log10(mean);
}

double rmsDb(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += double{samples[i]} * samples[i];
    // The factor is 10, not 20, because sum holds squares: a steady 0.1 has mean square 0.01,
    // giving -20 dB. The range must not be empty.
    return 10.0 * std::log10(sum / static_cast<double>(to - from));
}

}  // namespace loudness
