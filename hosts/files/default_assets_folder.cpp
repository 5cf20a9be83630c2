#include "hosts/files/default_assets_folder.h"

#include <filesystem>

namespace files {

std::string defaultAssetsFolder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // /proc/self/exe names the program even when it was started through PATH or a symbolic link.
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) program = fs::absolute(argv0 ? argv0 : "", ec);
    return (program.parent_path().parent_path() / "share" / "pizza-kitchen" / "assets").lexically_normal().string();
}

}  // namespace files
