#pragma once
// The child's photos: the game asks the host to keep a part of the canvas as it stands, and reads
// the kept ones back as textures. The engine cannot render, so the host draws the shot's frame.

#include <engine/draw_list.h>
#include <engine/geometry.h>

#include <string>
#include <vector>

namespace engine {

class Node;

// How many photos a host keeps; the oldest goes when one more comes.
constexpr int kPhotosKept = 24;

// What a host renders for a photo: `frame` drawn on `canvas` (one pixel per canvas unit), cut to
// `area` (canvas units, origin bottom-left, y up).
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
PixelArea pixelAreaOf(Rect area, Size canvas);

// Asks the host to keep `area` as the tree under `subject` draws it now; the photo's name, or ""
// when the host keeps none.
std::string takePhoto(const Node& subject, Rect area);
// The kept photos' names, oldest first.
std::vector<std::string> keptPhotos();
// Puts the kept photo `name` into the texture cache and returns the file name a sprite shows it by;
// "" with one error line when it cannot be read or decoded.
std::string loadPhoto(const std::string& name);
// Drops the textures of the photos the host no longer keeps, so a long play holds at most the last 24.
// A screen that shows photos calls it as it is built, when no sprite shows a dropped one.
void forgetDroppedPhotos();

}  // namespace engine
