#include <engine/engine.h>
#include <engine/particles.h>
#include <engine/progress_bar.h>
#include <engine/scene.h>
#include <engine/sprite.h>

#include <set>

namespace engine {

namespace {

// The textures `node` and everything under it hold, shown or not: a hidden sprite still keeps its picture.
void collectTextures(const Node& node, std::set<const Texture*>& inUse) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) inUse.insert(sprite->texture());
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) inUse.insert(bar->texture());
    if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(&node)) inUse.insert(emitter->texture());
    for (const Node* child : node.sortedChildren()) collectTextures(*child, inUse);
}

}  // namespace

std::size_t Engine::purgeUnusedTextures() {
    std::set<const Texture*> inUse;
    for (const Scene* scene : {scenes_.runningScene(), scenes_.pendingScene()}) {
        if (scene) collectTextures(*scene, inUse);
    }
    return textures_.keepOnly(inUse);
}

}  // namespace engine
