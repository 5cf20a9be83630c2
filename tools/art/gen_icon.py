"""The desktop game's icon (window and menu entry): a sauced pizza with cheese and basil, drawn with the
same dough and sauce as the assembly station's pizza."""

import sys

from tools.art import pizza_base as pb
from tools.art import svgkit as k

SIZE = 256
# The game's pizza is drawn at radius 140 on a 300 px picture; the icon keeps that margin for the shadow.
DRAW = 300
RADIUS = 140


def icon():
    c = DRAW / 2
    cheese = "".join(f'<path d="{pb.wavy_path(c + x, c + y, 17, 2.5, 5, phase=x)}" fill="{k.CHEESE}" '
                     f'stroke="#f9a825" stroke-width="2.5"/>' for x, y in pb.scatter(21, 9, 78, 44))
    basil = "".join(f'<ellipse cx="{c + x:.1f}" cy="{c + y:.1f}" rx="11" ry="6" fill="{k.BASIL}" {k.stroke(2.5)} '
                    f'transform="rotate({x % 60 - 30:.0f} {c + x:.1f} {c + y:.1f})"/>'
                    for x, y in pb.scatter(5, 5, 70, 52))
    body = pb.dough(c, c, RADIUS) + pb.sauce(c, c, RADIUS) + cheese + basil
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {DRAW} {DRAW}">'
            + k.defs() + body + "</svg>")


def main():
    # The desktop package renders its menu icons at every size from this SVG: python3 -m tools.art.gen_icon --svg FILE.
    if len(sys.argv) == 3 and sys.argv[1] == "--svg":
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write(icon())
        return
    k.render_all([("pizza-kitchen-icon.png", SIZE, SIZE, icon)])


if __name__ == "__main__":
    main()
