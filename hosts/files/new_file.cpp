/*
 * Creates a file below a folder and writes bytes to it, without replacing anything already there.
 * The path is walked one folder at a time, each opened relative to the descriptor of the one
 * before, so a symbolic link at any step below the starting folder is refused. The last name is
 * then created in the folder reached. Missing folders are not made, and a failed write removes the
 * partial file.
 */
#include "hosts/files/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace files {

namespace {

// Closes the descriptor however the write ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Why `name` in the folder `at` could not be opened, in the words of the error line; `shown` is the
// path as the script wrote it.
std::string openProblem(int at, const std::string& name, const std::string& shown) {
    // Saved first, because the fstatat below can overwrite errno.
    const int why = errno;
    struct stat info {};
    // Asked before the error codes, since a link can show up as "already exists" or "not a
    // folder", which would mislead.
    if (::fstatat(at, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode)) {
        return "\"" + shown + "\" is a symbolic link";
    }
    if (why == EEXIST) return "it already exists";
    if (why == ENOENT) return "there is no folder \"" + shown + "\"";
    if (why == ENOTDIR) return "\"" + shown + "\" is not a folder";
    return std::strerror(why);
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal before any byte was written is no failure; a short write just moves `done` on.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool writeNewFile(const std::string& folder, const std::string& relative, const std::vector<std::uint8_t>& bytes,
                  std::string& reason) {
    Descriptor at{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (at.fd < 0) {
        reason = "cannot open the folder \"" + folder + "\": " + std::strerror(errno);
        return false;
    }
    std::size_t start = 0;
    for (std::size_t slash; (slash = relative.find('/', start)) != std::string::npos; start = slash + 1) {
        const std::string step = relative.substr(start, slash - start);
        // Doubled slashes and "." steps stay in the same folder: "a//./b.png" opens a, then
        // creates b.png there.
        if (step.empty() || step == ".") continue;
        Descriptor next{::openat(at.fd, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        if (next.fd < 0) {
            reason = openProblem(at.fd, step, relative.substr(0, slash));
            return false;
        }
        // After the swap `next` holds the parent folder and closes it at the end of this pass, so
        // one folder stays open between steps.
        std::swap(at.fd, next.fd);
    }
    const std::string name = relative.substr(start);
    // O_EXCL makes the check for an existing file and its creation a single step.
    Descriptor file{::openat(at.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (file.fd < 0) {
        reason = openProblem(at.fd, name, relative);
        return false;
    }
    if (!writeAll(file.fd, bytes)) {
        // The reason is taken before the unlink, which can change errno.
        reason = errno == 0 ? "disk full" : std::strerror(errno);
        ::unlinkat(at.fd, name.c_str(), 0);
        return false;
    }
    return true;
}

}  // namespace files
