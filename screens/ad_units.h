#pragma once
// The ad-unit identifiers the ad loading screen sends to the host app as its ad request.
// These are placeholders of the right shape; the app team sets the real ones for a release.

namespace kitchen {

// Requested over the dough and sauce stations.
constexpr const char* kStationsAdUnit = "ca-app-pub-0000000000000000/0000000001";
// Requested over the assembly station.
constexpr const char* kAssemblyAdUnit = "ca-app-pub-0000000000000000/0000000002";

}  // namespace kitchen
