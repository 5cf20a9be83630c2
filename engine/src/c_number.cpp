#include <engine/c_number.h>

#include <clocale>
#include <cstdlib>
#if defined(__APPLE__)
#include <xlocale.h>
#elif !defined(_WIN32) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <locale.h>
#endif

namespace engine {

double readCNumber(const char* text, char** end) {
#if defined(_WIN32)
    static const _locale_t c = _create_locale(LC_NUMERIC, "C");
    return _strtod_l(text, end, c);
#elif defined(__ANDROID__) || defined(__EMSCRIPTEN__)
    // Bionic's and musl's strtod always read a point: they have no other numeric locale.
    return std::strtod(text, end);
#else
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return strtod_l(text, end, c);
#endif
}

}  // namespace engine
