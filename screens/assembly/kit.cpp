/*
 * Passes the kit's own screen to the photo service and the ad overlay, whose headers kit.h
 * therefore does not include.
 */
#include "screens/assembly/kit.h"

#include <engine/photo.h>

#include "screens/Loading_Ad_Screen.h"

namespace assembly {

std::string Kit::photograph(engine::Rect area) const {
    return engine::takePhoto(screen_, area);
}

engine::Node* Kit::layAdOver() {
    return Loading_Ad_Screen::layOver(screen_);
}

bool Kit::adCovers() const {
    return Loading_Ad_Screen::covers(screen_);
}

}  // namespace assembly
