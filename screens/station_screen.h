#pragma once
// What the dough and sauce stations share: the spoon's stir path, the used tool's exit, the
// celebration effect over the bowl, and finding the row of a stage-indexed table.

#include <engine/particles.h>

#include "screens/kitchen_screen.h"

namespace kitchen {

class StationScreen : public KitchenScreen {
protected:
    // The spoon's stirring round over the bowl, 4.3 s in all.
    engine::ActionPtr stirPath() const;
    // The tool goes up (and `side` to the right), then off the left edge; offsets are plain window points.
    static void toolExit(engine::Sprite& tool, float side, float rise);
    // A new celebration effect over the bowl, on top of every sprite at z-order 0.
    engine::ParticleEmitter* addToolParticle();
};

// The row of `rows` whose `stage` field equals `stage`, or null.
template <class Row, std::size_t N>
const Row* rowForStage(const Row (&rows)[N], int stage) {
    for (const Row& row : rows) {
        if (row.stage == stage) return &row;
    }
    return nullptr;
}

}  // namespace kitchen
