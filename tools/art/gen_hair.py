"""Ten hair styles for the pizza face: the full piece that crowns the pizza and its panel thumbnail."""

import math
import os

from tools.art import pizza_base as pb
from tools.art import svgkit as k

# The hair sprite sits at (371.02, 210.50), the pizza's centre at (373.02, 266.40): in this
# picture the pizza is centred 2 px right of and 55.9 px above the picture's centre.
W, H = 400, 640
C = (W / 2 + 2.0, H / 2 - 55.9)
R = 140
THUMB = 104
THUMB_SCALE = 0.214


def cap(a1, a2, top, fringe, scallops=0, steps=60):
    """A band of hair hugging the pizza's top edge from angle a1 to a2, with a fringe
    that reaches `fringe` px into the pizza (scalloped into `scallops` locks)."""
    outer, inner = [], []
    for i in range(steps + 1):
        t = i / steps
        a = a1 + (a2 - a1) * t
        bulge = math.sin(math.pi * t) ** 0.5
        outer.append(pb.polar(C, a, R + 4 + (top - 4) * bulge))
        locks = 0.7 + 0.3 * abs(math.sin(scallops * math.pi * t)) if scallops else 1.0
        inner.append(pb.polar(C, a, R - fringe * locks * bulge))
    return pb.path_of(outer + inner[::-1])


def blobs(circles, fill, ow):
    """Round puffs merged into one shape: all outlines first, then all fills over them."""
    rings = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="none" stroke="{k.OUTLINE}" '
                    f'stroke-width="{2 * ow}"/>' for x, y, r in circles)
    fills = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{fill}"/>' for x, y, r in circles)
    return rings + fills


def shaded_path(d, fill, ow):
    return k.shaded(f'<path d="{d}"/>', fill, ow)


def shine(x, y, size):
    return k.highlight_blob(x, y, size, size * 0.35, 0.6)


def curly(colour, ow):
    curls = [(*pb.polar(C, a, R + 12), 22) for a in range(-176, -3, 14)]
    curls += [(*pb.polar(C, a, R - 26), 15) for a in range(-150, -29, 20)]
    return blobs(curls, colour, ow) + shine(C[0] - 60, C[1] - R - 8, 16)


def spiky(colour, ow):
    points = []
    for i, a in enumerate(range(-178, -1, 11)):
        points.append(pb.polar(C, a, R + (62 if i % 2 else 6)))
    points += [pb.polar(C, a, R - (34 if i % 2 else 18)) for i, a in enumerate(range(-10, -171, -16))]
    return shaded_path(pb.path_of(points), colour, ow) + shine(C[0] - 50, C[1] - R, 14)


def pigtail(side, colour, ow):
    x, y = C[0] + side * (R + 12), C[1] - 30
    tail = (f'<g transform="rotate({-side * 22} {x:.1f} {y:.1f})">'
            + k.shaded(f'<ellipse cx="{x:.1f}" cy="{y + 30:.1f}" rx="30" ry="58"/>', colour, ow) + "</g>")
    bx, by = C[0] + side * (R + 6), C[1] - 62
    bow = (f'<path d="M{bx:.1f},{by:.1f} l-26,-18 l0,36 Z M{bx:.1f},{by:.1f} l26,-18 l0,36 Z" fill="{k.PINK}" '
           f'{k.stroke(ow * 0.8)}/><circle cx="{bx:.1f}" cy="{by:.1f}" r="9" fill="{k.PINK}" {k.stroke(ow * 0.8)}/>')
    return tail, bow


def pigtails(colour, ow):
    left, left_bow = pigtail(-1, colour, ow)
    right, right_bow = pigtail(1, colour, ow)
    return left + right + shaded_path(cap(-180, 0, 24, 32, 5), colour, ow) + left_bow + right_bow


def bun(colour, ow):
    bx, by = C[0], C[1] - R - 46
    return (k.shaded(f'<circle cx="{bx}" cy="{by:.1f}" r="46"/>', colour, ow)
            + shaded_path(cap(-178, -2, 22, 30, 4), colour, ow)
            + f'<ellipse cx="{bx}" cy="{by + 40:.1f}" rx="30" ry="9" fill="{k.PINK}" {k.stroke(ow * 0.8)}/>'
            + shine(bx - 16, by - 18, 12))


def mohawk(colour, ow):
    points = [pb.polar(C, a, R + (92 if i % 2 else 4)) for i, a in enumerate(range(-128, -51, 8))]
    points += [pb.polar(C, a, R - 14) for a in range(-52, -129, -8)]
    return shaded_path(pb.path_of(points), colour, ow) + shine(C[0] - 22, C[1] - R - 40, 10)


def bob(colour, ow):
    return shaded_path(cap(-208, 28, 26, 50, 0), colour, ow) + shine(C[0] - 70, C[1] - R - 4, 18)


