#!/usr/bin/python3
"""Plays pizza-replay scripts by hand in the desktop window: every tap, drag and finger move becomes a
real mouse action (xdotool), in real time, and each "# shot: NAME" or "# look: NAME" line saves a
capture of the window to OUT/NAME.png. The game records what the mouse did to OUT/played.replay, which
the replay tool then plays back, so the scenes reached by hand are printed at the end.

It is how we check that the game plays well in the desktop host: a child's tap on each blinking tool,
the rolling pin following the finger, the sauce tool painting. Without a display it runs itself under
Xvfb. Needs xdotool and xwd (scripts/setup installs them).

Usage: scripts/desktop-replay.py [--out DIR] [--build DIR] SCRIPT...
       (defaults: --build build, --out BUILD/desktop-replay)
Example: scripts/desktop-replay.py replays/dough.replay replays/sauce.replay replays/assembly.replay
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import time

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CANVAS_W, CANVAS_H = 768, 1024


def fail(message):
    print(f"error: {message}", file=sys.stderr)
    sys.exit(1)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


def capture(window, path):
    """Saves the window's pixels as a PNG, read from xwd's dump (a ZPixmap of 24 or 32 bits)."""
    data = subprocess.run(["xwd", "-silent", "-id", window], check=True, capture_output=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, colours = fields[11], fields[12], fields[19]
    pixels = data[header_size + colours * 12:]
    mode = "BGRX" if bits_per_pixel == 32 else "BGR"
    Image.frombuffer("RGB", (width, height), pixels, "raw", mode, bytes_per_line, 1).save(path)


class Mouse:
    """The mouse over the game window; canvas points (y up) become window pixels (y down)."""

    def __init__(self, window):
        self.window = window

    def at(self, x, y):
        xdotool("mousemove", "--window", self.window, round(float(x)), round(CANVAS_H - float(y)))

    def play(self, command, args, out):
        if command == "wait":
            time.sleep(float(args[0]))
        elif command == "tap":
            self.at(*args)
            xdotool("click", 1)
        elif command == "down":
            self.at(*args)
            xdotool("mousedown", 1)
        elif command == "move":
            self.at(*args)
            time.sleep(1 / 60)
        elif command == "up":
            self.at(*args)
            xdotool("mouseup", 1)
        elif command == "drag":
            x1, y1, x2, y2, seconds = map(float, args)
            self.play("down", (x1, y1), out)
            steps = max(1, round(seconds * 30))
            for i in range(1, steps + 1):
                self.at(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps)
                time.sleep(seconds / steps)
            self.play("up", (x2, y2), out)
        else:
            print(f"note: \"{command}\" has no mouse action here; skipped")


def play_scripts(scripts, window, out):
    mouse = Mouse(window)
    for script in scripts:
        for number, line in enumerate(open(script, encoding="utf-8"), start=1):
            words = line.split()
            if len(words) >= 3 and words[0] == "#" and words[1] in ("shot:", "look:"):
                if len(words) == 5 and words[3] == "after":
                    time.sleep(float(words[4]))
                capture(window, os.path.join(out, words[2] + ".png"))
            elif words and not words[0].startswith("#"):
                try:
                    mouse.play(words[0], words[1:], out)
                except (TypeError, ValueError):
                    fail(f"{script}:{number}: cannot play \"{line.strip()}\"")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out")
    parser.add_argument("--build", default="build")
    parser.add_argument("scripts", nargs="+")
    args = parser.parse_args()
    for tool in ("xdotool", "xwd"):
        if not shutil.which(tool):
            fail(f"{tool} is not installed (apt-get install xdotool x11-apps)")
    if not os.environ.get("DISPLAY"):
        if not shutil.which("xvfb-run"):
            fail("no display and no xvfb-run")
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1024x1280x24", sys.executable, *sys.argv])
    game_bin = os.path.join(args.build, "bin", "pizza-kitchen")
    replay_bin = os.path.join(args.build, "bin", "pizza-replay")
    for binary in (game_bin, replay_bin):
        if not os.access(binary, os.X_OK):
            fail(f"{binary} is not built (cmake --preset dev && cmake --build --preset dev)")
    args.out = args.out or os.path.join(args.build, "desktop-replay")
    os.makedirs(args.out, exist_ok=True)
    played = os.path.join(args.out, "played.replay")
    env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    assets = os.path.join(ROOT, "assets")
    game = subprocess.Popen([game_bin, "--assets", assets, "--window", f"{CANVAS_W}x{CANVAS_H}", "--record", played,
                             "--force"],
                            env=env, stdout=subprocess.DEVNULL)
    try:
        window = xdotool("search", "--sync", "--pid", game.pid).split()[0]
        play_scripts(args.scripts, window, args.out)
    finally:
        game.terminate()
        game.wait()
    trace = subprocess.run([replay_bin, "--assets", assets, played], capture_output=True, text=True, check=False)
    print("played by hand:", " -> ".join(line.split()[2] for line in trace.stdout.splitlines()
                                         if line.split()[1:2] == ["scene"]))
    print(f"captures and the recorded play: {args.out}/")


if __name__ == "__main__":
    main()
