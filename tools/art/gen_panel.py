"""The decoration panel along the bottom edge and its three tabs (vegetables, hair, mouths)."""

import os

from tools.art import pizza_base as pb
from tools.art import svgkit as k

# The panel is drawn centred at (388.99, 28.79); its four slots hold thumbnails at y 55.75.
PANEL_W, PANEL_H = 680, 170
PANEL_AT = (388.99, 28.79)
SLOTS_X = (152.38, 315.11, 474.85, 598.65)
SLOT_Y = 55.75
SLOT = 112
# The vegetables tab is drawn at scale 1, the hair and mouth tabs at 0.8: same size on screen.
VEG_TAB = 124
FACE_TAB = 155


def to_panel(x, y):
    """A design point in the panel picture's pixels (the picture's y grows downwards)."""
    return PANEL_W / 2 + (x - PANEL_AT[0]), PANEL_H / 2 - (y - PANEL_AT[1])


def panel_svg():
    inset, top = 8, 3
    board = f'<rect x="{inset}" y="{top}" width="{PANEL_W - 2 * inset}" height="{PANEL_H - top}" rx="34"/>'
    body = f'<g filter="url(#shadow)">{k.shaded(board, k.WOOD)}</g>'
    body += (f'<rect x="{inset + 12}" y="{top + 6}" width="{PANEL_W - 2 * inset - 24}" height="{PANEL_H - 20}" '
             f'rx="26" fill="#c58a55" stroke="#8a5630" stroke-width="2.5"/>')
    # The thumbnails stand in one long tray in the board rather than in a well each: their places, set
    # by the layout, are not evenly spaced, and separate wells showed it.
    first, last = to_panel(SLOTS_X[0], SLOT_Y)[0], to_panel(SLOTS_X[-1], SLOT_Y)[0]
    sy = to_panel(SLOTS_X[0], SLOT_Y)[1]
    half_h = sy - (top + 10)
    body += (f'<rect x="{first - SLOT / 2:.1f}" y="{sy - half_h:.1f}" width="{last - first + SLOT:.1f}" '
             f'height="{2 * half_h:.1f}" rx="22" fill="{k.CREAM}" fill-opacity="0.55" stroke="#8a5630" '
             'stroke-width="2.5"/>')
    body += k.highlight_blob(60, 26, 40, 6, 0.45, angle=0)
    return k.svg_doc(PANEL_W, PANEL_H, body)


def vegetables_icon(size):
    c = size / 2
    tomato = (k.shaded(f'<circle cx="{c - 16}" cy="{c + 6}" r="22"/>', k.TOMATO, 4)
              + f'<path d="M{c - 28},{c - 14} L{c - 16},{c - 8} L{c - 4},{c - 14} L{c - 12},{c - 18} '
              f'L{c - 16},{c - 24} L{c - 20},{c - 18} Z" fill="{k.BASIL}" {k.stroke(3)}/>')
    mushroom = (f'<path d="M{c + 6},{c + 8} L{c + 10},{c + 28} Q{c + 18},{c + 32} {c + 26},{c + 28} '
                f'L{c + 30},{c + 8} Z" '
                f'fill="{k.CREAM}" {k.stroke(4)}/>'
                + k.shaded(f'<path d="M{c - 4},{c + 10} C{c - 4},{c - 26} {c + 40},{c - 26} {c + 40},{c + 10} Z"/>',
                           "#8d6e63", 4)
                # pale gills under a plain cap: white spots would make it a toadstool
                + f'<path d="M{c},{c + 8} Q{c + 18},{c + 14} {c + 36},{c + 8}" fill="none" stroke="#d7c4ad" '
                'stroke-width="3" stroke-linecap="round"/>')
    return mushroom + tomato


def hair_icon(size):
    """A little face under a crown of curls."""
    c = size / 2
    curls = [(c + dx, c + dy, 13) for dx, dy in ((-30, -2), (-24, -20), (-8, -30), (10, -30), (26, -20), (32, -2))]
    rings = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" {k.stroke(10)}/>' for x, y, r in curls)
    fills = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#8d5a3b"/>' for x, y, r in curls)
    face = (f'<circle cx="{c}" cy="{c + 12}" r="28" fill="{k.DOUGH}" {k.stroke(4)}/>'
            f'<circle cx="{c - 10}" cy="{c + 8}" r="3.5" fill="{k.OUTLINE}"/>'
            f'<circle cx="{c + 10}" cy="{c + 8}" r="3.5" fill="{k.OUTLINE}"/>'
            f'<path d="M{c - 9},{c + 22} Q{c},{c + 29} {c + 9},{c + 22}" fill="none" {k.stroke(3.5)}/>')
    return rings + fills + face


def mouth_icon(size):
    """A child's wide happy smile, open, with a pink tongue: red lips looked grown-up."""
    c = size / 2
    d = (f"M{c - 36},{c - 12} Q{c},{c - 2} {c + 36},{c - 12} Q{c + 32},{c + 30} {c},{c + 32} "
         f"Q{c - 32},{c + 30} {c - 36},{c - 12} Z")
    return (f'<path d="{d}" fill="#7b1f1f"/>'
            + f'<path d="M{c - 33},{c - 10} Q{c},{c - 1} {c + 33},{c - 10} Q{c + 31},{c + 1} {c + 28},{c + 4} '
            f'Q{c},{c + 9} {c - 28},{c + 4} Q{c - 31},{c + 1} {c - 33},{c - 10} Z" fill="{k.WHITE}"/>'
            + f'<path d="M{c - 18},{c + 27} Q{c - 15},{c + 12} {c},{c + 12} Q{c + 15},{c + 12} {c + 18},{c + 27} '
            f'Q{c},{c + 35} {c - 18},{c + 27} Z" fill="#f06292"/>'
            + f'<path d="{d}" fill="none" {k.stroke(5)}/>')


# image, size, disc colour, icon
TABS = [
    ("Vegetables.png", VEG_TAB, k.BASIL, vegetables_icon),
    ("veg_1_tool.png", FACE_TAB, k.PURPLE, hair_icon),
    ("veg_3_tool.png", FACE_TAB, k.PINK, mouth_icon),
]


def tab_svg(size, colour, icon):
    drawn = 124
    scale = size / drawn
    return k.svg_doc(size, size, f'<g transform="scale({scale:.4f})">'
                     + pb.disc_button(drawn, colour, icon(drawn)) + "</g>")


def main():
    out = k.out_dir()
    k.render(panel_svg(), os.path.join(out, "Panel.png"), PANEL_W, PANEL_H)
    for name, size, colour, icon in TABS:
        k.render(tab_svg(size, colour, icon), os.path.join(out, name), size, size)


if __name__ == "__main__":
    main()
