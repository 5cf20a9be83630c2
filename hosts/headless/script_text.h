#pragma once
// Script text as the trace echoes it: a script comes from a stranger, and the trace goes to a terminal.

#include <cstddef>
#include <string>

namespace headless {

// The most of a script's text one trace line echoes.
constexpr std::size_t kLongestEcho = 60;

// `text` with every byte that is not printable ASCII (control characters, escape sequences, bytes of
// other encodings), the backslash and the double quote written as escapes (\x1b, \\, \"), cut after
// kLongestEcho bytes with "...".
std::string escapedScriptText(const std::string& text);
// The same in double quotes, as error lines name a word or a file of the script.
std::string quotedScriptText(const std::string& text);

}  // namespace headless
