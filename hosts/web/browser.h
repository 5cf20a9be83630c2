#pragma once
// Calls from the game into the page's own script (page/runtime.js): console, audio, text, events.

#include <engine/geometry.h>

#include <cstdint>
#include <string>
#include <vector>

namespace web {

// One line to the browser console; errors go to console.error.
void consoleLog(const std::string& line);
void consoleError(const std::string& line);
// Fires "pizzakitchen:openurl" on the canvas with `text` as the detail, and logs it.
void dispatchOpenURL(const std::string& text);

void playMusic(const std::string& file, bool loop);
void setMusicVolume(float volume);
void playEffect(const std::string& file);
void stopAllEffects();
void setEffectsVolume(float volume);
// Page hidden: audio suspended; visible again: resumed (once a touch has unlocked it).
void setAudioSuspended(bool suspended);

// White text on transparent pixels, straight RGBA rows from the top, drawn by the browser with
// the font file's FontFace; one line of `heightPixels`. Empty when nothing can be drawn.
struct TextPixels {
    int width = 0;
    int height = 0;
    std::uint8_t* rgba = nullptr;  // malloc'd; the caller frees it
    bool fontLoading = false;      // the font is still loading: ask again next frame
};
TextPixels rasteriseText(const std::string& fontFile, const std::string& text, float fontPixels, int heightPixels);

// The game's canvas in design units: the page fits it to the window and maps touches onto it.
void setCanvasSize(engine::Size canvas);
// The density of the picture set the page downloaded: 2 on a dense screen, else 1.
float assetDensity();
// True once the page has the front of the game's assets (the splash's come first, the front after the
// first frame), and once it has every asset (the rest comes after the front).
bool frontArrived();
bool everythingArrived();
// Tells the page the first frame is on screen (for the load-time figure).
void markFirstFrame();
// The game cannot run in this browser: the page shows `reason` instead of the loading bar, and says in
// plain words when the browser cannot draw it at all (`canDraw` false: no WebGL2).
void reportCannotStart(const std::string& reason, bool canDraw);

// The child's photos, kept by the page in IndexedDB (and in memory, so the game reads them at once).
// Keeps straight RGBA rows from the top as the next photo, encoded as PNG; its name, or "".
std::string keepPhoto(const std::uint8_t* rgba, int width, int height);
// Keeps what the bound read framebuffer holds from (0, 0) to (`width`, `height`), rows from the top, as
// the next photo: the pixels are read back without waiting for the GPU and encoded on later frames
// (the page still answers readPhoto for it at once). Its name, or "".
std::string keepDrawnPhoto(int width, int height);
// The kept photos' names, oldest first.
std::vector<std::string> photoNames();
// The PNG bytes of a kept photo; false when the page has none of that name.
bool readPhoto(const std::string& name, std::vector<std::uint8_t>& png);

}  // namespace web
