"""The grating scene: the grater button, the box grater, the cheese block wearing down in four
steps, two frames of falling shreds and the heap of grated cheese that covers the pizza."""

import math
import os
import random

from tools.art import pizza_base as pb
from tools.art import svgkit as k

BUTTON = 96
GRATER_W, GRATER_H = 130, 210
BLOCK_W, BLOCK_H = 110, 90
SHREDS_W, SHREDS_H = 240, 200
HEAP = 290
# How much of the block is left in "Cheese_01.png" to "Cheese_04.png".
BLOCK_LEFT = (1.0, 0.75, 0.5, 0.28)


SHRED_COLOURS = (k.CHEESE, "#ffe082")


def shred(x, y, angle, length=11, width=4, shade=0):
    """One short, flat, barely bent strand of grated cheese: short and stubby, so a heap of them reads
    as grated cheese rather than as legs or worms."""
    dx, dy = length / 2 * math.cos(math.radians(angle)), length / 2 * math.sin(math.radians(angle))
    d = f"M{x - dx:.1f},{y - dy:.1f} Q{x + dy * 0.15:.1f},{y - dx * 0.15:.1f} {x + dx:.1f},{y + dy:.1f}"
    return (f'<path d="{d}" fill="none" stroke="{k.OUTLINE}" stroke-width="{width + 2}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{SHRED_COLOURS[shade % 2]}" stroke-width="{width}" '
            'stroke-linecap="round"/>')


def box_grater(w, h, ox=0.0, oy=0.0, ow=k.OUTLINE_WIDTH):
    """A steel box grater standing upright, with a handle on top; drawn in a w x h box at (ox, oy)."""
    body = (f'<path d="M{ox + w * 0.22:.1f},{oy + h * 0.2:.1f} L{ox + w * 0.78:.1f},{oy + h * 0.2:.1f} '
            f'L{ox + w * 0.94:.1f},{oy + h * 0.96:.1f} L{ox + w * 0.06:.1f},{oy + h * 0.96:.1f} Z"/>')
    handle = (f'<path d="M{ox + w * 0.3:.1f},{oy + h * 0.21:.1f} Q{ox + w * 0.3:.1f},{oy + h * 0.03:.1f} '
              f'{ox + w * 0.5:.1f},{oy + h * 0.03:.1f} Q{ox + w * 0.7:.1f},{oy + h * 0.03:.1f} '
              f'{ox + w * 0.7:.1f},{oy + h * 0.21:.1f}" fill="none" stroke="{k.OUTLINE}" stroke-width="{ow * 3}" '
              'stroke-linecap="round"/>'
              f'<path d="M{ox + w * 0.3:.1f},{oy + h * 0.21:.1f} Q{ox + w * 0.3:.1f},{oy + h * 0.03:.1f} '
              f'{ox + w * 0.5:.1f},{oy + h * 0.03:.1f} Q{ox + w * 0.7:.1f},{oy + h * 0.03:.1f} '
              f'{ox + w * 0.7:.1f},{oy + h * 0.21:.1f}" fill="none" stroke="{k.TOMATO}" stroke-width="{ow * 1.6}" '
              'stroke-linecap="round"/>')
    holes = ""
    for row in range(6):
        y = oy + h * (0.3 + row * 0.11)
        spread = 0.24 + row * 0.028
        for col in range(4):
            x = ox + w * (0.5 - spread + col * spread * 2 / 3)
            holes += (f'<path d="M{x - w * 0.05:.1f},{y:.1f} Q{x:.1f},{y - h * 0.03:.1f} {x + w * 0.05:.1f},{y:.1f}" '
                      f'fill="none" stroke="{k.DARK_STEEL}" stroke-width="{ow * 0.9}" stroke-linecap="round"/>')
    return handle + k.shaded(body, k.STEEL, ow) + holes


def grater_svg():
    return k.svg_doc(GRATER_W, GRATER_H, f'<g filter="url(#shadow)">{box_grater(GRATER_W, GRATER_H - 6)}</g>')


def button_svg():
    icon = (box_grater(56, 64, BUTTON / 2 - 30, BUTTON / 2 - 34, 3.5)
            + shred(BUTTON / 2 + 22, BUTTON / 2 + 22, 60, 14, 6))
    return k.svg_doc(BUTTON, BUTTON, pb.disc_button(BUTTON, k.CHEESE, icon))


