"""The five cheeses: a piece laid on the pizza, and a plate holding a few of those pieces."""

import os

from tools.art import svgkit as k

PIECE = 52
PLATE_W, PLATE_H = 150, 120


# Each piece is drawn around (0, 0), about 40 px across, with outline width w in its own units.
PIECE_SPAN = 40


def cube(colours, w):
    front, top, side = colours
    return (f'<polygon points="-17,-7 -9,-17 19,-17 11,-7" fill="{top}" {k.stroke(w)}/>'
            f'<polygon points="11,-7 19,-17 19,11 11,21" fill="{side}" {k.stroke(w)}/>'
            f'<rect x="-17" y="-7" width="28" height="28" rx="3" fill="{front}"/>'
            '<rect x="-17" y="-7" width="28" height="28" rx="3" fill="url(#shade)"/>'
            f'<rect x="-17" y="-7" width="28" height="28" rx="3" fill="none" {k.stroke(w)}/>'
            + k.highlight_blob(-9, 0, 5, 3, 0.6))


def holey_wedge(colours, w):
    body, hole = colours
    shape = '<path d="M-20,14 L0,-20 L20,14 Q0,22 -20,14 Z"/>'
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{hole}" stroke="#d4b43c" stroke-width="{w * 0.6}"/>'
                    for x, y, r in ((-6, 6, 3.5), (6, 0, 2.8), (3, 11, 2.2), (-1, -7, 2.2)))
    return k.shaded(shape, body, w) + holes


def ball(colours, w):
    """Two mozzarella pearls, one behind the other, so the piece is cheese rather than a blank disc."""
    body, shade = colours
    pearl = ""
    for cx, cy, r in ((8, -7, 12), (-4, 4, 15)):
        pearl += (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{body}"/>'
                  f'<path d="M{cx + r * 0.7},{cy - r * 0.7} A{r},{r} 0 0 1 {cx - r * 0.7},{cy + r * 0.7} '
                  f'A{r * 0.9},{r * 0.9} 0 0 0 {cx + r * 0.7},{cy - r * 0.7} Z" fill="{shade}"/>'
                  f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" {k.stroke(w)}/>'
                  + k.highlight_blob(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.2, 0.95))
    return pearl


def knotted_ball(colours, w):
    """A soft burrata pouch, wider than tall, its skin gathered in pleats to a small twist on top."""
    body, shade = colours
    pouch = '<path d="M-4,-12 Q-19,-10 -20,4 Q-20,17 0,17 Q20,17 20,4 Q19,-10 4,-12 Z"/>'
    twist = '<path d="M-4,-12 Q-7,-19 -2,-20 Q0,-17 2,-20 Q7,-19 4,-12 Z"/>'
    pleats = (f'<path d="M-3,-11 Q-12,-4 -13,6 M0,-11 L0,4 M3,-11 Q12,-4 13,6" fill="none" stroke="{shade}" '
              f'stroke-width="{w * 0.8}" stroke-linecap="round"/>')
    return (k.shaded(pouch, body, w, highlight=False) + pleats + k.shaded(twist, body, w, highlight=False)
            + k.highlight_blob(-10, -3, 4, 2.5, 0.9))


def crumbs(colours, w):
    body, shade = colours
    blobs = ((-10, 4, 10), (9, 5, 10), (0, -6, 11), (-3, 12, 8), (13, -6, 6), (-14, -7, 6))
    outline = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" {k.stroke(w * 2)}/>' for x, y, r in blobs)
    fill = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{body}"/>' for x, y, r in blobs)
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="1.8" fill="{shade}"/>'
                   for x, y in ((-8, 6), (5, 9), (2, -4), (10, 0), (-3, 13), (-12, -4)))
    return outline + fill + dots + k.highlight_blob(-4, -9, 5, 3, 0.9)


# piece image, plate image, piece drawing, its colours, plate rim colour
CHEESES = [
    ("C_01.png", "Cheddar_Plate.png", cube, ("#fb8c00", "#ffb74d", "#e65100"), k.SKY),
    ("F_01.png", "Fontina_Plate.png", holey_wedge, ("#fff59d", "#f9e07f"), k.BASIL),
    ("M_01.png", "Mozarella_Plate.png", ball, (k.WHITE, "#e3e8ec"), k.TOMATO),
    ("B_01.png", "Buratta_Plate.png", knotted_ball, ("#fff3d6", "#e9cf9f"), k.PURPLE),
    ("R_01.png", "Ricotta_plate.png", crumbs, (k.CREAM, "#e0d6c0"), k.PINK),
]


def piece_svg(draw, colours):
    c = PIECE / 2
    piece = draw(colours, k.outline_for(PIECE_SPAN, 1.12))
    return k.svg_doc(PIECE, PIECE, f'<g transform="translate({c} {c}) scale(1.12)">{piece}</g>')


def plate_svg(draw, colours, rim):
    cx, cy = PLATE_W / 2, PLATE_H / 2 + 14
    plate = (f'<g filter="url(#shadow)"><ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="{rim}"/></g>'
             f'<ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="url(#shade)"/>'
             f'<ellipse cx="{cx}" cy="{cy - 2}" rx="50" ry="25" fill="{k.WHITE}" {k.stroke(3)}/>'
             f'<ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="url(#hl)"/>'
             f'<ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="none" {k.stroke()}/>')
    piece = draw(colours, k.outline_for(PIECE_SPAN, 1.15))
    pile = "".join(f'<g transform="translate({cx + dx} {cy + dy}) scale(1.15)">{piece}</g>'
                   for dx, dy in ((-28, -8), (28, -8), (0, -30), (0, 2)))
    return k.svg_doc(PLATE_W, PLATE_H, plate + pile)


def main():
    out = k.out_dir()
    for piece, plate, draw, colours, rim in CHEESES:
        k.render(piece_svg(draw, colours), os.path.join(out, piece), PIECE, PIECE)
        k.render(plate_svg(draw, colours, rim), os.path.join(out, plate), PLATE_W, PLATE_H)


if __name__ == "__main__":
    main()
