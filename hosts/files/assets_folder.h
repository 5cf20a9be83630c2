#pragma once
// The check every host with an --assets option makes where it reads the option.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace files {

// Empty when `folder` is a folder that can be listed and holds something; otherwise one sentence
// saying what is wrong with it.
inline std::string assetsFolderProblem(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    std::string why;
    if (!fs::exists(status)) {
        why = "no such folder";
    } else if (!fs::is_directory(status)) {
        why = "not a folder";
    } else {
        fs::directory_iterator entries(folder, ec);
        if (ec) {
            why = ec.message();
        } else if (entries == fs::directory_iterator()) {
            why = "the folder is empty";
        }
    }
    if (why.empty()) return "";
    return "no assets in \"" + folder + "\": " + why + " (give the folder with --assets DIR)";
}

}  // namespace files
