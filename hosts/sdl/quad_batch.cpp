#include <hosts/sdl/quad_batch.h>

namespace sdl_render {

void QuadBatch::add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex corners[4]) {
    if (!vertices_.empty() && (texture != texture_ || blend != blend_)) flush();
    texture_ = texture;
    blend_ = blend;
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    for (int corner : {0, 1, 3, 1, 2, 3}) indices_.push_back(first + corner);
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    // The blend mode is taken when the geometry is queued, so setting it here is enough.
    SDL_SetTextureBlendMode(texture_, blend_);
    SDL_RenderGeometry(target_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace sdl_render
