// Any bytes as a particle file: the XML property-list reader and the particle keys.
#include <engine/particles.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    engine::ParticleConfig config;
    std::string error;
    engine::parseParticleConfig(bytes, config, error);
    return 0;
}
