#pragma once
// Numbers in files and scripts are written with a point: they are read the same whatever locale the
// host app has set.

namespace engine {

// strtod in the "C" locale (under a German one, strtod stops at the point of "1.5"), correctly rounded.
double readCNumber(const char* text, char** end);

}  // namespace engine
