#pragma once
// A small seeded random generator, so every run of the headless host is the same.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint32_t next();
    // Uniform in [-1, 1].
    float minusOneToOne();

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
