"""The pizza of the assembly station: raw dough, the sauced pizza that the stencil reveals,
the pizza seen inside the oven, and the sauce ladle."""

import os

from tools.art import pizza_base as pb
from tools.art import svgkit as k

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
    # Melted mozzarella: smooth pale pools with a few golden spots (a wavy orange edge read as flames).
    melted = "".join(f'<ellipse cx="{cx + x:.1f}" cy="{cy + y * squash:.1f}" rx="20" ry="{20 * squash:.1f}" '
                     f'fill="#fff3c4" stroke="#f0d77a" stroke-width="2"/>'
                     f'<ellipse cx="{cx + x + 5:.1f}" cy="{cy + y * squash + 2:.1f}" rx="4" ry="2" fill="#e5b04a" '
                     'fill-opacity="0.7"/>'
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
    """A steel ladle full of sauce, seen from the side and a little above: the deep round bowl, the
    glossy sauce surface with a stirred swirl; the bowl is at the
    picture's centre, under the finger."""
    w, h = 140, 170
    cx, cy, rx, ry, depth = 64, 92, 52, 18, 44
    line = k.outline_for(2 * rx)
    handle_path = f"M{cx + rx - 8},{cy - 6} Q{cx + 58},{cy - 50} {cx + 62},{cy - 80}"
    handle = (f'<path d="{handle_path}" fill="none" stroke="{k.OUTLINE}" stroke-width="{12 + 2 * line}" '
              'stroke-linecap="round"/>'
              f'<path d="{handle_path}" fill="none" stroke="{k.DARK_STEEL}" stroke-width="12" stroke-linecap="round"/>'
              f'<path d="M{cx + 50},{cy - 30} Q{cx + 55},{cy - 54} {cx + 58},{cy - 74}" fill="none" stroke="#ffffff" '
              'stroke-opacity="0.45" stroke-width="3" stroke-linecap="round"/>'
              f'<circle cx="{cx + 62}" cy="{cy - 80}" r="3" fill="{k.OUTLINE}"/>')
    cup = f'<path d="M{cx - rx},{cy} A{rx},{depth} 0 0 0 {cx + rx},{cy} Z"/>'
    rim = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"/>'
    surface = f'<ellipse cx="{cx}" cy="{cy + 1}" rx="{rx - 6}" ry="{ry - 5}"/>'
    swirl = (f'<path d="M{cx - 26},{cy + 2} Q{cx - 20},{cy - 9} {cx},{cy - 8} Q{cx + 24},{cy - 6} {cx + 18},{cy + 4} '
             f'Q{cx + 8},{cy + 10} {cx - 4},{cy + 4}" fill="none" stroke="#ff8a80" stroke-width="3.5" '
             'stroke-linecap="round"/>')
    bowl = ('<g filter="url(#shadow)">' + k.shaded(cup, k.STEEL, line) + '</g>'
            + k.shaded(rim, k.STEEL, line, highlight=False)
            + k.shaded(surface, k.TOMATO, line * 0.6, highlight=False) + swirl
            + k.highlight_blob(cx - 22, cy - 6, 9, 3, 0.75, -8)
            + f'<path d="M{cx - rx + 10},{cy + 14} Q{cx - rx + 16},{cy + 30} {cx - 20},{cy + 38}" fill="none" '
              'stroke="#ffffff" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>')
    return k.svg_doc(w, h, handle + bowl), w, h


def main():
    out = k.out_dir()
    k.render(pizza_dough(), os.path.join(out, "Pizza_Dough.png"), DOUGH_SIZE, DOUGH_SIZE)
    k.render(plate_mix(), os.path.join(out, "Plate_Mix.png"), MIX_W, MIX_H)
    for name, (svg, w, h) in (("Plate_Mix-.png", oven_pizza()), ("Sauce_Use.png", sauce_ladle())):
        k.render(svg, os.path.join(out, name), w, h)


if __name__ == "__main__":
    main()
