/*
 * Wraps JavaScript functions as C++ ones in two layers: EM_JS bodies that run as script in the
 * page, and functions in the web namespace that turn strings and bools into the pointers and ints
 * those bodies take. UTF8ToString copies the bytes up to the first zero into a JavaScript string,
 * so the C++ string need only outlive the call. Apart from console output, the calls need
 * Module.pkPage to be in place before they run.
 */
#include "hosts/web/browser.h"

#include <emscripten.h>

// The bodies call into Module.pkPage, defined by page/runtime.js.

EM_JS(void, pk_console, (int isError, const char* line), {
    const text = UTF8ToString(line);
    if (isError) {
        console.error(text);
    } else {
        console.log(text);
    }
});

EM_JS(void, pk_open_url, (const char* text), { Module.pkPage.openURL(UTF8ToString(text)); });

EM_JS(void, pk_play_music, (const char* file, int loop),
      { Module.pkPage.audio.playMusic(UTF8ToString(file), !!loop); });
EM_JS(void, pk_music_volume, (float volume), { Module.pkPage.audio.setMusicVolume(volume); });
EM_JS(void, pk_play_effect, (const char* file), { Module.pkPage.audio.playEffect(UTF8ToString(file)); });
EM_JS(void, pk_stop_effects, (), { Module.pkPage.audio.stopAllEffects(); });
EM_JS(void, pk_effects_volume, (float volume), { Module.pkPage.audio.setEffectsVolume(volume); });
EM_JS(void, pk_audio_suspended, (int suspended), { Module.pkPage.audio.setSuspended(!!suspended); });

EM_JS(std::uint8_t*, pk_rasterise_text,
      (const char* fontFile, const char* text, float fontPixels, int heightPixels, int* width), {
          return Module.pkPage.rasteriseText(UTF8ToString(fontFile), UTF8ToString(text), fontPixels, heightPixels,
                                             width);
      });

EM_JS(int, pk_starts_paused, (), { return Module.pkPage.startsPaused() ? 1 : 0; });
EM_JS(void, pk_first_frame, (), { Module.pkPage.firstFrameDrawn(); });
EM_JS(void, pk_cannot_start, (const char* reason), { Module.pkPage.cannotStart(UTF8ToString(reason)); });

namespace web {

void consoleLog(const std::string& line) {
    pk_console(0, line.c_str());
}

void consoleError(const std::string& line) {
    pk_console(1, line.c_str());
}

void dispatchOpenURL(const std::string& text) {
    pk_open_url(text.c_str());
}

void playMusic(const std::string& file, bool loop) {
    pk_play_music(file.c_str(), loop ? 1 : 0);
}

void setMusicVolume(float volume) {
    pk_music_volume(volume);
}

void playEffect(const std::string& file) {
    pk_play_effect(file.c_str());
}

void stopAllEffects() {
    pk_stop_effects();
}

void setEffectsVolume(float volume) {
    pk_effects_volume(volume);
}

void setAudioSuspended(bool suspended) {
    pk_audio_suspended(suspended ? 1 : 0);
}

TextPixels rasteriseText(const std::string& fontFile, const std::string& text, float fontPixels, int heightPixels) {
    TextPixels pixels;
    // The width starts at 0 and the call can overwrite it through the pointer, so one int carries
    // two answers: with no pixels, a negative width means the font is still loading and 0 means
    // there is nothing to draw.
    pixels.rgba = pk_rasterise_text(fontFile.c_str(), text.c_str(), fontPixels, heightPixels, &pixels.width);
    pixels.fontLoading = !pixels.rgba && pixels.width < 0;
    pixels.height = pixels.rgba ? heightPixels : 0;
    // Cleared only after fontLoading has been read from it, so both empty cases reach the caller
    // as 0 x 0 with null pixels.
    if (!pixels.rgba) pixels.width = 0;
    return pixels;
}

bool startsPaused() {
    return pk_starts_paused() != 0;
}

void markFirstFrame() {
    pk_first_frame();
}

void reportCannotStart(const std::string& reason) {
    pk_cannot_start(reason.c_str());
}

}  // namespace web