def wavy(colour, ow):
    locks = ""
    for side in (-1, 1):
        x = C[0] + side * (R + 6)
        # the locks end level with the pizza's bottom edge, clear of the panel below it
        d = (f"M{x:.1f},{C[1] - 40:.1f} q{side * 30},30 0,60 q{-side * 30},30 0,60 q{side * 24},22 {side * 4},40")
        locks += (f'<path d="{d}" fill="none" stroke="{k.OUTLINE}" stroke-width="{44 + 2 * ow}" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>'
                  f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="44" stroke-linecap="round" '
                  'stroke-linejoin="round"/>')
    return locks + shaded_path(cap(-200, 20, 28, 38, 3), colour, ow) + shine(C[0] - 60, C[1] - R - 6, 18)


def braid(side, colour, ow):
    x0, y0 = C[0] + side * (R + 4), C[1] - 40
    links = [(x0 + side * 6 * math.sin(i), y0 + 26 * i) for i in range(7)]
    body = "".join(k.shaded(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="19" ry="16"/>', colour, ow) for x, y in links)
    tx, ty = links[-1]
    return body + (f'<circle cx="{tx:.1f}" cy="{ty + 18:.1f}" r="10" fill="{k.SKY}" {k.stroke(ow * 0.8)}/>')


def braids(colour, ow):
    return (braid(-1, colour, ow) + braid(1, colour, ow) + shaded_path(cap(-184, 4, 22, 34, 0), colour, ow)
            + f'<path d="M{C[0]},{C[1] - R - 20} L{C[0]},{C[1] - R + 22}" stroke="{k.OUTLINE}" '
            f'stroke-width="{ow * 0.8}" stroke-linecap="round"/>')


def top_hat(colour, ow):
    x, brim = C[0], C[1] - R + 18
    crown = f'<path d="M{x - 70},{brim} L{x - 62},{brim - 122} L{x + 62},{brim - 122} L{x + 70},{brim} Z"/>'
    hat = (shaded_path(cap(-176, -4, 10, 22, 6), "#6d4c41", ow) + k.shaded(crown, colour, ow)
           + f'<rect x="{x - 69}" y="{brim - 34}" width="138" height="24" fill="{k.TOMATO}" {k.stroke(ow * 0.8)}/>'
           + k.shaded(f'<ellipse cx="{x}" cy="{brim}" rx="122" ry="20"/>', colour, ow)
           + shine(x - 36, brim - 92, 14))
    return f'<g transform="rotate(-8 {x} {brim})">{hat}</g>'


def chef_hat(colour, ow):
    x, band = C[0], C[1] - R + 20
    puffs = [(x - 58, band - 62, 42), (x, band - 82, 52), (x + 58, band - 62, 42), (x - 30, band - 40, 36),
             (x + 30, band - 40, 36)]
    return (blobs(puffs, colour, ow)
            + f'<path d="M{x - 68},{band - 40} Q{x},{band - 30} {x + 68},{band - 40}" fill="none" '
            f'stroke="{k.STEEL}" stroke-width="4"/>'
            + k.shaded(f'<rect x="{x - 84}" y="{band - 34}" width="168" height="44" rx="14"/>', colour, ow)
            + shine(x - 30, band - 112, 14))


# style, hair colour (numbered 1 to 10 in this order)
STYLES = [
    (curly, "#8d5a3b"),
    (spiky, "#ffca28"),
    (pigtails, "#ef6c00"),
    (bun, "#5d4037"),
    (mohawk, "#ec407a"),
    (bob, "#7a4a30"),
    (wavy, "#ffb300"),
    (braids, "#a1683a"),
    (top_hat, "#455a64"),
    (chef_hat, k.WHITE),
]


def piece_svg(style, colour):
    return k.svg_doc(W, H, style(colour, k.OUTLINE_WIDTH))


def thumb_svg(style, colour):
    s = THUMB_SCALE
    cx, cy = THUMB / 2, 64
    face = (f'<g clip-path="url(#card)"><g transform="translate({cx - C[0] * s:.2f} {cy - C[1] * s:.2f}) '
            f'scale({s})">' + pb.dough(C[0], C[1], R, outline=14) + pb.sauce(C[0], C[1], R)
            + style(colour, 14) + "</g></g>")
    return k.svg_doc(THUMB, THUMB, pb.card(THUMB) + face, (pb.card_clip(THUMB),))


def main():
    out = k.out_dir()
    for number, (style, colour) in enumerate(STYLES, start=1):
        k.render(piece_svg(style, colour), os.path.join(out, "Hair_0%d.png" % number), W, H)
        k.render(thumb_svg(style, colour), os.path.join(out, "Panel_Hair_0%d.png" % number), THUMB, THUMB)


if __name__ == "__main__":
    main()
