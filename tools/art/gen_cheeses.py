"""The five cheeses: a piece laid on the pizza, and a plate holding a few of those pieces."""

import os

from tools.art import svgkit as k

PIECE = 52
PLATE_W, PLATE_H = 150, 120


# Each piece is drawn around (0, 0), about 40 px across, with outline width w in its own units.
PIECE_SPAN = 40


def cube(colours, w):
    """A cheddar cube with its dark orange rind along the top's back edge: a rind says cheese where a
    plain orange cube was a toy block."""
    front, top, side, rind = colours
    return (f'<polygon points="-17,-7 -9,-17 19,-17 11,-7" fill="{top}" {k.stroke(w)}/>'
            f'<polygon points="-9,-17 19,-17 15,-12 -13,-12" fill="{rind}" {k.stroke(w * 0.6)}/>'
            f'<polygon points="11,-7 19,-17 19,11 11,21" fill="{side}" {k.stroke(w)}/>'
            f'<rect x="-17" y="-7" width="28" height="28" rx="3" fill="{front}"/>'
            '<rect x="-17" y="-7" width="28" height="28" rx="3" fill="url(#shade)"/>'
            f'<rect x="-17" y="-7" width="28" height="28" rx="3" fill="none" {k.stroke(w)}/>'
            + k.highlight_blob(-9, 0, 5, 3, 0.6))


def cheddar_wedge(colours, w):
    """A wedge cut from a round cheddar, its rind along the curved back: it stands behind the cubes."""
    front, top, side, rind = colours
    return (f'<path d="M-34,10 L26,-16 Q34,-8 34,4 L34,22 L-34,28 Z" fill="{side}" {k.stroke(w)}/>'
            f'<path d="M26,-16 Q34,-8 34,4 L34,22 L30,22.4 L30,4 Q30,-6 23,-13 Z" fill="{rind}"/>'
            f'<path d="M-34,10 L26,-16 Q34,-8 34,4 Z" fill="{top}" {k.stroke(w)}/>'
            f'<path d="M26,-16 Q34,-8 34,4 L29,2 Q29,-7 23,-12 Z" fill="{rind}" {k.stroke(w * 0.6)}/>'
            f'<path d="M-34,10 L34,4 L34,22 L-34,28 Z" fill="{front}" {k.stroke(w)}/>'
            + k.highlight_blob(-10, 12, 10, 2.5, 0.6, -5))


def holey_wedge(colours, w):
    body, hole = colours
    shape = '<path d="M-20,14 L0,-20 L20,14 Q0,22 -20,14 Z"/>'
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{hole}" stroke="#d4b43c" stroke-width="{w * 0.6}"/>'
                    for x, y, r in ((-6, 6, 3.5), (6, 0, 2.8), (3, 11, 2.2), (-1, -7, 2.2)))
    return k.shaded(shape, body, w) + holes


def ball(colours, w):
    """A mozzarella ball: a round glossy sphere with a basil leaf tucked behind it (two flat discs read
    as coins)."""
    body, shade = colours
    leaf = (f'<path d="M4,-12 Q16,-24 24,-16 Q18,-4 4,-12 Z" fill="{k.BASIL}" {k.stroke(w)}/>'
            '<path d="M6,-12 Q14,-15 20,-16" fill="none" stroke="#a5d6a7" stroke-width="1.5" stroke-linecap="round"/>')
    return (leaf + f'<circle cx="-2" cy="3" r="16" fill="{body}"/>'
            f'<path d="M11,-6 A16,16 0 0 1 -11,16 A14,14 0 0 0 11,-6 Z" fill="{shade}"/>'
            f'<circle cx="-2" cy="3" r="16" fill="url(#shade)"/>'
            f'<circle cx="-2" cy="3" r="16" fill="none" {k.stroke(w)}/>'
            + k.highlight_blob(-8, -4, 5, 3, 0.95) + k.highlight_blob(6, 12, 1.6, 1.2, 0.8, 0))


def knotted_ball(colours, w):
    """A burrata: a soft pouch gathered into a twisted knot on top, torn open down one shoulder where
    its cream spills out."""
    body, shade = colours
    pouch = '<path d="M-5,-11 C-17,-10 -21,3 -19,10 C-17,18 17,18 19,10 C21,3 17,-10 5,-11 Z"/>'
    knot = '<path d="M-5,-10 Q-7,-17 -1,-20 Q3,-19 2,-16 Q7,-15 5,-10 Z"/>'
    tear = "M3,-8 Q14,-4 16,8 Q11,10 8,5 Q5,1 3,-8 Z"
    return (k.shaded(pouch, body, w, highlight=False) + k.shaded(knot, body, w * 0.8, highlight=False)
            + f'<path d="M-3,-9 Q-11,-2 -12,6 M-1,-13 Q0,-16 2,-17" fill="none" stroke="{shade}" '
              f'stroke-width="{w * 0.6}" stroke-linecap="round"/>'
            + f'<path d="{tear}" fill="#fff0b8"/>'
            + '<path d="M6,-3 Q11,0 13,6" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round"/>'
            + f'<path d="{tear}" fill="none" {k.stroke(w * 0.8)}/>'
            + k.highlight_blob(-11, -1, 3, 2, 0.9))


