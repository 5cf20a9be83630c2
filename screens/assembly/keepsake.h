#pragma once
// The finale's keepsake: the pizza is photographed (a shutter, a white flash), the host keeps the
// photo, and the photo, in its frame, flies to the top-left corner and stays there.

#include <engine/sprite.h>

#include "screens/assembly/part.h"

namespace assembly {

class Keepsake : public Part {
public:
    using Part::Part;

    // Takes the photo of the pizza as it stands, with `hidden` (the ad overlay) kept out of it.
    void take(engine::Node* hidden);

    engine::Sprite* flash = nullptr;
    // The frame flying to the corner, with the photo in it; null when the host keeps no photos.
    engine::Sprite* keepsake_photo = nullptr;
};

}  // namespace assembly
