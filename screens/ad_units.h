#pragma once
// The ad-unit identifiers the ad loading screen sends to the host app as its ad request. The host app
// sets its own at start-up (pizza_kitchen_set_ad_units); until then these placeholders of the right
// shape are sent.

#include <string>

namespace kitchen {

// Requested over the dough and sauce stations.
constexpr const char* kPlaceholderStationsAdUnit = "ca-app-pub-0000000000000000/0000000001";
// Requested over the assembly station.
constexpr const char* kPlaceholderAssemblyAdUnit = "ca-app-pub-0000000000000000/0000000002";

// The identifiers in use.
const std::string& stationsAdUnit();
const std::string& assemblyAdUnit();
// Replaces them; a null or empty identifier brings back its placeholder.
void setAdUnits(const char* stations, const char* assembly);

}  // namespace kitchen
