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


def leaf_shape(colours):
    skin, inner = colours
    shape = '<path d="M0,-21 C17,-14 17,10 0,21 C-17,10 -17,-14 0,-21 Z"/>'
    veins = (f'<path d="M0,-15 L0,18 M0,-4 L8,-9 M0,-4 L-8,-9 M0,6 L8,1 M0,6 L-8,1" fill="none" stroke="{inner}" '
             'stroke-width="2.5" stroke-linecap="round"/>')
    return k.shaded(shape, skin, 4) + veins


def leaf(colours):
    return f'<g transform="rotate(-35)">{leaf_shape(colours)}</g>'


def artichoke_heart(colours):
    skin, inner = colours
    shape = '<path d="M0,-20 C15,-12 19,9 0,20 C-19,9 -15,-12 0,-20 Z"/>'
    petals = (f'<path d="M-11,-3 Q0,6 11,-3 M-13,7 Q0,16 13,7" fill="none" stroke="{inner}" stroke-width="3" '
              'stroke-linecap="round"/>'
              '<path d="M-6,-12 Q0,-6 6,-12" fill="none" stroke="#f1f8e9" stroke-width="3" stroke-linecap="round"/>')
    return k.shaded(shape, skin, 4) + petals


# Whole vegetables for the icons, drawn around (0, 0), about 56 px across.
STEM = "#558b2f"


def whole_pepper(colours):
    skin, _ = colours
    body = ('<path d="M-24,-14 Q-26,-26 -10,-24 Q0,-30 10,-24 Q26,-26 24,-14 Q28,10 18,24 Q12,30 6,24 '
            'Q0,30 -6,24 Q-12,30 -18,24 Q-28,10 -24,-14 Z"/>')
    stem = (f'<path d="M-10,-24 Q0,-18 10,-24 Q4,-30 0,-28 Q-4,-30 -10,-24 Z" fill="{STEM}" {k.stroke(3.5)}/>'
            f'<path d="M0,-27 Q0,-36 6,-38" fill="none" stroke="{k.OUTLINE}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M0,-27 Q0,-36 6,-38" fill="none" stroke="{STEM}" stroke-width="4" stroke-linecap="round"/>')
    return (k.shaded(body, skin, 4) + '<path d="M-6,-16 Q-12,4 -6,20" fill="none" stroke="#ffffff" '
            'stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>' + stem)


def whole_mushroom(colours):
    skin, inner = colours
    return (f'<path d="M-10,2 L-12,24 Q0,30 12,24 L10,2 Z" fill="{inner}" {k.stroke(4)}/>'
            + k.shaded('<path d="M-28,6 C-28,-32 28,-32 28,6 Q0,14 -28,6 Z"/>', skin, 4)
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{inner}"/>'
                      for x, y, r in ((-12, -10, 5), (6, -16, 4), (15, -2, 3.5))))


def whole_onion(colours):
    skin, inner = colours
    body = '<path d="M0,-30 Q6,-16 20,-8 Q30,6 22,18 Q12,28 0,28 Q-12,28 -22,18 Q-30,6 -20,-8 Q-6,-16 0,-30 Z"/>'
    lines = (f'<path d="M-2,-24 Q-18,0 -8,26 M2,-24 Q18,0 8,26 M0,-26 L0,27" fill="none" stroke="{inner}" '
             'stroke-width="2.5" stroke-linecap="round"/>')
    roots = f'<path d="M-5,29 L-7,35 M0,29 L0,36 M5,29 L7,35" {k.stroke(3)}/>'
    return roots + k.shaded(body, skin, 4) + lines


def whole_pineapple(colours):
    skin, inner = colours
    crown = "".join(f'<path d="M0,-16 Q{dx * 0.4},-30 {dx},{-34 + abs(dx) * 0.4} Q{dx * 0.2},-26 0,-16 Z" '
                    f'fill="{k.BASIL}" {k.stroke(3.5)}/>' for dx in (-14, 14, 0))
    body = '<ellipse cx="0" cy="8" rx="19" ry="25"/>'
    grid = (f'<g clip-path="url(#fruit)" stroke="{inner}" stroke-width="2.5">'
            + "".join(f'<path d="M{x},-20 l30,40 M{x},-20 l-30,40"/>' for x in range(-40, 50, 10)) + "</g>")
    return (crown + '<clipPath id="fruit"><ellipse cx="0" cy="8" rx="19" ry="25"/></clipPath>'
            + k.shaded(body, skin, 4) + grid
            + f'<ellipse cx="0" cy="8" rx="19" ry="25" fill="none" {k.stroke(4)}/>')


