"""The dough itself: the six mixing images (shaggy mix to smooth ball), the flour dusting, the five
rolled stages (thick ball to flat round), the rolling pin and the roll markers."""

import math
import random

from tools.art import svgkit as k
from tools.art.kitchenware import wobbly

DOUGH_SIDE = "#e2bf7e"
# Wet patches: a warm deeper dough with a glint of water on each (grey-beige ones looked dirty).
WET = "#efcf8f"
MIX_W, MIX_H = 240, 190
ROLL_W, ROLL_H = 320, 300



def mixing(step):
    """Step 0 is water and flour just stirred together; step 5 is a smooth round dough ball."""
    t = step / 5
    cx, cy = MIX_W / 2, MIX_H / 2 + 4
    rx, ry = 108 - 24 * t, 72 - 6 * t
    body = wobbly(cx, cy, rx, ry, 0.07 * (1 - t) + 0.01, 5, step * 0.7)
    rnd = random.Random(40 + step)
    lumps = ""
    for _ in range(round(9 * (1 - t))):
        x, y = cx + rnd.uniform(-0.6, 0.6) * rx, cy + rnd.uniform(-0.5, 0.5) * ry
        lumps += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rnd.uniform(7, 14) * (1 - t * 0.5):.1f}" fill="{k.WHITE}" fill-opacity="0.85"/>'
    wet = ""
    for _ in range(round(5 * (1 - t))):
        x, y = cx + rnd.uniform(-0.5, 0.5) * rx, cy + rnd.uniform(-0.4, 0.4) * ry
        w, h = rnd.uniform(10, 20), rnd.uniform(6, 10)
        wet += (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{w:.1f}" ry="{h:.1f}" fill="{WET}" fill-opacity="0.7"/>'
                + k.highlight_blob(x - w * 0.3, y - h * 0.3, w * 0.3, h * 0.18, 0.8, -10))
    colour = k.DOUGH if step > 1 else "#f6e6c2"
    return k.svg_doc(MIX_W, MIX_H, f'<g filter="url(#shadow)"><path d="{body}" fill="{colour}"/></g>'
                     + wet + lumps
                     + f'<path d="{body}" fill="url(#shade)"/><path d="{body}" fill="url(#hl)"/>'
                     + f'<path d="{body}" fill="none" {k.stroke()}/>'
                     + k.highlight_blob(cx - rx * 0.4, cy - ry * 0.5, 18 + 6 * t, 7, 0.35 + 0.4 * t, -20))


def powder():
    """Flour dusted on the table under the dough: a creamy white patch, thicker in the middle, with
    loose specks at its edge, so it shows on the wooden table."""
    w, h = 340, 300
    body = wobbly(w / 2, h / 2, 150, 128, 0.05, 9, 1.3)
    thick = wobbly(w / 2, h / 2, 110, 92, 0.06, 7, 0.4)
    rnd = random.Random(9)
    specks = "".join(f'<circle cx="{rnd.uniform(10, w - 10):.1f}" cy="{rnd.uniform(10, h - 10):.1f}" '
                     f'r="{rnd.uniform(2, 4.5):.1f}" fill="{k.WHITE}" fill-opacity="0.95"/>' for _ in range(40))
    return k.svg_doc(w, h, f'<path d="{body}" fill="#fbf6ec" fill-opacity="0.92" stroke="#d9c9a8" '
                           'stroke-width="3" stroke-linejoin="round" stroke-dasharray="14 8"/>'
                           f'<path d="{thick}" fill="{k.WHITE}" fill-opacity="0.85"/>' + specks)


def rolled(stage):
    """Stage 1 is a thick pressed ball, stage 5 a wide flat round ready for sauce."""
    t = (stage - 1) / 4
    cx = ROLL_W / 2
    rx, ry, thick = 92 + 56 * t, 72 + 58 * t, 30 - 20 * t
    cy = ROLL_H / 2 - thick / 2
    side = (f'<path d="M{cx - rx:.1f},{cy:.1f} L{cx - rx:.1f},{cy + thick:.1f} A{rx:.1f},{ry:.1f} 0 0 0 {cx + rx:.1f},{cy + thick:.1f} '
            f'L{cx + rx:.1f},{cy:.1f} Z" fill="{DOUGH_SIDE}" {k.stroke()}/>')
    top = k.shaded(f'<ellipse cx="{cx}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}"/>', k.DOUGH)
    rnd = random.Random(stage)
    bubbles = "".join(f'<circle cx="{cx + rnd.uniform(-0.6, 0.6) * rx:.1f}" cy="{cy + rnd.uniform(-0.5, 0.5) * ry:.1f}" '
                      f'r="{rnd.uniform(3, 6):.1f}" fill="{k.CRUST}" fill-opacity="0.25"/>' for _ in range(6))
    return k.svg_doc(ROLL_W, ROLL_H, f'<g filter="url(#shadow)">{side}</g>' + top + bubbles
                     + k.highlight_blob(cx - rx * 0.45, cy - ry * 0.5, rx * 0.22, ry * 0.08, 0.5, -25))


def rolling_pin():
    w, h = 280, 60
    handles = "".join(f'<rect x="{x}" y="20" width="40" height="20" rx="10" fill="{k.WOOD}" {k.stroke(4)}/>'
                      for x in (6, w - 46))
    return k.svg_doc(w, h, f'<g filter="url(#shadow)">{handles}'
                           + k.shaded(f'<rect x="40" y="6" width="{w - 80}" height="44" rx="20"/>', "#d9a066") + '</g>'
                           f'<rect x="52" y="12" width="{w - 104}" height="8" rx="4" fill="#ffffff" fill-opacity="0.45"/>')


def marker():
    """A soft star: the stroke targets are invisible in play, but keep a friendly shape."""
    pts = " ".join(f"{40 + (34 if i % 2 == 0 else 15) * math.sin(i * math.pi / 5):.1f},"
                   f"{42 - (34 if i % 2 == 0 else 15) * math.cos(i * math.pi / 5):.1f}" for i in range(10))
    return k.svg_doc(80, 80, f'<polygon points="{pts}" fill="{k.CHEESE}" {k.stroke()}/>')


STRETCH_NAMES = ["Streached_01.png", "Streachedsg_02.png", "Streached_03.png", "Streatched_04.png", "Streatched_05.png"]

# name, width, height, drawing
IMAGES = ([(f"Flour_01{i + 1}.png", MIX_W, MIX_H, (lambda i=i: mixing(i))) for i in range(6)]
          + [(name, ROLL_W, ROLL_H, (lambda i=i: rolled(i + 1))) for i, name in enumerate(STRETCH_NAMES)]
          + [("Powder.png", 340, 300, powder), ("Rolling_Pin.png", 280, 60, rolling_pin),
             ("CloseNormal.png", 80, 80, marker)])


if __name__ == "__main__":
    k.render_all(IMAGES)
