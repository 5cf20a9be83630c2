#!/usr/bin/python3
"""The pizza of the assembly station: raw dough, the sauced pizza that the stencil reveals,
the pizza seen inside the oven, and the sauce ladle."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pizza_base as pb  # noqa: E402
import svgkit as k  # noqa: E402

DOUGH_SIZE = 300
DOUGH_RADIUS = 140
# The sauced pizza is drawn at (371, 265) while the dough sits at (373.02, 266.40): its
# picture is a little larger and holds the same dough 2.02 px right and 1.40 px up of its centre.
MIX_W, MIX_H = 306, 304
MIX_DOUGH_CENTRE = (MIX_W / 2 + 2.02, MIX_H / 2 - 1.40)


def pizza_dough():
    c = DOUGH_SIZE / 2
    flour = "".join(f'<circle cx="{c + x:.1f}" cy="{c + y:.1f}" r="2.5" fill="#ffffff" fill-opacity="0.7"/>'
                    for x, y in pb.scatter(3, 14, DOUGH_RADIUS - 40, 30))
    return k.svg_doc(DOUGH_SIZE, DOUGH_SIZE, pb.dough(c, c, DOUGH_RADIUS) + flour)


def plate_mix():
    cx, cy = MIX_DOUGH_CENTRE
    return k.svg_doc(MIX_W, MIX_H, pb.dough(cx, cy, DOUGH_RADIUS) + pb.sauce(cx, cy, DOUGH_RADIUS))


def oven_pizza():
    """The pizza on the oven rack, seen from the front: a flat golden ellipse."""
    w, h = 300, 130
    cx, cy, rx, ry = w / 2, h / 2 - 4, 138, 54
    squash = ry / rx
    melted = "".join(f'<path d="{pb.wavy_path(cx + x, cy + y * squash, 19, 3, 3, phase=x, squash=squash)}" '
                     f'fill="{k.CHEESE}" stroke="#f9a825" stroke-width="2"/>'
                     for x, y in pb.scatter(11, 10, 90, 42))
    basil = "".join(f'<ellipse cx="{cx + x:.1f}" cy="{cy + y * squash:.1f}" rx="10" ry="5" fill="{k.BASIL}" '
                    f'{k.stroke(2.5)} transform="rotate({x % 40 - 20:.0f} {cx + x:.1f} {cy + y * squash:.1f})"/>'
                    for x, y in pb.scatter(19, 5, 80, 50))
    body = (f'<g filter="url(#shadow)"><ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{pb.BAKED_RIM}"/></g>'
            f'<path d="{pb.wavy_path(cx, cy, rx - 20, 2.5, 9, squash=squash)}" fill="{k.TOMATO}" '
            f'stroke="{pb.SAUCE_DARK}" stroke-width="2"/>' + melted + basil +
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#shade)"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#hl)"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" {k.stroke()}/>')
    return k.svg_doc(w, h, body), w, h


def sauce_ladle():
    """A steel ladle full of sauce; its bowl is at the picture's centre, under the finger."""
    w, h = 140, 170
    cx, cy, r = 64, 96, 48
    handle = (f'<path d="M{cx + 30},{cy - 34} L{cx + 60},{cy - 80}" stroke="{k.OUTLINE}" stroke-width="26" '
              'stroke-linecap="round"/>'
              f'<path d="M{cx + 30},{cy - 34} L{cx + 60},{cy - 80}" stroke="{k.WOOD}" stroke-width="16" '
              'stroke-linecap="round"/>'
              f'<path d="M{cx + 36},{cy - 46} L{cx + 56},{cy - 76}" stroke="#ffffff" stroke-opacity="0.4" '
              'stroke-width="4" stroke-linecap="round"/>'
              f'<circle cx="{cx + 60}" cy="{cy - 80}" r="4" fill="{k.OUTLINE}"/>')
    bowl = (f'<g filter="url(#shadow)"><circle cx="{cx}" cy="{cy}" r="{r}" fill="{k.STEEL}"/></g>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#shade)"/>'
            f'<path d="{pb.wavy_path(cx, cy + 2, r - 10, 2, 7)}" fill="{k.TOMATO}" stroke="{pb.SAUCE_DARK}" '
            'stroke-width="3"/>'
            f'<ellipse cx="{cx + 8}" cy="{cy + 10}" rx="14" ry="8" fill="{pb.SAUCE_DARK}" fill-opacity="0.35"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#hl)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" {k.stroke()}/>'
            + k.highlight_blob(cx - 14, cy - 14, 10, 5, 0.8)
            # a drip on the rim says "sauce"
            + f'<path d="M{cx - 10},{cy + r - 2} q0,16 6,18 q6,-2 6,-18 z" fill="{k.TOMATO}" {k.stroke(3)}/>')
    return k.svg_doc(w, h, handle + bowl), w, h


def main():
    out = k.out_dir()
    k.render(pizza_dough(), os.path.join(out, "Pizza_Dough.png"), DOUGH_SIZE, DOUGH_SIZE)
    k.render(plate_mix(), os.path.join(out, "Plate_Mix.png"), MIX_W, MIX_H)
    for name, (svg, w, h) in (("Plate_Mix-.png", oven_pizza()), ("Sauce_Use.png", sauce_ladle())):
        k.render(svg, os.path.join(out, name), w, h)


if __name__ == "__main__":
    main()
