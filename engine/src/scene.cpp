#include <engine/engine.h>
#include <engine/scene.h>

namespace engine {

namespace {

// Scenes and layers cover the canvas with their lower-left corner at its origin, so their
// coordinates are canvas coordinates.
void coverCanvas(Node& node) {
    node.setAnchor({0.0f, 0.0f});
    node.setPosition({0.0f, 0.0f});
    if (Engine* engine = Engine::current()) node.setContentSize(engine->scenes().winSize());
}

}  // namespace

std::unique_ptr<Scene> Scene::create() {
    auto scene = std::make_unique<Scene>();
    coverCanvas(*scene);
    return scene;
}

Layer::Layer() {
    coverCanvas(*this);
}

bool Layer::init() {
    coverCanvas(*this);
    return true;
}

void Layer::addTouchListener(TouchListener listener) {
    if (Engine* engine = Engine::current()) engine->touches().add(this, std::move(listener));
}

}  // namespace engine
