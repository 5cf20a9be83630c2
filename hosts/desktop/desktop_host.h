#pragma once
// The desktop window host: one window, the game stepped in fixed frames, sound, mouse and touch.

#include <hosts/desktop/desktop_options.h>
#include <hosts/desktop/replay_recorder.h>

namespace desktop {

// Runs the game until the player quits, recording the play into `recorder` when it is open; returns
// the process exit status.
int runDesktopHost(const DesktopOptions& options, ReplayRecorder& recorder);

}  // namespace desktop
