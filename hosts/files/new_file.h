#pragma once
// Writing a file a received script names: only as a new file, only below the folder it is played in.

#include <cstdint>
#include <string>
#include <vector>

namespace files {

// Writes `bytes` as the new file `relative` below `folder` (empty: the current folder); `relative`'s
// folders must be there already. Nothing is replaced, and no symbolic link on the way below `folder`
// is followed (each step is opened from the one before, so a link put there meanwhile is refused too).
// False with a short reason ("it already exists") on failure, leaving nothing behind.
bool writeNewFile(const std::string& folder, const std::string& relative, const std::vector<std::uint8_t>& bytes,
                  std::string& reason);

}  // namespace files
