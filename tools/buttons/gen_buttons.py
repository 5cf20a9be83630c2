"""Buttons: round candy discs shared by the stations and pill buttons of the front screens.
One template per shape, one icon per row; no words, the icon says what the button does."""

import os

from tools.art import svgkit as k

DISC = 116


def arrow(cx, cy, s, direction):
    """A fat white arrow pointing right (1) or left (-1)."""
    pts = [(-26, -11), (2, -11), (2, -27), (30, 0), (2, 27), (2, 11), (-26, 11)]
    path = " ".join(f"{cx + direction * x * s:.1f},{cy + y * s:.1f}" for x, y in pts)
    return f'<polygon points="{path}" fill="{k.WHITE}" {k.stroke(5)}/>'


def house(cx, cy, s):
    def p(x, y):
        return f"{cx + x * s:.1f},{cy + y * s:.1f}"
    return (f'<path d="M{p(-30, 2)} L{p(0, -28)} L{p(30, 2)} L{p(21, 2)} L{p(21, 28)} L{p(-21, 28)} '
            f'L{p(-21, 2)} Z" fill="{k.WHITE}" {k.stroke(5)}/>'
            f'<rect x="{cx - 8 * s:.1f}" y="{cy + 8 * s:.1f}" width="{16 * s:.1f}" height="{20 * s:.1f}" rx="4" '
            f'fill="{k.TOMATO}" {k.stroke(4)}/>')


def more_games(cx, cy, s):
    """Four little coloured tiles: more games to play."""
    tiles = [(-26, -26, k.CHEESE), (2, -26, k.BASIL), (-26, 2, k.SKY), (2, 2, k.TOMATO)]
    return "".join(f'<rect x="{cx + x * s:.1f}" y="{cy + y * s:.1f}" width="{24 * s:.1f}" height="{24 * s:.1f}" '
                   f'rx="6" fill="{col}" {k.stroke(4)}/>' for x, y, col in tiles)


def play_screen(cx, cy, s):
    """A little TV with a play triangle: watch a video."""
    def p(x, y):
        return f"{cx + x * s:.1f},{cy + y * s:.1f}"
    return (f'<rect x="{cx - 32 * s:.1f}" y="{cy - 24 * s:.1f}" width="{64 * s:.1f}" height="{46 * s:.1f}" rx="10" '
            f'fill="{k.WHITE}" {k.stroke(5)}/>'
            f'<polygon points="{p(-9, -13)} {p(14, -1)} {p(-9, 11)}" fill="{k.TOMATO}" {k.stroke(4)}/>'
            f'<path d="M{p(-14, 22)} L{p(-20, 32)} M{p(14, 22)} L{p(20, 32)}" {k.stroke(5)}/>')


def play(cx, cy, s):
    """The big play triangle."""
    def p(x, y):
        return f"{cx + x * s:.1f},{cy + y * s:.1f}"
    return f'<polygon points="{p(-20, -30)} {p(32, 0)} {p(-20, 30)}" fill="{k.WHITE}" {k.stroke(6)}/>'


# name, disc colour, icon
DISCS = [
    ("Next_Buttton.png", k.BASIL, lambda cx, cy: arrow(cx, cy, 1, 1)),
    ("Next_Button1.png", k.ORANGE, lambda cx, cy: arrow(cx, cy, 1, 1)),
    ("Back_Button.png", k.SKY, lambda cx, cy: arrow(cx, cy, 1, -1)),
    ("Home_Button.png", k.PURPLE, lambda cx, cy: house(cx, cy, 1)),
    ("More (1).png", k.PINK, lambda cx, cy: more_games(cx, cy, 1)),
    ("Games_Trailer_02.png", k.TOMATO, lambda cx, cy: play_screen(cx, cy, 1)),
]

# name, width, height, colour, icon, icon scale
PILLS = [
    ("loding_Play.png", 240, 130, k.BASIL, play, 1.3),
    ("Play_Button.png", 260, 140, k.BASIL, play, 1.4),
    ("loding_More.png", 170, 100, k.PINK, more_games, 1.1),
    ("More_Button.png", 180, 104, k.PINK, more_games, 1.15),
]


def candy(shape, inset_shape):
    """A glossy button body: colour, inner shade, a light inner ring, highlight, outline."""
    return (f'<g filter="url(#shadow)">{shape("fill", "")}{shape("url(#shade)", "")}'
            f'{inset_shape}{shape("url(#hl)", "")}{shape("none", k.stroke())}</g>')


def disc_svg(colour, icon):
    c, r = DISC / 2, DISC / 2 - 8

    def shape(fill, stroke):
        return f'<circle cx="{c}" cy="{c}" r="{r}" fill="{colour if fill == "fill" else fill}" {stroke}/>'
    ring = f'<circle cx="{c}" cy="{c}" r="{r - 9}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="4"/>'
    return k.svg_doc(DISC, DISC, candy(shape, ring) + icon(c, c) + k.highlight_blob(c - 24, c - 30, 13, 6, 0.7))


def pill_svg(w, h, colour, icon, scale):
    m = 8
    bw, bh = w - 2 * m, h - 2 * m - 4

    def shape(fill, stroke):
        return (f'<rect x="{m}" y="{m}" width="{bw}" height="{bh}" rx="{bh / 2}" '
                f'fill="{colour if fill == "fill" else fill}" {stroke}/>')
    ring = (f'<rect x="{m + 9}" y="{m + 9}" width="{bw - 18}" height="{bh - 18}" rx="{bh / 2 - 9}" fill="none" '
            'stroke="#ffffff" stroke-opacity="0.35" stroke-width="4"/>')
    cx, cy = w / 2, m + bh / 2
    return k.svg_doc(w, h, candy(shape, ring) + icon(cx, cy, scale)
                     + k.highlight_blob(m + bh * 0.55, m + bh * 0.28, bh * 0.25, bh * 0.09, 0.7, -12))


def main():
    out = k.out_dir()
    for name, colour, icon in DISCS:
        k.render(disc_svg(colour, icon), os.path.join(out, name), DISC, DISC)
    for name, w, h, colour, icon, scale in PILLS:
        k.render(pill_svg(w, h, colour, icon, scale), os.path.join(out, name), w, h)


if __name__ == "__main__":
    main()
