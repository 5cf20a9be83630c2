#pragma once
// The committed full-game replay, played in-process on a headless host, and a scratch copy of the
// assets that a test may break.

#include <filesystem>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"

namespace robust {

// The text of replays/full-game.replay.
const std::string& fullGameScript();

// The same game played again from the main menu that Home led back to.
const std::string& nextRoundScript();

// Launches the game on `host` and plays the full game; returns the replay status (0 when it ran).
int playFullGame(headless::HeadlessHost& host);

// Plays the full game's lines from `script` on an already running game (the next round after Home).
int playScript(headless::HeadlessHost& host, const std::string& script);

// A private copy of the shipped assets, removed when it goes out of scope.
class ScratchAssets {
public:
    ScratchAssets();
    ~ScratchAssets();
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // Every file of the copy, by name, sorted.
    std::vector<std::string> files() const;
    // Moves `file` aside until restore(); replaces its bytes with `bytes` until restore().
    void hide(const std::string& file);
    void overwrite(const std::string& file, const std::string& bytes);
    void restore(const std::string& file);

private:
    std::filesystem::path dir_;
    std::filesystem::path aside_;
};

}  // namespace robust
