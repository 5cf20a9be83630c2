#pragma once
// Where the desktop host sends the game's log lines, errors and open-URL requests.

#include <engine/host.h>

#include <functional>
#include <string>

#include "hosts/files/photo_album.h"
#include "hosts/sdl/photo_camera.h"
#include "hosts/software/photo_encoder.h"

namespace desktop {

// Prints an error sentence on standard error, as every error of the window host is printed.
void printError(const std::string& sentence);

class DesktopServices : public engine::HostServices {
public:
    // Photos are drawn with the fonts of `assets` and kept in `photos` (the user's data folder). With
    // `verbose` the debug and platform log lines go to standard output; without, nowhere, since a player
    // has no use for a line per touch.
    DesktopServices(engine::AssetReader& assets, std::filesystem::path photos, bool verbose)
        : photos_(std::move(photos)), verbose_(verbose), camera_(assets) {}

    void debugLog(const std::string& line) override;
    void platformLog(const std::string& priority, const std::string& tag, const std::string& text) override;
    // Errors go to standard error.
    void error(const std::string& sentence) override;
    // A children's game never opens a browser: the request is only written down.
    void openURL(const std::string& text) override;
    // Drawn with SDL's software renderer (one kept from photo to photo, with the pictures it drew), named at once, and
    // encoded and written as a PNG into the photo folder on a thread of its own; a failed write is an error line, and
    // the photo is then not kept.
    std::string keepPhoto(const engine::PhotoShot& shot) override;
    // Makes the photos' renderer for `canvas` before the game needs it, so the finale's frame only draws.
    void preparePhotos(engine::Size canvas) { camera_.prepare(canvas); }
    // Frees the pictures the photos' renderer kept (a memory warning).
    void dropPhotoPictures() { camera_.dropPictures(); }
    std::vector<std::string> photoNames() override;
    bool readPhoto(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) override;
    bool photoPicture(const std::string& name, engine::Texture& picture) override;

private:
    files::PhotoFolder photos_;
    bool verbose_;
    sdl_render::PhotoCamera camera_;
    // Last, so that it finishes writing before the folder goes.
    software_render::PhotoEncoder encoder_;
};

}  // namespace desktop
