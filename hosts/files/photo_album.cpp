#include "hosts/files/photo_album.h"

#include <engine/photo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace files {

namespace {

const std::string kPrefix = "pizza-";
const std::string kExtension = ".png";
// A photo is a small picture of the pizza; anything far bigger is not one of ours.
constexpr std::uintmax_t kLargestPhoto = 8u << 20;

std::vector<std::uint64_t> numbersIn(const std::filesystem::path& folder) {
    std::vector<std::uint64_t> numbers;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= kExtension.size() ||
            file.compare(file.size() - kExtension.size(), std::string::npos, kExtension) != 0) {
            continue;
        }
        if (std::uint64_t number = photoNumber(file.substr(0, file.size() - kExtension.size()))) {
            numbers.push_back(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

std::uint64_t photoNumber(const std::string& name) {
    // Six digits at least, up to what a 64-bit number holds.
    if (name.size() < kPrefix.size() + 6 || name.size() > kPrefix.size() + 18 ||
        name.compare(0, kPrefix.size(), kPrefix) != 0) {
        return 0;
    }
    std::uint64_t number = 0;
    for (std::size_t i = kPrefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        number = number * 10 + static_cast<std::uint64_t>(name[i] - '0');
    }
    return number;
}

std::string photoName(std::uint64_t number) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%06llu", static_cast<unsigned long long>(number));
    return kPrefix + digits;
}

std::filesystem::path photoFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // The XDG rules ignore a relative path.
    if (data && *data && std::filesystem::path(data).is_absolute()) {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return base / "pizza-kitchen" / "photos";
}

std::string PhotoShelf::add(std::vector<std::uint8_t> png) {
    photos_[++last_] = std::move(png);
    while (photos_.size() > static_cast<std::size_t>(engine::kPhotosKept)) photos_.erase(photos_.begin());
    return photoName(last_);
}

void PhotoShelf::fill(const std::string& name, std::vector<std::uint8_t> png) {
    auto found = photos_.find(photoNumber(name));
    if (found != photos_.end()) found->second = std::move(png);
}

std::vector<std::string> PhotoShelf::names() const {
    std::vector<std::string> names;
    for (const auto& photo : photos_) names.push_back(photoName(photo.first));
    return names;
}

bool PhotoShelf::read(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) const {
    auto found = photos_.find(photoNumber(name));
    if (found == photos_.end()) {
        error = "no such photo";
        return false;
    }
    png = found->second;
    return true;
}

std::string PhotoFolder::add(const std::vector<std::uint8_t>& png, std::string& error) {
    const std::string name = nextName(error);
    return !name.empty() && write(name, png, error) ? name : "";
}

std::string PhotoFolder::nextName(std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        error = "cannot make the photo folder \"" + folder_.string() + "\": " + ec.message();
        return "";
    }
    const std::vector<std::uint64_t> numbers = numbersIn(folder_);
    return photoName(numbers.empty() ? 1 : numbers.back() + 1);
}

bool PhotoFolder::write(const std::string& name, const std::vector<std::uint8_t>& png, std::string& error) const {
    std::error_code ec;
    const std::filesystem::path path = folder_ / (name + kExtension);
    // Written beside its place and renamed, so a crash never leaves half a photo on the wall.
    const std::filesystem::path part = folder_ / (name + kExtension + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out.good()) {
            error = "cannot write photo \"" + path.string() + "\": disk full or not writable";
            std::filesystem::remove(part, ec);
            return false;
        }
    }
    std::filesystem::rename(part, path, ec);
    if (ec) {
        error = "cannot write photo \"" + path.string() + "\": " + ec.message();
        std::filesystem::remove(part, ec);
        return false;
    }
    std::vector<std::uint64_t> kept = numbersIn(folder_);
    while (kept.size() > static_cast<std::size_t>(engine::kPhotosKept)) {
        std::filesystem::remove(folder_ / (photoName(kept.front()) + kExtension), ec);
        kept.erase(kept.begin());
    }
    return true;
}

std::vector<std::string> PhotoFolder::names() const {
    std::vector<std::string> names;
    for (std::uint64_t number : numbersIn(folder_)) names.push_back(photoName(number));
    return names;
}

bool PhotoFolder::read(const std::string& name, std::vector<std::uint8_t>& png, std::string& error) const {
    const std::filesystem::path path = folder_ / (name + kExtension);
    if (photoNumber(name) == 0) {
        error = "not a photo's name";
        return false;
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || !std::filesystem::is_regular_file(path, ec)) {
        error = "no such file \"" + path.string() + "\"";
        return false;
    }
    if (size > kLargestPhoto) {
        error = "\"" + path.string() + "\" is too large for a photo";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        error = "cannot read \"" + path.string() + "\"";
        return false;
    }
    return true;
}

}  // namespace files
