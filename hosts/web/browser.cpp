/*
 * Carries the game's calls to the page's script and brings the answers back. The EM_JS bodies are
 * JavaScript, and all but the console one hand on to Module.pkPage; the functions in namespace web
 * wrap them in C++ types. Strings cross as pointers that UTF8ToString decodes during the call, and
 * bools cross as 0 or 1. Text and byte results come back in malloc'd memory: takeString and
 * readPhoto copy and free it, while rasteriseText leaves its buffer to the caller.
 */
#include "hosts/web/browser.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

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

// The loop flag arrives as an int, and `!!` makes it a real JavaScript boolean for the page.
EM_JS(void, pk_play_music, (const char* file, int loop),
      { Module.pkPage.audio.playMusic(UTF8ToString(file), !!loop); });
EM_JS(void, pk_music_volume, (float volume), { Module.pkPage.audio.setMusicVolume(volume); });
EM_JS(void, pk_play_effect, (const char* file), { Module.pkPage.audio.playEffect(UTF8ToString(file)); });
EM_JS(void, pk_stop_effects, (), { Module.pkPage.audio.stopAllEffects(); });
EM_JS(void, pk_effects_volume, (float volume), { Module.pkPage.audio.setEffectsVolume(volume); });
EM_JS(void, pk_audio_suspended, (int suspended), { Module.pkPage.audio.setSuspended(!!suspended); });

// The page draws the line; the copy into the game's memory is made here. Module.pkPage lives in the
// game's own scope (page/runtime.js), out of the page's reach; copyIn answers 0 when there is no
// memory.
EM_JS(std::uint8_t*, pk_rasterise_text,
      (const char* fontFile, const char* text, float fontPixels, int heightPixels, int* width), {
          const line =
              Module.pkPage.rasteriseText(UTF8ToString(fontFile), UTF8ToString(text), fontPixels, heightPixels);
          HEAP32[width >> 2] = line.width;
          return line.rgba ? Module.pkPage.copyIn(line.rgba) : 0;
      });

EM_JS(void, pk_canvas_size, (float width, float height), { Module.pkPage.setCanvasSize(width, height); });
EM_JS(int, pk_asset_density, (), { return Module.pkPage.assetDensity(); });
EM_JS(int, pk_front_arrived, (), { return Module.pkPage.frontArrived() ? 1 : 0; });
EM_JS(int, pk_everything_arrived, (), { return Module.pkPage.everythingArrived() ? 1 : 0; });
EM_JS(void, pk_first_frame, (), { Module.pkPage.firstFrameDrawn(); });
EM_JS(void, pk_cannot_start, (const char* reason, int canDraw),
      { Module.pkPage.cannotStart(UTF8ToString(reason), !!canDraw); });

// The page answers with text and bytes copied into memory it took with malloc (0 when there was none);
// the caller frees them.
EM_JS(char*, pk_keep_photo, (const std::uint8_t* rgba, int width, int height), {
    const name = Module.pkPage.photos.keep(HEAPU8.slice(rgba, rgba + width * height * 4), width, height);
    return Module.pkPage.cString(name);
});
EM_JS(char*, pk_keep_drawn_photo, (int width, int height),
      { return Module.pkPage.cString(Module.pkPage.photos.keepDrawn(width, height)); });
EM_JS(char*, pk_photo_names, (), { return Module.pkPage.cString(Module.pkPage.photos.names().join('\n')); });
EM_JS(std::uint8_t*, pk_read_photo, (const char* name, int* size), {
    const bytes = Module.pkPage.photos.read(UTF8ToString(name));
    if (!bytes) return 0;
    HEAP32[size >> 2] = bytes.length;
    return Module.pkPage.copyIn(bytes);
});

namespace web {

namespace {

// A string the page made with stringToNewUTF8, taken over and freed.
std::string takeString(char* text) {
    // A null answer becomes "", because building a std::string from a null pointer is undefined.
    // The copy has to be finished before the free below, which does nothing on null.
    std::string taken = text ? text : "";
    std::free(text);
    return taken;
}

}  // namespace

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
    // The script writes the line's width straight into `pixels.width` through HEAP32, even when it
    // returns no pixels.
    pixels.rgba = pk_rasterise_text(fontFile.c_str(), text.c_str(), fontPixels, heightPixels, &pixels.width);
    // With no pixels, a negative width is the page's sign that the font is still loading. A width
    // of -1 and a null buffer give fontLoading true; a width of 0 or more and a null buffer mean
    // nothing could be drawn. This test must come before the width is cleared below.
    pixels.fontLoading = !pixels.rgba && pixels.width < 0;
    pixels.height = pixels.rgba ? heightPixels : 0;
    if (!pixels.rgba) pixels.width = 0;
    return pixels;
}

void setCanvasSize(engine::Size canvas) {
    pk_canvas_size(canvas.width, canvas.height);
}

float assetDensity() {
    return static_cast<float>(pk_asset_density());
}

bool frontArrived() {
    return pk_front_arrived() != 0;
}

bool everythingArrived() {
    return pk_everything_arrived() != 0;
}

void markFirstFrame() {
    pk_first_frame();
}

void reportCannotStart(const std::string& reason, bool canDraw) {
    pk_cannot_start(reason.c_str(), canDraw ? 1 : 0);
}

// `rgba` must hold width * height * 4 bytes, so a 2 x 3 photo needs 24. The script takes them with
// slice, which copies, so the caller may reuse the buffer on return.
std::string keepPhoto(const std::uint8_t* rgba, int width, int height) {
    return takeString(pk_keep_photo(rgba, width, height));
}

std::string keepDrawnPhoto(int width, int height) {
    return takeString(pk_keep_drawn_photo(width, height));
}

// The names arrive as one string joined by newlines, so a name must not contain one. "a\nb" gives
// "a" from start 0, then "b" from start 2, and start 4 ends the loop. An empty string gives no
// names.
std::vector<std::string> photoNames() {
    const std::string joined = takeString(pk_photo_names());
    std::vector<std::string> names;
    for (std::size_t start = 0; start < joined.size();) {
        // For the last name find returns npos, the largest size_t, and min brings it down to the
        // string's end.
        const std::size_t end = std::min(joined.find('\n', start), joined.size());
        names.push_back(joined.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// On false `png` keeps what it held. The size is written only when the page found the photo, and
// false also covers a copy that got no memory.
bool readPhoto(const std::string& name, std::vector<std::uint8_t>& png) {
    int size = 0;
    std::uint8_t* bytes = pk_read_photo(name.c_str(), &size);
    if (!bytes) return false;
    // The bytes replace the old contents of `png`, and only then may the page's buffer be freed.
    png.assign(bytes, bytes + size);
    std::free(bytes);
    return true;
}

}  // namespace web
