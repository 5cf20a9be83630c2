#!/usr/bin/python3
"""The ten vegetables: a piece laid on the pizza, and the panel icon showing a few pieces on a card."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pizza_base as pb  # noqa: E402
import svgkit as k  # noqa: E402

PIECE = 52
ICON = 104


# Each piece is drawn around (0, 0), about 40 px across.
def pepper_ring(colours):
    skin, inner = colours
    outer = pb.wavy_path(0, 0, 18.5, 2.5, 4)
    hole = pb.wavy_path(0, 0, 9.5, 1.5, 4)
    return (f'<path d="{outer} {hole}" fill="{skin}" fill-rule="evenodd"/>'
            f'<path d="{pb.wavy_path(0, 0, 14, 2, 4)}" fill="none" stroke="{inner}" stroke-width="2.5"/>'
            f'<path d="{outer} {hole}" fill="none" {k.stroke(4)}/>' + k.highlight_blob(-9, -10, 5, 2.5, 0.7))


def onion_rings(colours):
    skin, inner = colours
    r_out, r_in = 19, 9
    band = (f"M{r_out},0 A{r_out},{r_out} 0 1 0 {-r_out},0 A{r_out},{r_out} 0 1 0 {r_out},0 Z "
            f"M{r_in},0 A{r_in},{r_in} 0 1 1 {-r_in},0 A{r_in},{r_in} 0 1 1 {r_in},0 Z")
    return (f'<path d="{band}" fill="{skin}" fill-rule="evenodd"/>'
            f'<circle r="14" fill="none" stroke="{inner}" stroke-width="2.5"/>'
            f'<path d="{band}" fill="none" {k.stroke(4)}/>' + k.highlight_blob(-9, -11, 5, 2, 0.8))


def strip(colours):
    skin, inner = colours
    arc = "M-12,9 Q-4,-16 13,-4"
    return (f'<path d="{arc}" fill="none" stroke="{k.OUTLINE}" stroke-width="21" stroke-linecap="round"/>'
            f'<path d="{arc}" fill="none" stroke="{skin}" stroke-width="13" stroke-linecap="round"/>'
            f'<path d="M-9,5 Q-3,-10 9,-4" fill="none" stroke="{inner}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M-12,3 Q-8,-6 -3,-8" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="3" '
            'stroke-linecap="round"/>')


def tomato_slice(colours):
    skin, inner = colours
    chambers = ""
    for angle in (0, 90, 180, 270):
        chambers += (f'<g transform="rotate({angle + 45})"><ellipse cx="0" cy="-9" rx="6" ry="7" fill="{inner}"/>'
                     '<ellipse cx="-1.5" cy="-10" rx="1.3" ry="2" fill="#fff59d"/>'
                     '<ellipse cx="2" cy="-7" rx="1.3" ry="2" fill="#fff59d"/></g>')
    return (k.shaded('<circle cx="0" cy="0" r="19"/>', skin, 4)
            + '<circle r="15" fill="none" stroke="#ff8a80" stroke-width="2"/>' + chambers
            + k.highlight_blob(-9, -11, 4, 2, 0.7))


def mushroom_slice(colours):
    skin, inner = colours
    shape = "M-19,2 C-19,-16 19,-16 19,2 C19,7 8,6 7,8 L8,18 Q0,22 -8,18 L-7,8 C-8,6 -19,7 -19,2 Z"
    return (f'<path d="{shape}" fill="{inner}" stroke="{skin}" stroke-width="9" stroke-linejoin="round"/>'
            f'<path d="{shape}" fill="none" {k.stroke(3.5)}/>'
            f'<path d="M-12,-2 C-10,-10 10,-10 12,-2" fill="none" stroke="{skin}" stroke-opacity="0.35" '
            'stroke-width="2"/>' + k.highlight_blob(-8, -8, 4, 2, 0.8))


def pineapple_chunk(colours):
    skin, inner = colours
    shape = '<path d="M-18,-10 Q0,-19 18,-10 L10,16 Q0,20 -10,16 Z"/>'
    lines = "".join(f'<path d="M{x},-10 L{x * 0.55},14" stroke="{inner}" stroke-width="2.5" stroke-linecap="round"/>'
                    for x in (-8, 0, 8))
    return k.shaded(shape, skin, 4) + lines


def leaf(colours):
    skin, inner = colours
    shape = '<path d="M0,-21 C17,-14 17,10 0,21 C-17,10 -17,-14 0,-21 Z"/>'
    veins = (f'<path d="M0,-15 L0,18 M0,-4 L8,-9 M0,-4 L-8,-9 M0,6 L8,1 M0,6 L-8,1" fill="none" stroke="{inner}" '
             'stroke-width="2.5" stroke-linecap="round"/>')
    return f'<g transform="rotate(-35)">{k.shaded(shape, skin, 4)}{veins}</g>'


def artichoke_heart(colours):
    skin, inner = colours
    shape = '<path d="M0,-20 C15,-12 19,9 0,20 C-19,9 -15,-12 0,-20 Z"/>'
    petals = (f'<path d="M-11,-3 Q0,6 11,-3 M-13,7 Q0,16 13,7" fill="none" stroke="{inner}" stroke-width="3" '
              'stroke-linecap="round"/>'
              '<path d="M-6,-12 Q0,-6 6,-12" fill="none" stroke="#f1f8e9" stroke-width="3" stroke-linecap="round"/>')
    return k.shaded(shape, skin, 4) + petals


# icon image, piece image, piece drawing, colours (skin, inner detail)
VEGETABLES = [
    ("Artichoke_Hearts.png", "Artichoke_Hearts_Use.png", artichoke_heart, ("#aed581", "#689f38")),
    ("Green_Peepers.png", "Green_Peepers_Use.png", pepper_ring, (k.BASIL, "#a5d6a7")),
    ("Mushrooms.png", "Mushrooms_Use.png", mushroom_slice, ("#8d6e63", "#f5ece0")),
    ("Onion.png", "Onion_Use.png", onion_rings, ("#fffde7", "#ce93d8")),
    ("Pineapple.png", "Pineapple_Use.png", pineapple_chunk, ("#ffca28", "#f9a825")),
    ("Red_Onion.png", "Red_Onion_Use.png", onion_rings, ("#ab47bc", "#e1bee7")),
    ("Red_Peppers.png", "Red_Peppers_Use.png", strip, (k.TOMATO, "#ff8a80")),
    ("Spinach.png", "Spinach_Use.png", leaf, ("#2e7d32", "#81c784")),
    ("Tomato.png", "Tomato_Use.png", tomato_slice, (k.TOMATO, "#ff7961")),
    ("Yellow_Peppers.png", "Yellow_Peppers_Use.png", strip, ("#fdd835", "#fff59d")),
]


def piece_svg(draw, colours):
    c = PIECE / 2
    return k.svg_doc(PIECE, PIECE, f'<g transform="translate({c} {c}) scale(1.12)">{draw(colours)}</g>')


def icon_svg(draw, colours):
    c = ICON / 2
    pile = "".join(f'<g transform="translate({c + dx} {c + dy}) scale(1.05)">{draw(colours)}</g>'
                   for dx, dy in ((-20, 14), (20, 14), (0, -16)))
    return k.svg_doc(ICON, ICON, pb.card(ICON) + pile)


def main():
    out = k.out_dir()
    for icon, piece, draw, colours in VEGETABLES:
        k.render(icon_svg(draw, colours), os.path.join(out, icon), ICON, ICON)
        k.render(piece_svg(draw, colours), os.path.join(out, piece), PIECE, PIECE)


if __name__ == "__main__":
    main()
