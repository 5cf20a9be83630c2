#pragma once
// The child's photos: the game asks the host to keep a part of the canvas as it stands, and reads
// the kept ones back as textures. The engine cannot render, so the host draws the shot's frame.

#include <engine/geometry.h>
#include <pizza-kitchen/host/photo_shot.h>

#include <string>
#include <vector>

namespace engine {

class Node;

// Asks the host to keep `area` as the tree under `subject` draws it now; the photo's name, or ""
// when the host keeps none.
std::string takePhoto(const Node& subject, Rect area);
// The kept photos' names, oldest first.
std::vector<std::string> keptPhotos();
// Puts the kept photo `name` into the texture cache and returns the file name a sprite shows it by;
// "" with one error line when it cannot be read or decoded.
std::string loadPhoto(const std::string& name);
// The texture cache's file name of the kept photo `name`, as loadPhoto returns it; and back: the photo
// a cache file name shows, or "" for a picture of the game.
std::string photoFile(const std::string& name);
std::string photoShownBy(const std::string& file);
// Drops the textures of the photos the host no longer keeps, so a long play holds at most the last 24.
// A screen that shows photos calls it as it is built, when no sprite shows a dropped one.
void forgetDroppedPhotos();

}  // namespace engine
