// Cost of decoding the shipped pictures, the share of it spent on the checks made before stb_image
// sees a file (among them inflating the image data once, into a buffer of its declared size, and
// storing it uncompressed for stb_image), and stb_image alone on the files as they are, the baseline.
#include <benchmark/benchmark.h>
#include <engine/texture_cache.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/src/png_checks.h"

namespace {

std::vector<std::vector<std::uint8_t>> shippedPictures() {
    std::vector<std::vector<std::uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(PK_ASSETS_DIR)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

void DecodeEveryShippedPicture(benchmark::State& state) {
    const auto files = shippedPictures();
    for (auto _ : state) {
        for (const auto& bytes : files) {
            engine::Texture texture;
            std::string error;
            benchmark::DoNotOptimize(engine::decodePng(bytes, texture, error));
        }
    }
    state.counters["pictures"] = static_cast<double>(files.size());
}

void CheckEveryShippedPicture(benchmark::State& state) {
    const auto files = shippedPictures();
    for (auto _ : state) {
        for (const auto& bytes : files) {
            std::vector<std::uint8_t> checked;
            benchmark::DoNotOptimize(engine::pngProblem(bytes, checked));
        }
    }
}

// What decoding would cost if every file could be trusted: stb_image inflating each file itself.
void DecodeEveryShippedPictureUnchecked(benchmark::State& state) {
    const auto files = shippedPictures();
    for (auto _ : state) {
        for (const auto& bytes : files) {
            int width = 0, height = 0, channels = 0;
            stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                                    &channels, STBI_rgb_alpha);
            benchmark::DoNotOptimize(pixels);
            stbi_image_free(pixels);
        }
    }
}

}  // namespace

BENCHMARK(DecodeEveryShippedPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckEveryShippedPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeEveryShippedPictureUnchecked)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