def spooned_heap(colours, w):
    """Ricotta: one soft, gently lumpy heap with the oval hollow a spoon left in it (a cluster of round
    crumbs read as popcorn)."""
    body, shade = colours
    heap = ('<path d="M-20,12 Q-22,2 -15,-3 Q-14,-9 -8,-10 Q-5,-16 1,-15 Q7,-17 10,-11 Q16,-10 16,-4 '
            'Q22,1 20,12 Q0,17 -20,12 Z"/>')
    hollow = (f'<ellipse cx="1" cy="-2" rx="8" ry="4.5" fill="{shade}" transform="rotate(-8 1 -2)"/>'
              f'<path d="M-6,0 Q1,4 8,-1" fill="none" stroke="#ffffff" stroke-width="{w * 0.7}" '
              'stroke-linecap="round"/>')
    flecks = "".join(f'<path d="M{x - 2},{y} q2,-2 4,0" fill="none" stroke="{shade}" stroke-width="{w * 0.5}" '
                     'stroke-linecap="round"/>' for x, y in ((-13, 6), (-6, 9), (12, 7), (6, 10), (-11, -3)))
    return (k.shaded(heap, body, w, highlight=False) + hollow + flecks + k.highlight_blob(-9, -6, 3, 2, 0.9))


CHEDDAR = ("#fb8c00", "#ffb74d", "#e65100", "#a84300")

# piece image, plate image, piece drawing, its colours, plate rim colour, what stands behind the pieces
CHEESES = [
    ("C_01.png", "Cheddar_Plate.png", cube, CHEDDAR, k.SKY, cheddar_wedge),
    ("F_01.png", "Fontina_Plate.png", holey_wedge, ("#fff59d", "#f9e07f"), k.BASIL, None),
    ("M_01.png", "Mozarella_Plate.png", ball, (k.WHITE, "#cfd8dc"), k.TOMATO, None),
    ("B_01.png", "Buratta_Plate.png", knotted_ball, ("#fffaf0", "#e9cf9f"), k.PURPLE, None),
    ("R_01.png", "Ricotta_plate.png", spooned_heap, (k.CREAM, "#dccfb2"), k.PINK, None),
]


def piece_svg(draw, colours):
    c = PIECE / 2
    piece = draw(colours, k.outline_for(PIECE_SPAN, 1.12))
    return k.svg_doc(PIECE, PIECE, f'<g transform="translate({c} {c}) scale(1.12)">{piece}</g>')


def plate_svg(draw, colours, rim, behind):
    cx, cy = PLATE_W / 2, PLATE_H / 2 + 14
    plate = (f'<g filter="url(#shadow)"><ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="{rim}"/></g>'
             f'<ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="url(#shade)"/>'
             f'<ellipse cx="{cx}" cy="{cy - 2}" rx="50" ry="25" fill="{k.WHITE}" {k.stroke(3)}/>'
             f'<ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="url(#hl)"/>'
             f'<ellipse cx="{cx}" cy="{cy}" rx="68" ry="38" fill="none" {k.stroke()}/>')
    piece = draw(colours, k.outline_for(PIECE_SPAN, 1.15))
    spots = ((-28, -8), (28, -8), (0, -30), (0, 2))
    if behind:
        # the whole cheese stands at the back, a few of its pieces in front
        plate += f'<g transform="translate({cx + 8} {cy - 14})">{behind(colours, k.outline_for(PIECE_SPAN))}</g>'
        spots = ((-30, 2), (-8, 12))
    pile = "".join(f'<g transform="translate({cx + dx} {cy + dy}) scale(1.15)">{piece}</g>' for dx, dy in spots)
    return k.svg_doc(PLATE_W, PLATE_H, plate + pile)


def main():
    out = k.out_dir()
    for piece, plate, draw, colours, rim, behind in CHEESES:
        k.render(piece_svg(draw, colours), os.path.join(out, piece), PIECE, PIECE)
        k.render(plate_svg(draw, colours, rim, behind), os.path.join(out, plate), PLATE_W, PLATE_H)


if __name__ == "__main__":
    main()