def block_svg(left):
    """A block of cheese with holes seen from the front and a little above and to the left: its top
    and its right side go back the same way. It wears down from its bottom face, on the grater, and
    shrinks as a whole, so that what is left is still a block (a thin strip read as a ruler)."""
    f = math.sqrt(left)
    length, height, dx, dy = 72 * f, 58 * f, 18 * f, 11 * f
    x0, y0 = BLOCK_W / 2 - (length + dx) / 2, 12 + dy
    x1, y1 = x0 + length, y0 + height
    line = 4

    def pts(*points):
        return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    top = f'<polygon points="{pts((x0, y0), (x0 + dx, y0 - dy), (x1 + dx, y0 - dy), (x1, y0))}"/>'
    side = f'<polygon points="{pts((x1, y0), (x1 + dx, y0 - dy), (x1 + dx, y1 - dy), (x1, y1))}"/>'
    front = f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{length:.1f}" height="{height:.1f}" rx="3"/>'
    holes = "".join(f'<ellipse cx="{x0 + hx * length:.1f}" cy="{y0 + hy * height:.1f}" rx="{r * f:.1f}" '
                    f'ry="{r * f:.1f}" fill="#f9c22e" stroke="#e0a800" stroke-width="1.5"/>'
                    for hx, hy, r in ((0.25, 0.3, 6), (0.62, 0.22, 4), (0.48, 0.58, 5), (0.2, 0.74, 4),
                                      (0.8, 0.66, 4.5)))
    top_holes = "".join(f'<ellipse cx="{x0 + dx * 0.5 + hx * length:.1f}" cy="{y0 - dy * 0.5:.1f}" rx="{4 * f:.1f}" '
                        f'ry="{2 * f:.1f}" fill="#f9c22e"/>' for hx in (0.3, 0.7))
    # The worn face: the grated bottom edge, paler and softly rough.
    worn = ""
    if left < 1:
        bumps = " ".join(f"Q{x0 + length * (i + 0.5) / 6:.1f},{y1 + 3:.1f} {x0 + length * (i + 1) / 6:.1f},{y1:.1f}"
                         for i in range(6))
        worn = (f'<path d="M{x0:.1f},{y1 - 7 * f:.1f} L{x1:.1f},{y1 - 7 * f:.1f} L{x1:.1f},{y1:.1f} {bumps} Z" '
                'fill="#fff3c4" fill-opacity="0.9"/>')
    clip = f'<clipPath id="front">{front}</clipPath>'
    return k.svg_doc(BLOCK_W, BLOCK_H, '<g filter="url(#shadow)">' + k.shaded(side, "#f6b81f", line, highlight=False)
                     + k.shaded(top, "#ffe58a", line, highlight=False) + top_holes
                     + k.shaded(front, k.CHEESE, line)
                     + f'<g clip-path="url(#front)">{holes}{worn}</g>'
                     + f'{front[:-2]} fill="none" {k.stroke(line)}/>' + '</g>', (clip,))


def shreds_svg(seed):
    """Strands falling from the grater on the right down onto the pizza."""
    rng = random.Random(seed)
    body = ""
    for index in range(44):
        x = SHREDS_W * (0.15 + 0.8 * rng.random() ** 0.7)
        y = SHREDS_H * (0.1 + 0.8 * rng.random())
        body += shred(x, y, rng.uniform(0, 180), rng.uniform(8, 12), 4, index)
    return k.svg_doc(SHREDS_W, SHREDS_H, body)


# Where the pizza face's eyes and mouth lie in the heap picture (the heap sits 6 px right of and
# 3 px above the pizza's centre): the cheese falls around them, so the face still smiles through.
FACE_CLEAR = ((-52, -27, 34, 34), (52, -27, 34, 34), (-6, 71, 66, 40))


def on_face(x, y):
    return any(((x - fx) / rx) ** 2 + ((y - fy) / ry) ** 2 < 1 for fx, fy, rx, ry in FACE_CLEAR)


def heap_svg():
    """Grated cheese sprinkled over the whole pizza; it lies above the face and the toppings,
    so it is sparse enough to let them show through and keeps off the eyes and the mouth."""
    c = HEAP / 2
    rng = random.Random(5)
    body = ""
    for index, (x, y) in enumerate(pb.scatter(17, 150, 124, 15)):
        angle, length = rng.uniform(0, 180), rng.uniform(9, 13)
        if not on_face(x, y):
            body += shred(c + x, c + y, angle, length, 4.5, index)
    return k.svg_doc(HEAP, HEAP, body)


def main():
    out = k.out_dir()
    k.render(button_svg(), os.path.join(out, "Grater_Cheese_Button.png"), BUTTON, BUTTON)
    k.render(grater_svg(), os.path.join(out, "Grater_Cheese_Use.png"), GRATER_W, GRATER_H)
    for number, left in enumerate(BLOCK_LEFT, start=1):
        k.render(block_svg(left), os.path.join(out, "Cheese_0%d.png" % number), BLOCK_W, BLOCK_H)
    for number, seed in ((1, 31), (2, 32)):
        k.render(shreds_svg(seed), os.path.join(out, "cheesee_0%d.png" % number), SHREDS_W, SHREDS_H)
    k.render(heap_svg(), os.path.join(out, "Grate.png"), HEAP, HEAP)


if __name__ == "__main__":
    main()
