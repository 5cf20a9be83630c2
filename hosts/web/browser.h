#pragma once
// Calls from the game into the page's own script (page/runtime.js): console, audio, text, events.

#include <cstdint>
#include <string>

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
    std::uint8_t* rgba = nullptr;  // malloc'd by the page; the caller frees it
    bool fontLoading = false;      // the font is still loading: ask again next frame
};
TextPixels rasteriseText(const std::string& fontFile, const std::string& text, float fontPixels, int heightPixels);

// True when the page was opened for a test: the clock starts paused and frames are stepped.
bool startsPaused();
// Tells the page the first frame is on screen (for the load-time figure).
void markFirstFrame();
// The game cannot run in this browser: the page shows `reason` instead of the loading bar.
void reportCannotStart(const std::string& reason);

}  // namespace web
