#!/usr/bin/python3
"""The round buttons shared by the stations: one candy-disc template, one icon per row."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import svgkit as k  # noqa: E402

SIZE = 116


def arrow(direction):
    """A fat white arrow pointing right (1) or left (-1)."""
    c = SIZE / 2
    pts = [(-26, -11), (2, -11), (2, -27), (30, 0), (2, 27), (2, 11), (-26, 11)]
    path = " ".join(f"{c + direction * x:.1f},{c + y:.1f}" for x, y in pts)
    return f'<polygon points="{path}" fill="{k.WHITE}" {k.stroke(5)}/>'


def house():
    c = SIZE / 2
    return (f'<path d="M{c - 30},{c + 2} L{c},{c - 28} L{c + 30},{c + 2} L{c + 21},{c + 2} '
            f'L{c + 21},{c + 28} L{c - 21},{c + 28} L{c - 21},{c + 2} Z" fill="{k.WHITE}" {k.stroke(5)}/>'
            f'<rect x="{c - 8}" y="{c + 8}" width="16" height="20" rx="4" fill="{k.TOMATO}" {k.stroke(4)}/>')


def more_games():
    """Four little coloured tiles with a plus: more games to play."""
    c = SIZE / 2
    tiles = [(-26, -26, k.CHEESE), (2, -26, k.BASIL), (-26, 2, k.SKY), (2, 2, k.TOMATO)]
    body = "".join(f'<rect x="{c + x}" y="{c + y}" width="24" height="24" rx="6" fill="{col}" {k.stroke(4)}/>'
                   for x, y, col in tiles)
    return body


def play_screen():
    """A little TV with a play triangle: watch a video."""
    c = SIZE / 2
    return (f'<rect x="{c - 32}" y="{c - 24}" width="64" height="46" rx="10" fill="{k.WHITE}" {k.stroke(5)}/>'
            f'<polygon points="{c - 9},{c - 13} {c + 14},{c - 1} {c - 9},{c + 11}" fill="{k.TOMATO}" {k.stroke(4)}/>'
            f'<path d="M{c - 14},{c + 22} L{c - 20},{c + 32} M{c + 14},{c + 22} L{c + 20},{c + 32}" {k.stroke(5)}/>')


# name, disc colour, icon
BUTTONS = [
    ("Next_Buttton.png", k.BASIL, lambda: arrow(1)),
    ("Next_Button1.png", k.ORANGE, lambda: arrow(1)),
    ("Back_Button.png", k.SKY, lambda: arrow(-1)),
    ("Home_Button.png", k.PURPLE, house),
    ("More (1).png", k.PINK, more_games),
    ("Games_Trailer_02.png", k.TOMATO, play_screen),
]


def button_svg(colour, icon):
    c = SIZE / 2
    r = SIZE / 2 - 8
    disc = (f'<g filter="url(#shadow)">'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="{colour}"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#shade)"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 9}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="4"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#hl)"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" {k.stroke()}/></g>')
    return k.svg_doc(SIZE, SIZE, disc + icon() + k.highlight_blob(c - 24, c - 30, 13, 6, 0.7))


def main():
    out = k.out_dir()
    for name, colour, icon in BUTTONS:
        k.render(button_svg(colour, icon), os.path.join(out, name), SIZE, SIZE)


if __name__ == "__main__":
    main()
