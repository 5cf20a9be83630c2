#pragma once
// The child's photos as a host keeps them: at the finale the game hands HostServices::keepPhoto a shot
// of the screen as it stands; the host draws it, keeps it as a PNG and names it; the main menu's wall
// reads the kept ones back through HostServices::readPhoto.

#include <engine/draw_list.h>
#include <engine/geometry.h>

namespace engine {

// How many photos a host keeps; the oldest goes when one more comes.
constexpr int kPhotosKept = 24;

// What a host renders for a photo: `frame` drawn on `canvas` (one pixel per canvas unit), cut to
// `area` (canvas units, origin bottom-left, y up). `frame` belongs to the engine and, with the textures,
// labels and masks it points at, is valid only during the keepPhoto call: draw it there, keep no pointer.
struct PhotoShot {
    const DrawList& frame;
    Size canvas;
    Rect area;
};

// A shot's area in whole pixels of its canvas drawn at one pixel per unit: columns `left` to `right`,
// rows `top` to `bottom` counted from the top, clamped to the canvas.
struct PixelArea {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // True when the area lies off the canvas.
    bool empty() const { return right <= left || bottom <= top; }
};
// The pixels of `area` on `canvas`, as a host cuts the photo out of the drawn frame.
PixelArea pixelAreaOf(Rect area, Size canvas);

}  // namespace engine
