#pragma once
// A scratch folder of this test process's own, removed with everything in it when the process ends,
// so test runs (several at once, each test in a process of its own) leave nothing behind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace scratch {

inline const std::filesystem::path& folder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::string pattern = ::testing::TempDir() + "pk-test-XXXXXX";
            if (mkdtemp(pattern.data())) path = pattern;
        }
        ~Folder() {
            std::error_code ignored;
            if (!path.empty()) std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder scratch;
    return scratch.path;
}

// The path of `name` in the scratch folder.
inline std::string path(const std::string& name) {
    return (folder() / name).string();
}

}  // namespace scratch
