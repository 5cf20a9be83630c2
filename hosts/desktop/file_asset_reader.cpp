/*
 * Loads a whole asset from one folder into memory, refusing a bad name before the disk is touched.
 */
#include <hosts/desktop/file_asset_reader.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace desktop {

bool FileAssetReader::read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
    error = engine::assetNameProblem(name);
    if (!error.empty()) return false;
    std::ifstream in(folder_ + "/" + name, std::ios::binary);
    if (!in) {
        error = errno ? std::strerror(errno) : "cannot open";
        return false;
    }
    // Stream buffer iterators skip no whitespace, so with binary mode the bytes arrive exactly as
    // stored.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "read error";
        return false;
    }
    return true;
}

}  // namespace desktop
