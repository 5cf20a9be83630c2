#pragma once
// The fonts read by text measurement belong to one engine's assets: a new engine reads them again.

namespace engine {

// Drops every parsed font; called when an engine goes.
void forgetLoadedFonts();

}  // namespace engine