def whole_spinach(colours):
    return "".join(f'<g transform="translate(0 22) rotate({a}) translate(0 -22)">{leaf_shape(colours)}</g>'
                   for a in (-40, 40, 0))


def whole_tomato(colours):
    skin, _ = colours
    calyx = (f'<path d="M0,-18 L6,-26 L8,-16 L18,-18 L10,-10 L0,-12 L-10,-10 L-18,-18 L-8,-16 L-6,-26 Z" '
             f'fill="{k.BASIL}" {k.stroke(3.5)}/>')
    return k.shaded('<path d="M0,-16 Q26,-22 27,4 Q26,28 0,28 Q-26,28 -27,4 Q-26,-22 0,-16 Z"/>', skin, 4) + calyx


def whole_artichoke(colours):
    skin, inner = colours
    petals = ""
    for row, (y, n, w) in enumerate(((14, 3, 12), (0, 4, 11), (-14, 3, 10), (-26, 1, 9))):
        for i in range(n):
            x = (i - (n - 1) / 2) * w * 1.4
            petals += (f'<path d="M{x - w},{y + 8} Q{x - w},{y - 10} {x},{y - 14} Q{x + w},{y - 10} {x + w},{y + 8} '
                       f'Q{x},{y + 4} {x - w},{y + 8} Z" fill="{skin if row % 2 else inner}" {k.stroke(3.5)}/>')
    stem = f'<path d="M0,20 L0,32" stroke="{k.OUTLINE}" stroke-width="10" stroke-linecap="round"/>'
    return f'<g transform="translate(0 4) scale(0.88)">{stem}{petals}</g>'


# icon image, piece image, piece drawing, whole vegetable for the icon, colours (skin, inner detail)
VEGETABLES = [
    ("Artichoke_Hearts.png", "Artichoke_Hearts_Use.png", artichoke_heart, whole_artichoke, ("#aed581", "#689f38")),
    ("Green_Peepers.png", "Green_Peepers_Use.png", pepper_ring, whole_pepper, (k.BASIL, "#a5d6a7")),
    ("Mushrooms.png", "Mushrooms_Use.png", mushroom_slice, whole_mushroom, ("#8d6e63", "#f5ece0")),
    ("Onion.png", "Onion_Use.png", onion_rings, whole_onion, ("#fffde7", "#ce93d8")),
    ("Pineapple.png", "Pineapple_Use.png", pineapple_chunk, whole_pineapple, ("#ffca28", "#f9a825")),
    ("Red_Onion.png", "Red_Onion_Use.png", onion_rings, whole_onion, ("#ab47bc", "#e1bee7")),
    ("Red_Peppers.png", "Red_Peppers_Use.png", strip, whole_pepper, (k.TOMATO, "#ff8a80")),
    ("Spinach.png", "Spinach_Use.png", leaf, whole_spinach, ("#2e7d32", "#81c784")),
    ("Tomato.png", "Tomato_Use.png", tomato_slice, whole_tomato, (k.TOMATO, "#ff7961")),
    ("Yellow_Peppers.png", "Yellow_Peppers_Use.png", strip, whole_pepper, ("#fdd835", "#fff59d")),
]


def piece_svg(draw, colours):
    c = PIECE / 2
    return k.svg_doc(PIECE, PIECE, f'<g transform="translate({c} {c}) scale(1.12)">{draw(colours)}</g>')


def icon_svg(draw, whole, colours):
    """The whole vegetable with two of its pieces in front, on a card."""
    c = ICON / 2
    pieces = "".join(f'<g transform="translate({c + dx} {c + dy}) scale(0.8)">{draw(colours)}</g>'
                     for dx, dy in ((-26, 26), (26, 26)))
    return k.svg_doc(ICON, ICON, pb.card(ICON) + f'<g transform="translate({c} {c - 8})">{whole(colours)}</g>' + pieces)


def main():
    out = k.out_dir()
    for icon, piece, draw, whole, colours in VEGETABLES:
        k.render(icon_svg(draw, whole, colours), os.path.join(out, icon), ICON, ICON)
        k.render(piece_svg(draw, colours), os.path.join(out, piece), PIECE, PIECE)


if __name__ == "__main__":
    main()
