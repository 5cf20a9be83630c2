/*
 * Judges an asset name by its text alone, touching no file; an empty result means no objection,
 * otherwise it is the reason for refusal.
 */
#include <engine/host.h>

#include <algorithm>

namespace engine {

std::string assetNameProblem(const std::string& name) {
    if (name.empty()) return "empty asset name";
    if (name.find('\0') != std::string::npos) return "asset name contains a NUL byte";
    if (name.front() == '/') return "asset name is an absolute path";
    // Whole segments are compared, so "a/../b" is refused but "a..b" passes.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return "asset name leaves the assets folder";
        start = end + 1;
    }
    return "";
}

}  // namespace engine
