#pragma once
// The desktop window host: one window, the game stepped in fixed frames, sound, mouse and touch.

#include <hosts/desktop/desktop_options.h>

namespace desktop {

// Runs the game until the player quits; returns the process exit status.
int runDesktopHost(const DesktopOptions& options);

}  // namespace desktop
