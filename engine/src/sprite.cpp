/*
 * Builds a sprite whose content size is in canvas units and whose texture rectangle is in texels:
 * 200 texels at density 2 measure 100 units.
 */
#include <engine/engine.h>
#include <engine/sprite.h>

namespace engine {

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->image_ = file;
    sprite->texture_ = Engine::get().textures().get(file);
    const Texture& texture = *sprite->texture_;
    const float width = static_cast<float>(texture.width);
    const float height = static_cast<float>(texture.height);
    sprite->setContentSize({width / texture.density, height / texture.density});
    sprite->textureRect_ = {0.0f, 0.0f, width, height};
    return sprite;
}

void Sprite::setImage(const std::string& file) {
    image_ = file;
    // The content size and texture rectangle stay as they were.
    texture_ = Engine::get().textures().get(file);
}

}  // namespace engine
