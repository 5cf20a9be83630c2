// Any bytes as a sound effect: the check the hosts make before they decode one whole.
#include <engine/effect_file.h>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::effectProblem(std::vector<std::uint8_t>(data, data + size));
    return 0;
}
