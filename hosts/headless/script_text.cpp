/*
 * Turns script bytes into printable ASCII for one trace line; the quoting form wraps the escaping
 * one, so both share its cut.
 */
#include "hosts/headless/script_text.h"

#include <algorithm>
#include <cstdio>

namespace headless {

std::string escapedScriptText(const std::string& text) {
    std::string out;
    // The limit counts input bytes, not output: 60 bytes of 0x1b come out as 240 characters.
    const std::size_t shown = std::min(text.size(), kLongestEcho);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\' || byte == '"') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte >= 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += static_cast<char>(byte);
        }
    }
    if (shown < text.size()) out += "...";
    return out;
}

std::string quotedScriptText(const std::string& text) {
    return "\"" + escapedScriptText(text) + "\"";
}

}  // namespace headless
