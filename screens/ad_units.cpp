/*
 * Keeps the two identifiers in function-local statics, filled with placeholders on first use and
 * overwritten by setAdUnits.
 */
#include "screens/ad_units.h"

namespace kitchen {

namespace {

// Host configuration, not game state: it outlives every screen and every game.
std::string& stations() {
    static std::string unit = kPlaceholderStationsAdUnit;
    return unit;
}

std::string& assembly() {
    static std::string unit = kPlaceholderAssemblyAdUnit;
    return unit;
}

std::string orPlaceholder(const char* unit, const char* placeholder) {
    return unit != nullptr && *unit != '\0' ? unit : placeholder;
}

}  // namespace

const std::string& stationsAdUnit() {
    return stations();
}

const std::string& assemblyAdUnit() {
    return assembly();
}

void setAdUnits(const char* stationsUnit, const char* assemblyUnit) {
    // Both strings are assigned in place, so a reference handed out earlier shows the new text,
    // but a c_str() pointer taken from it may no longer be valid.
    stations() = orPlaceholder(stationsUnit, kPlaceholderStationsAdUnit);
    assembly() = orPlaceholder(assemblyUnit, kPlaceholderAssemblyAdUnit);
}

}  // namespace kitchen
