/*
 * Finds the settings file beside the photo folder and applies it line by line to the caller's
 * settings. A bad line adds a message and reading goes on, so the good lines around it still
 * count.
 */
#include "hosts/desktop/settings_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "hosts/files/photo_album.h"

namespace desktop {

std::filesystem::path settingsFilePath() {
    const std::filesystem::path photos = files::photoFolder();
    return photos.empty() ? photos : photos.parent_path() / "settings.txt";
}

std::vector<std::string> readSettingsFile(const std::filesystem::path& path, kitchen::GrownupSettings& settings) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return {};
    std::ifstream file(path);
    // Opening a folder as a stream can succeed on Linux, so the stream's state alone would not
    // reveal one.
    if (std::filesystem::is_directory(path, ec) || !file) {
        return {"cannot read the settings file " + path.string() + ": " +
                (std::filesystem::is_directory(path, ec) ? "it is a folder" : std::strerror(errno))};
    }
    std::vector<std::string> problems;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Without a "#", find returns npos and substr keeps the whole line; "hint-delay 10 # slow"
        // leaves two words.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string name, value, extra;
        if (!(words >> name)) continue;
        const std::string where = path.string() + ":" + std::to_string(number) + ": ";
        // Reading a third word must fail: "hint-delay 10 20" is refused whole, not cut to its
        // first two words.
        if (!(words >> value) || (words >> extra)) {
            problems.push_back(where + "a line holds a setting's name and its value, e.g. \"hint-delay 10\"");
            continue;
        }
        const std::string problem = kitchen::chooseSetting(name, value, settings);
        if (!problem.empty()) problems.push_back(where + problem);
    }
    return problems;
}

}  // namespace desktop
