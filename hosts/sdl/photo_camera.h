#pragma once
// Draws parts of frames with SDL's software renderer, with no display, and keeps that renderer and the
// pictures it was given from one shot to the next: the finale's photo then costs its drawing only.

#include <SDL.h>
#include <engine/draw_list.h>
#include <engine/host.h>
#include <engine/texture_cache.h>
#include <hosts/sdl/renderer.h>

#include <memory>
#include <string>

namespace sdl_render {

class PhotoCamera {
public:
    // Fonts are read through `assets`, which must outlive this.
    explicit PhotoCamera(engine::AssetReader& assets);
    ~PhotoCamera();
    PhotoCamera(const PhotoCamera&) = delete;
    PhotoCamera& operator=(const PhotoCamera&) = delete;

    // Renders the part `area` (canvas units, y up) of `list` on a canvas of `canvas` units at one pixel
    // per unit, as an opaque picture; only that part is drawn. The pictures it drew stay uploaded for the
    // next shot, the others go.
    bool shoot(const engine::DrawList& list, engine::Size canvas, engine::Rect area, engine::Texture& picture,
               std::string& error);
    // Makes the surface and its renderer for `canvas` ahead, unless they are made, so that the first shot
    // does not; a failure is left for that shot to report.
    void prepare(engine::Size canvas);
    // Frees the pictures kept from the last shot (a memory warning); the next shot uploads what it needs.
    void dropPictures();

private:
    bool prepare(int width, int height, std::string& error);

    engine::AssetReader& assets_;
    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    // Members go in reverse: the renderer's uploads, then the SDL renderer, then the surface it draws on.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_{nullptr, SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> software_{nullptr, SDL_DestroyRenderer};
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace sdl_render
