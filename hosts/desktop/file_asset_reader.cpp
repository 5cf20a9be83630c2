#include <hosts/desktop/file_asset_reader.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace desktop {

bool isSafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool FileAssetReader::read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
    if (!isSafeAssetName(name)) {
        error = "not a file name inside the assets folder";
        return false;
    }
    std::ifstream in(folder_ + "/" + name, std::ios::binary);
    if (!in) {
        error = errno ? std::strerror(errno) : "cannot open";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "read error";
        return false;
    }
    return true;
}

}  // namespace desktop
