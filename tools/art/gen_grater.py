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
SHRED_EDGE = "#c98a00"
# How much of the block is left in "Cheese_01.png" to "Cheese_04.png".
BLOCK_LEFT = (1.0, 0.75, 0.5, 0.28)


SHRED_COLOURS = (k.CHEESE, "#ffe082")


def shred(x, y, angle, length=11, width=4, shade=0):
    """One short, flat, barely bent strand of grated cheese: short and stubby, so a heap of them reads
    as grated cheese rather than as legs or worms."""
    dx, dy = length / 2 * math.cos(math.radians(angle)), length / 2 * math.sin(math.radians(angle))
    d = f"M{x - dx:.1f},{y - dy:.1f} Q{x + dy * 0.15:.1f},{y - dx * 0.15:.1f} {x + dx:.1f},{y + dy:.1f}"
    return (f'<path d="{d}" fill="none" stroke="{SHRED_EDGE}" stroke-width="{width + 2}" stroke-linecap="round"/>'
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
    """A wedge-shaped block of cheese with holes, worn down from its bottom edge."""
    top = 12
    bottom = top + (BLOCK_H - 22) * left
    x0, x1 = 10, BLOCK_W - 10
    side = f'<path d="M{x1 - 18},{top} L{x1},{top + 8} L{x1},{bottom + 4} L{x1 - 18},{bottom} Z"/>'
    front = f'<rect x="{x0}" y="{top}" width="{x1 - 18 - x0}" height="{bottom - top:.1f}" rx="6"/>'
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#f9c22e" stroke="{SHRED_EDGE}" stroke-width="1.5"/>'
                    for x, y, r in ((30, 30, 6), (58, 26, 4), (46, 50, 5), (24, 62, 4), (66, 58, 5))
                    if y + r < bottom - 3)
    # The worn face: a paler band with the grater's fine ridges, nothing hanging from it.
    worn = (f'<rect x="{x0 + 2}" y="{bottom - 9:.1f}" width="{x1 - 22 - x0}" height="7" rx="3" fill="#fff3c4"/>'
            + "".join(f'<path d="M{x},{bottom - 8:.1f} l0,5" stroke="#e6b422" stroke-width="1.5" '
                      'stroke-linecap="round"/>' for x in range(x0 + 7, x1 - 20, 6))) if left < 1 else ""
    return k.svg_doc(BLOCK_W, BLOCK_H, k.shaded(side, "#ffca28", 4) + k.shaded(front, k.CHEESE, 4) + holes + worn)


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
