#include <engine/random.h>

namespace engine {

// splitmix64: tiny, fast, and the same sequence on every platform.

void Random::reseed(std::uint64_t seed) {
    state_ = seed;
}

std::uint32_t Random::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float Random::minusOneToOne() {
    return static_cast<float>(next() / 4294967295.0 * 2.0 - 1.0);
}

}  // namespace engine
