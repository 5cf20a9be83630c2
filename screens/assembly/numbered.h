#pragma once
// Image and node names with a number in them ("Hair_0%d.png", "cheddar_pieces_%d").

#include <cstdio>
#include <string>

namespace assembly {

inline std::string numbered(const char* pattern, int number) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

}  // namespace assembly
