#include "hosts/files/file_asset_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace files {

namespace {

// What a file that is not a regular one is, in the words of the error line.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// Closes the file however the read ends.
struct OpenFile {
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool FileAssetReader::read(const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
    bytes.clear();
    error = engine::assetNameProblem(name);
    if (!error.empty()) return false;
    const std::string path = folder_ + "/" + name;
    const std::string where = " in \"" + folder_ + "\"";

    const auto notAFile = [&](mode_t mode) {
        error = std::string("that is ") + kindOf(mode) + where + ", not a file";
        return false;
    };

    // Looked at before it is opened: opening a pipe waits for a writer, and a device may do anything.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = errno == ENOENT || errno == ENOTDIR ? "no such file" + where
                                                    : "cannot look at it" + where + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) return notAFile(info.st_mode);
    // Non-blocking, in case the name was swapped for a pipe since the look: fstat then refuses it.
    OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0) {
        error = "cannot open it" + where + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) return notAFile(info.st_mode);
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > largest_) {
        error = "too large (" + std::to_string(size) + " bytes; an asset has at most " + std::to_string(largest_) + ")";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::string("read failed: ") + std::strerror(errno) : "read failed: the file got shorter";
            bytes.clear();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace files
