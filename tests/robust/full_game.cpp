/*
 * Reads the replay text once per process, cuts a second script from it that begins at the menu,
 * and runs either one on a host. playFullGame() resets the globals and launches the host first;
 * playScript() does neither, so its host must already be running. ScratchAssets moves files
 * between its own copy of the assets and a sibling folder, so each hide() or overwrite() needs its
 * restore() before the same file is touched again.
 */
#include "tests/robust/full_game.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "screens/globals.h"

namespace robust {

namespace fs = std::filesystem;

const std::string& fullGameScript() {
    static const std::string text = [] {
        std::ifstream file(std::string(PK_SOURCE_DIR) + "/replays/full-game.replay");
        std::stringstream script;
        script << file.rdbuf();
        return script.str();
    }();
    return text;
}

const std::string& nextRoundScript() {
    static const std::string text = [] {
        // Home leaves the game a second into the menu: wait for Play as after the splash, then go on
        // from the menu's Play tap.
        const std::string& script = fullGameScript();
        // The marker must stay in the replay file: without it find() gives npos and substr()
        // throws std::out_of_range.
        return "wait 1.6\n" + script.substr(script.find("# Menu Play"));
    }();
    return text;
}

int playScript(headless::HeadlessHost& host, const std::string& script) {
    std::ostringstream out;
    return headless::runReplayScript(host, script, "full-game.replay", out);
}

int playFullGame(headless::HeadlessHost& host) {
    // A fresh process starts with the globals at their first values.
    Which_View = 1;
    pass_value = pass_chack = 0;
    host.launch();
    return playScript(host, fullGameScript());
}

ScratchAssets::ScratchAssets() {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("pk-robust-" + std::to_string(getpid()));
    dir_ = base / "assets";
    aside_ = base / "aside";
    fs::remove_all(base);
    // This also creates the base folder, which the copy needs as the parent of its target.
    fs::create_directories(aside_);
    fs::copy(PK_ASSETS_DIR, dir_, fs::copy_options::recursive);
}

ScratchAssets::~ScratchAssets() {
    // With an error code remove_all() reports failure without throwing, which a destructor must
    // not do.
    std::error_code ec;
    fs::remove_all(dir_.parent_path(), ec);
}

std::vector<std::string> ScratchAssets::files() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting gives the same index to the same file in each
    // process.
    std::sort(names.begin(), names.end());
    return names;
}

void ScratchAssets::hide(const std::string& file) {
    fs::rename(dir_ / file, aside_ / file);
}

void ScratchAssets::overwrite(const std::string& file, const std::string& bytes) {
    hide(file);
    std::ofstream(dir_ / file, std::ios::binary) << bytes;
}

void ScratchAssets::restore(const std::string& file) {
    // After hide() there is nothing here to remove, which is not an error; after overwrite() this
    // deletes the replacement.
    fs::remove(dir_ / file);
    fs::rename(aside_ / file, dir_ / file);
}

}  // namespace robust
