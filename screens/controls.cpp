/*
 * Tests a point against a node's bounding box; null never hits.
 */
#include "screens/controls.h"

namespace kitchen {

bool hits(const engine::Node* node, engine::Vec2 p) {
    return node != nullptr && node->boundingBox().contains(p);
}

}  // namespace kitchen
