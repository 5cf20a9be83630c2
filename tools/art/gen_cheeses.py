#!/usr/bin/python3
"""The five cheeses: a piece laid on the pizza, and a plate holding a few of those pieces."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402

PIECE = 52
PLATE_W, PLATE_H = 150, 120


# Each piece is drawn around (0, 0), about 40 px across, and enlarged a little on its own image.
def cube(colours):
    front, top, side = colours
    return (f'<polygon points="-17,-7 -9,-17 19,-17 11,-7" fill="{top}" {k.stroke(4)}/>'
            f'<polygon points="11,-7 19,-17 19,11 11,21" fill="{side}" {k.stroke(4)}/>'
            f'<rect x="-17" y="-7" width="28" height="28" rx="3" fill="{front}"/>'
            '<rect x="-17" y="-7" width="28" height="28" rx="3" fill="url(#shade)"/>'
            f'<rect x="-17" y="-7" width="28" height="28" rx="3" fill="none" {k.stroke(4)}/>'
            + k.highlight_blob(-9, 0, 5, 3, 0.6))


def holey_wedge(colours):
    body, hole = colours
    shape = '<path d="M-20,14 L0,-20 L20,14 Q0,22 -20,14 Z"/>'
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{hole}" stroke="#e0c34a" stroke-width="1.5"/>'
                    for x, y, r in ((-6, 6, 3.5), (6, 0, 2.8), (3, 11, 2.2), (-1, -7, 2.2)))
    return k.shaded(shape, body, 4) + holes


def ball(colours):
    body, shade = colours
    return (f'<circle cx="0" cy="0" r="19" fill="{body}"/>'
            f'<path d="M12,-13 A19,19 0 0 1 -13,14 A17,17 0 0 0 12,-13 Z" fill="{shade}" fill-opacity="0.6"/>'
            f'<circle cx="0" cy="0" r="19" fill="none" {k.stroke(4)}/>' + k.highlight_blob(-7, -8, 6, 4, 0.9))


def knotted_ball(colours):
    body, shade = colours
    return (f'<path d="M-5,-12 Q-9,-22 0,-21 Q9,-22 5,-12 Z" fill="{body}" {k.stroke(4)}/>'
            f'<circle cx="0" cy="4" r="17" fill="{body}"/>'
            f'<circle cx="0" cy="4" r="17" fill="url(#shade)"/>'
            f'<path d="M-8,-10 Q0,-6 8,-10" fill="none" stroke="{shade}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="0" cy="4" r="17" fill="none" {k.stroke(4)}/>' + k.highlight_blob(-7, -2, 5, 3, 0.9))


def crumbs(colours):
    body, shade = colours
    blobs = ((-10, 4, 10), (9, 5, 10), (0, -6, 11), (-3, 12, 8), (13, -6, 6), (-14, -7, 6))
    outline = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" {k.stroke(8)}/>' for x, y, r in blobs)
    fill = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{body}"/>' for x, y, r in blobs)
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="1.8" fill="{shade}"/>'
                   for x, y in ((-8, 6), (5, 9), (2, -4), (10, 0), (-3, 13), (-12, -4)))
    return outline + fill + dots + k.highlight_blob(-4, -9, 5, 3, 0.9)


# piece image, plate image, piece drawing, its colours, plate rim colour
CHEESES = [
    ("C_01.png", "Cheddar_Plate.png", cube, ("#fb8c00", "#ffb74d", "#e65100"), k.SKY),
    ("F_01.png", "Fontina_Plate.png", holey_wedge, ("#fff59d", "#f9e07f"), k.BASIL),
    ("M_01.png", "Mozarella_Plate.png", ball, (k.WHITE, "#cfd8dc"), k.TOMATO),
    ("B_01.png", "Buratta_Plate.png", knotted_ball, ("#fff3d6", "#e9cf9f"), k.PURPLE),
    ("R_01.png", "Ricotta_plate.png", crumbs, (k.CREAM, "#e0d6c0"), k.PINK),
]


def piece_svg(draw, colours):
    c = PIECE / 2
    return k.svg_doc(PIECE, PIECE, f'<g transform="translate({c} {c}) scale(1.12)">{draw(colours)}</g>')


def plate_svg(draw, colours, rim):
    cx, cy = PLATE_W / 2, PLATE_H / 2 + 14
    plate = (f'<g filter="url(#shadow)"><ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="{rim}"/></g>'
             f'<ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="url(#shade)"/>'
             f'<ellipse cx="{cx}" cy="{cy - 2}" rx="50" ry="25" fill="{k.WHITE}" {k.stroke(3)}/>'
             f'<ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="url(#hl)"/>'
             f'<ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="none" {k.stroke()}/>')
    pile = "".join(f'<g transform="translate({cx + dx} {cy + dy}) scale(1.15)">{draw(colours)}</g>'
                   for dx, dy in ((-28, -8), (28, -8), (0, -30), (0, 2)))
    return k.svg_doc(PLATE_W, PLATE_H, plate + pile)


def main():
    out = k.out_dir()
    for piece, plate, draw, colours, rim in CHEESES:
        k.render(piece_svg(draw, colours), os.path.join(out, piece), PIECE, PIECE)
        k.render(plate_svg(draw, colours, rim), os.path.join(out, plate), PLATE_W, PLATE_H)


if __name__ == "__main__":
    main()
