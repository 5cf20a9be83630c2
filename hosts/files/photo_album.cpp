#include "hosts/files/photo_album.h"

#include <engine/photo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace files {

namespace {

const std::string kPrefix = "pizza-";
const std::string kExtension = ".png";
// A photo is a small picture of the pizza; anything far bigger is not one of ours.
constexpr std::uintmax_t kLargestPhoto = 8u << 20;

// The longest number a photo's name may carry: 18 digits, which a 64-bit number holds with room to spare.
constexpr std::uint64_t kLargestNumber = 999'999'999'999'999'999;

// The numbers of the photos in `folder`, smallest first: plain files with names this album writes.
std::vector<std::uint64_t> numbersIn(const std::filesystem::path& folder) {
    std::vector<std::uint64_t> numbers;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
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
    // Six digits at least, up to the longest number; only the spelling photoName() gives is ours, so
    // "pizza-0000007" is someone else's file and never a second photo 7.
    if (name.size() < kPrefix.size() + 6 || name.size() > kPrefix.size() + 18 ||
        name.compare(0, kPrefix.size(), kPrefix) != 0) {
        return 0;
    }
    std::uint64_t number = 0;
    for (std::size_t i = kPrefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        number = number * 10 + static_cast<std::uint64_t>(name[i] - '0');
    }
    return photoName(number) == name ? number : 0;
}

std::string photoName(std::uint64_t number) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%06llu", static_cast<unsigned long long>(number));
    return kPrefix + digits;
}

std::filesystem::path photoFolder() {
    const auto absolute = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && std::filesystem::path(value).is_absolute() ? std::filesystem::path(value)
                                                                   : std::filesystem::path();
    };
    std::filesystem::path base;
    // The XDG rules ignore a relative path; a relative HOME would put the photos wherever the game was started.
    if (const std::filesystem::path data = absolute("XDG_DATA_HOME"); !data.empty()) {
        base = data;
    } else if (const std::filesystem::path home = absolute("HOME"); !home.empty()) {
        base = home / ".local" / "share";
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
    // Past the largest photo, and past anything not ours that took a photo's name (a link, a folder).
    for (std::uint64_t number = numbers.empty() ? 1 : numbers.back() + 1; number <= kLargestNumber; ++number) {
        const std::filesystem::path path = folder_ / (photoName(number) + kExtension);
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return photoName(number);
    }
    error = "cannot keep a photo: no number is left in \"" + folder_.string() + "\"";
    return "";
}

bool PhotoFolder::write(const std::string& name, const std::vector<std::uint8_t>& png, std::string& error) const {
    std::error_code ec;
    const std::filesystem::path path = folder_ / (name + kExtension);
    // Written beside its place and linked there, so a crash never leaves half a photo on the wall; a
    // link, unlike a rename, never replaces what is already there.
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
    // A photo another game wrote by that name meanwhile stays as it is.
    const bool linked = ::link(part.c_str(), path.c_str()) == 0;
    if (!linked) error = "cannot write photo \"" + path.string() + "\": " + std::strerror(errno);
    std::filesystem::remove(part, ec);
    if (!linked) return false;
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
