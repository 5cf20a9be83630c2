/*
 * Builds a bar sized in canvas units, its picture's texels divided by the texture's density, and
 * holds the percentage it shows.
 */
#include <engine/engine.h>
#include <engine/progress_bar.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<ProgressBar> ProgressBar::create(const std::string& file) {
    auto bar = std::make_unique<ProgressBar>();
    bar->image_ = file;
    bar->texture_ = Engine::get().textures().get(file);
    const Texture& texture = *bar->texture_;
    bar->setContentSize(
        {static_cast<float>(texture.width) / texture.density, static_cast<float>(texture.height) / texture.density});
    return bar;
}

void ProgressBar::setPercentage(float percent) {
    // So 150 is kept as 100, and both -5 and NaN as 0.
    percent_ = std::isnan(percent) ? 0.0f : std::min(100.0f, std::max(0.0f, percent));
}

}  // namespace engine
