#pragma once
// The three interfaces a host implements so the engine can run on it. The host makes one object of each
// (one object may implement all three) and hands them to engine::Engine, which keeps references: they
// must outlive the engine. Every call comes on the engine's thread (the one that made the engine and
// steps its frame driver), one at a time, unless a host sets up worker threads of its own that call its
// AssetReader (engine::DecodedPictures).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PhotoShot;
struct Texture;

// Why `name` cannot name a file inside the assets folder, or "" when it can: it must not be empty,
// hold a NUL byte, start at the root or climb out through a ".." part. Every host checks names with it
// before it opens a file.
std::string assetNameProblem(const std::string& name);

// Reads asset files by the names the game uses ("More (1).png").
class AssetReader {
public:
    virtual ~AssetReader() = default;
    // Fills `bytes` (the engine's buffer, replaced whole) and returns true, or returns false with a short
    // reason in `error`; the engine turns a failure into one error line and the game goes on.
    virtual bool read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) = 0;
    // False while a host that streams its assets (a browser on a slow network) still waits for some.
    // They come in two steps behind the splash: first the front of the game (the menu, the pizza
    // wall, the dough and sauce stations with the ad loading scene between them), then the rest. The
    // splash holds its bar short of full until the front is in, and the ad loading scene holds its
    // full bar before the assembly station until everything is. A host that streams all in one step
    // answers only the second.
    virtual bool frontArrived() const { return everythingArrived(); }
    virtual bool everythingArrived() const { return true; }
};

// Plays music and sound effects by file name (MP3 files of the assets); volumes are 0..1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts the background music, replacing any; with `loop` it plays on for ever.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void setMusicVolume(float volume) = 0;
    // Starts a new voice at once, over whatever plays; never queued for later.
    virtual void playEffect(const std::string& file) = 0;
    // Silences every effect voice, not the music.
    virtual void stopAllEffects() = 0;
    // Applies to effects started after it.
    virtual void setEffectsVolume(float volume) = 0;
    // Holds the music and the playing effects where they are (the game went to the background).
    virtual void pause() = 0;
    // Lets what pause() held go on.
    virtual void resume() = 0;
};

// Where log lines, errors and open-URL requests go.
class HostServices {
public:
    virtual ~HostServices() = default;
    // A line of the game's debug log.
    virtual void debugLog(const std::string& line) = 0;
    // A line of the platform log, e.g. ("debug", "main", "pizza_kitchen_start").
    virtual void platformLog(const std::string& priority, const std::string& tag, const std::string& text) = 0;
    // An asset or input problem, one sentence naming the file or line.
    virtual void error(const std::string& sentence) = 0;
    // A request for the host app (more-games page, ad unit); the game expects no answer and does not wait.
    virtual void openURL(const std::string& text) = 0;
    // The game asked to end the main loop.
    virtual void endRequested() {}
    // A character answered what the child did ("delight_1", "chef_love_2"): for a host's tests and logs;
    // the game expects nothing back.
    virtual void characterReacted(const std::string& /*reaction*/) {}

    // The child's photos (pizza-kitchen/host/photo_shot.h has the rules). A host that keeps none leaves
    // these be.
    // Renders `shot` and keeps it, dropping the oldest past the last 24; returns its name, or "". The
    // shot and the draw list it points at live only for this call.
    virtual std::string keepPhoto(const PhotoShot&) { return ""; }
    // The names of the kept photos, oldest first.
    virtual std::vector<std::string> photoNames() { return {}; }
    // The PNG bytes of a kept photo; false with a short reason in `error`.
    virtual bool readPhoto(const std::string& name, std::vector<std::uint8_t>&, std::string& error) {
        error = "this host keeps no photos of \"" + name + "\"";
        return false;
    }
    // The pixels of the photo `name` just kept, while the host still has them, so the game shows it
    // without reading its file back; false when the file must be read. Called on the game's thread.
    virtual bool photoPicture(const std::string& /*name*/, Texture& /*picture*/) { return false; }
};

}  // namespace engine
