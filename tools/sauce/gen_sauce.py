"""The sauce station: the bowl, its tools, what each tool adds, the oregano shower and the five
sauce stages (chunky mix to smooth red sauce). The cartons, the oil pool and the blob outline are the
kitchenware the dough station shares."""

import math
import random

from tools.art import svgkit as k
from tools.art.kitchenware import label_box, oil_pool, wobbly

OREGANO = "#558b2f"
OREGANO_LIGHT = "#7cb342"
GARLIC = "#fffde7"
PEPPER = "#3e2723"
SAUCE_DEEP = "#c62828"
SAUCE_W, SAUCE_H = 250, 200


def ellipse_path(cx, cy, rx, ry):
    return f"M{cx - rx},{cy} a{rx},{ry} 0 1 0 {2 * rx},0 a{rx},{ry} 0 1 0 {-2 * rx},0 Z"


def bowl():
    """A round bowl seen from above: its blue outside below the rim, a white rim band and a hollow
    inside, whose wall under the rim at the top left lies in shadow, so it reads deeper than a plate."""
    w, h = 300, 260
    inside = (151, 128, 124, 101)
    hollow = ellipse_path(*inside) + ellipse_path(inside[0] + 8, inside[1] + 16, inside[2], inside[3])
    return k.svg_doc(w, h, '<g filter="url(#shadow)">'
                           + k.shaded('<ellipse cx="150" cy="136" rx="144" ry="120"/>', k.SKY) + '</g>'
                           f'<ellipse cx="150" cy="124" rx="137" ry="110" fill="{k.WHITE}" {k.stroke(4)}/>'
                           f'<ellipse cx="{inside[0]}" cy="{inside[1]}" rx="{inside[2]}" ry="{inside[3]}" '
                           f'fill="{k.CREAM}"/>'
                           f'<path d="{hollow}" fill="{k.OUTLINE}" fill-opacity="0.16" fill-rule="evenodd" '
                           'clip-path="url(#bowl-inside)"/>'
                           f'<ellipse cx="{inside[0]}" cy="{inside[1]}" rx="{inside[2]}" ry="{inside[3]}" '
                           f'fill="none" {k.stroke(4)}/>'
                           + k.highlight_blob(70, 48, 30, 9, 0.8, -35),
                     (f'<clipPath id="bowl-inside"><ellipse cx="{inside[0]}" cy="{inside[1]}" rx="{inside[2]}" '
                      f'ry="{inside[3]}"/></clipPath>',))


def speckle(w, h, seed, count, draw):
    rnd = random.Random(seed)
    return k.svg_doc(w, h, "".join(draw(rnd.uniform(w * 0.2, w * 0.8), rnd.uniform(h * 0.2, h * 0.8),
                                         rnd.uniform(0, 180), rnd) for _ in range(count)))


def garlic_clove(x, y, angle, size):
    """A peeled garlic clove: a plump teardrop with a pointed tip and a pale line down its side."""
    d = (f"M0,{-size} Q{size * 0.25},{-size * 0.55} {size * 0.7},{size * 0.1} "
         f"Q{size * 0.8},{size * 0.8} 0,{size * 0.8} "
         f"Q{-size * 0.8},{size * 0.8} {-size * 0.7},{size * 0.1} Q{-size * 0.25},{-size * 0.55} 0,{-size} Z")
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle:.0f})">'
            f'<path d="{d}" fill="{GARLIC}" stroke="{k.OUTLINE}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M{-size * 0.3},{size * 0.6} Q{-size * 0.4},{-size * 0.1} 0,{-size * 0.75}" fill="none" '
            'stroke="#d7ccc8" stroke-width="1.5" stroke-linecap="round"/></g>')


def minced_garlic(seed):
    """Two cloves and the small chopped bits minced from a third."""
    rnd = random.Random(seed)
    bits = "".join(f'<rect x="{rnd.uniform(8, 56):.1f}" y="{rnd.uniform(10, 38):.1f}" width="{rnd.uniform(4, 6):.1f}" '
                   f'height="{rnd.uniform(3.5, 5):.1f}" rx="1.5" fill="{GARLIC}" stroke="{k.OUTLINE}" '
                   'stroke-width="1.5"/>' for _ in range(7))
    return k.svg_doc(70, 50, bits + garlic_clove(18 + rnd.uniform(-2, 2), 27, rnd.uniform(-30, -10), 13)
                     + garlic_clove(52 + rnd.uniform(-2, 2), 24, rnd.uniform(15, 35), 12))


# Mixed peppercorns, pink, green, cream and a soft slate: a pile of dark brown grains read as droppings.
PEPPERCORNS = ("#f06292", "#9ccc65", "#f3e5c8", "#90a4ae")


def pepper_grain(x, y, rnd):
    """A peppercorn: a round grain with a glint, outlined, so it is food and not a speck of dirt."""
    r = rnd.uniform(3.6, 4.6)
    colour = PEPPERCORNS[rnd.randrange(len(PEPPERCORNS))]
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{colour}" stroke="{k.OUTLINE}" '
            'stroke-width="1.5"/>'
            f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="#ffffff" '
            'fill-opacity="0.7"/>')


def peppercorns(seed):
    """A few peppercorns lying apart on the sauce, never heaped."""
    rnd = random.Random(seed)
    spots = ((12, 14), (30, 10), (50, 13), (62, 28), (22, 30), (41, 27), (10, 40), (31, 42), (53, 41))
    return k.svg_doc(70, 50, "".join(pepper_grain(x + rnd.uniform(-3, 3), y + rnd.uniform(-3, 3), rnd)
                                     for x, y in spots))


def oregano_flake(x, y, angle, rnd):
    colour = OREGANO if rnd.random() < 0.6 else OREGANO_LIGHT
    return (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rnd.uniform(5, 8):.1f}" ry="{rnd.uniform(3, 4.5):.1f}" fill="{colour}" '
            f'stroke="{k.OUTLINE}" stroke-width="2" transform="rotate({angle:.0f} {x:.1f} {y:.1f})"/>')


def oregano_shower(frame):
    """Green flakes fanning out from the tipped box's mouth (top right) down into the bowl."""
    rnd = random.Random(30 + frame)
    body = ""
    for i in range(28):
        t = ((i + 0.5 * frame) % 28) / 28
        x = 130 - 70 * t + rnd.uniform(-30, 30) * t
        y = 8 + 190 * t + rnd.uniform(-6, 6)
        body += oregano_flake(x, y, rnd.uniform(0, 180), rnd)
    return k.svg_doc(140, 260, body)


def tomato_dice(x, y, angle, size, line=2.5):
    """One diced piece of tomato seen a little from above: a red face with a paler rim of flesh, a
    lighter top and a deeper side. No seeds: two pale dots on a cube made a crowd of faces."""
    d = size * 0.3
    x0, y0 = -(size + d) / 2, -(size - d) / 2
    x1, y1 = x0 + size, y0 + size
    edge = k.stroke(line)
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle:.0f})">'
            f'<path d="M{x0:.1f},{y0:.1f} L{x0 + d:.1f},{y0 - d:.1f} L{x1 + d:.1f},{y0 - d:.1f} L{x1:.1f},{y0:.1f} Z" '
            f'fill="#ff7961" {edge}/>'
            f'<path d="M{x1:.1f},{y0:.1f} L{x1 + d:.1f},{y0 - d:.1f} L{x1 + d:.1f},{y1 - d:.1f} L{x1:.1f},{y1:.1f} Z" '
            f'fill="#c62828" {edge}/>'
            f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{size:.1f}" height="{size:.1f}" rx="{size * 0.15:.1f}" '
            f'fill="{k.TOMATO}" {edge}/>'
            f'<rect x="{x0 + size * 0.18:.1f}" y="{y0 + size * 0.18:.1f}" width="{size * 0.64:.1f}" '
            f'height="{size * 0.64:.1f}" rx="{size * 0.12:.1f}" fill="none" stroke="#ff8a80" stroke-width="2"/>'
            + k.highlight_blob(x0 + size * 0.28, y0 + size * 0.25, size * 0.14, size * 0.07, 0.8) + '</g>')


def basil_bit(x, y, angle, size):
    """A torn basil leaf in the sauce: green with a pale midrib."""
    return (f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle:.0f})">'
            f'<path d="M{-size},0 Q0,{-size * 0.8} {size},0 Q0,{size * 0.8} {-size},0 Z" fill="{k.BASIL}" '
            f'{k.stroke(2)}/>'
            f'<path d="M{-size * 0.7},0 L{size * 0.7},0" stroke="#a5d6a7" stroke-width="1.5" stroke-linecap="round"/>'
            '</g>')


def tomato_pulp():
    """Diced tomatoes in their bright juice filling the bowl, with a few torn basil leaves."""
    w, h = 220, 180
    body = wobbly(w / 2, h / 2, 100, 80, 0.03, 6, 0.4)
    rnd = random.Random(17)
    pieces = [(62, 58), (106, 46), (150, 60), (44, 100), (88, 92), (134, 100), (176, 102), (70, 136), (116, 136),
              (158, 132)]
    dice = "".join(tomato_dice(x + rnd.uniform(-4, 4), y + rnd.uniform(-4, 4), rnd.uniform(-25, 25),
                               rnd.uniform(22, 26)) for x, y in pieces)
    leaves = "".join(basil_bit(x, y, a, 9) for x, y, a in ((104, 118, -20), (40, 70, 30), (180, 70, -40)))
    return k.svg_doc(w, h, k.shaded(f'<path d="{body}"/>', "#ef5350") + dice + leaves)


def spiral(cx, cy, rx, ry, turns, phase):
    """An elliptical spiral from the middle outwards: the trail a spoon leaves in stirred sauce."""
    steps = int(turns * 48)
    points = []
    for i in range(steps + 1):
        t = i / steps
        a = phase + turns * 2 * math.pi * t
        points.append(f"{cx + rx * t * math.cos(a):.1f},{cy + ry * t * math.sin(a):.1f}")
    return "M" + " L".join(points)


def sauce(stage):
    """Stage 1 is everything just stirred in (tomato pieces, garlic, pepper, herbs in the red); each stir
    melts the pieces away and draws the spoon's swirl clearer; stage 5 is smooth glossy sauce."""
    t = (stage - 1) / 4
    cx, cy = SAUCE_W / 2, SAUCE_H / 2
    body = wobbly(cx, cy, 116, 92, 0.03 * (1 - t) + 0.008, 6, stage)
    rnd = random.Random(50 + stage)
    bits = ""
    for _ in range(round(9 * (1 - t))):
        x, y = cx + rnd.uniform(-78, 78), cy + rnd.uniform(-58, 58)
        bits += tomato_dice(x, y, rnd.uniform(-30, 30), rnd.uniform(15, 19) * (1 - 0.45 * t), 2)
    for _ in range(round(5 * (1 - t))):
        bits += (f'<rect x="{cx + rnd.uniform(-70, 70):.1f}" y="{cy + rnd.uniform(-55, 55):.1f}" width="7" '
                 f'height="6" rx="2" fill="{GARLIC}" stroke="{k.OUTLINE}" stroke-width="1.5"/>')
    for _ in range(round(6 * (1 - 0.6 * t))):
        bits += basil_bit(cx + rnd.uniform(-85, 85), cy + rnd.uniform(-65, 65), rnd.uniform(0, 180), 6)
    trail = spiral(cx + 4, cy + 2, 84, 64, 1.4 + 0.35 * stage, stage * 0.9)
    swirl = (f'<path d="{trail}" fill="none" stroke="{SAUCE_DEEP}" stroke-width="9" stroke-linecap="round" '
             f'stroke-linejoin="round" stroke-opacity="{0.15 + 0.35 * t:.2f}" transform="translate(2 3)"/>'
             f'<path d="{trail}" fill="none" stroke="#ff7961" stroke-width="5" stroke-linecap="round" '
             f'stroke-linejoin="round" stroke-opacity="{0.25 + 0.4 * t:.2f}"/>')
    return k.svg_doc(SAUCE_W, SAUCE_H, f'<path d="{body}" fill="{k.TOMATO}"/>' + bits + swirl
                     + f'<path d="{body}" fill="url(#shade)"/><path d="{body}" fill="url(#hl)"/>'
                     + f'<path d="{body}" fill="none" {k.stroke(k.outline_for(SAUCE_W))}/>'
                     + k.highlight_blob(cx - 58, cy - 52, 24, 7, 0.45 + 0.35 * t, -20)
                     + k.highlight_blob(cx - 82, cy - 30, 5, 3, 0.45 + 0.35 * t, -20))


def tomato(cx, cy, r):
    """A ripe tomato with a green star of leaves."""
    leaves = " ".join(f"{cx + r * 0.45 * math.sin(i * math.pi / 5):.1f},{cy - r * 0.75 - r * 0.45 * math.cos(i * math.pi / 5) * (1 if i % 2 == 0 else 0.4):.1f}"
                      for i in range(10))
    return (k.shaded(f'<circle cx="{cx}" cy="{cy}" r="{r}"/>', k.TOMATO, 4)
            + f'<polygon points="{leaves}" fill="{k.BASIL}" {k.stroke(3)}/>'
            + k.highlight_blob(cx - r * 0.4, cy - r * 0.35, r * 0.25, r * 0.12, 0.7))


def tomato_plate():
    w, h = 130, 100
    return k.svg_doc(w, h, '<g filter="url(#shadow)">'
                           + k.shaded('<ellipse cx="65" cy="66" rx="60" ry="28"/>', k.WHITE, 4) + '</g>'
                           + tomato(42, 52, 24) + tomato(86, 50, 24) + tomato(64, 62, 22))


GARLIC_SKIN = "#fbf3e4"
GARLIC_STREAK = "#ce93d8"


def garlic_lobe(cx, cy, rx, ry, angle):
    """One clove's bulge in the bulb: a plump drop narrowing to the bulb's neck."""
    d = (f"M0,{-ry} Q{rx * 0.9},{-ry * 0.35} {rx},{ry * 0.25} Q{rx * 0.9},{ry} 0,{ry} "
         f"Q{-rx * 0.9},{ry} {-rx},{ry * 0.25} Q{-rx * 0.9},{-ry * 0.35} 0,{-ry} Z")
    return f'<path d="{d}" transform="translate({cx} {cy}) rotate({angle})"/>'


def garlic():
    """A garlic bulb: plump cloves bulging side by side under a papery skin with faint purple streaks,
    a twisted papery tip and a tuft of roots, so its outline is its own and never an onion's."""
    w, h = 100, 110
    lobes = [garlic_lobe(30, 68, 20, 28, 28), garlic_lobe(70, 68, 20, 28, -28), garlic_lobe(50, 64, 22, 33, 0)]
    neck = '<path d="M42,40 Q46,24 50,8 Q54,24 58,40 Z"/>'
    shapes = lobes + [neck]

    def paint(shape, attrs):
        return shape.replace("<path ", f"<path {attrs} ", 1)
    union_line = "".join(paint(sh, f'fill="none" {k.stroke(2 * k.OUTLINE_WIDTH)}') for sh in shapes)
    union_fill = "".join(paint(sh, f'fill="{GARLIC_SKIN}"') for sh in shapes)
    streaks = "".join(f'<path d="M{x},{y0} Q{x + bend},{(y0 + y1) / 2} {x + bend * 0.4},{y1}" fill="none" '
                      f'stroke="{GARLIC_STREAK}" stroke-width="2" stroke-opacity="0.6" stroke-linecap="round"/>'
                      for x, y0, y1, bend in ((20, 88, 58, -4), (78, 88, 58, 4), (44, 92, 50, -3), (56, 92, 50, 3)))
    # the creases between the front clove and its neighbours, inside the outer line
    creases = ('<path d="M41,40 Q27,58 29,78 Q32,92 42,96 M59,40 Q73,58 71,78 Q68,92 58,96" fill="none" '
               f'stroke="{k.OUTLINE}" stroke-width="2.5" stroke-linecap="round" stroke-opacity="0.8"/>')
    twist = '<path d="M47,14 Q52,22 48,32 M53,18 Q50,26 54,36" fill="none" stroke="#d7ccc8" stroke-width="2"/>'
    roots = "".join(f'<path d="M{50 + dx},96 q{dx * 0.5},5 {dx * 1.1},{8 - abs(dx) * 0.1}" fill="none" '
                    f'{k.stroke(3)}/>'
                    for dx in (-10, -5, 0, 5, 10))
    body = (roots + '<g filter="url(#shadow)">' + union_line + union_fill + "</g>"
            + "".join(paint(sh, 'fill="url(#shade)"') for sh in lobes) + streaks + creases + twist
            + k.highlight_blob(40, 58, 4, 9, 0.9, 12))
    return k.svg_doc(w, h, f'<g transform="translate(50 4) scale(0.92) translate(-50 0)">{body}</g>')


def pepper_picture(cx, cy):
    """A peppercorn pile: round black grains."""
    grains = [(-14, 8), (0, 8), (14, 8), (-7, -4), (7, -4), (0, -16), (-20, -10), (20, -12)]
    return "".join(f'<circle cx="{cx + dx}" cy="{cy + dy}" r="7" fill="{PEPPER}" {k.stroke(2)}/>'
                   f'<circle cx="{cx + dx - 2}" cy="{cy + dy - 2}" r="2" fill="#ffffff" fill-opacity="0.5"/>'
                   for dx, dy in grains)


def oregano_picture(cx, cy):
    """A sprig of green leaves."""
    leaves = [(-12, -14, -40), (12, -14, 40), (-12, 2, -40), (12, 2, 40), (0, -26, 0)]
    return (f'<path d="M{cx},{cy + 22} L{cx},{cy - 20}" stroke="{OREGANO}" stroke-width="4" stroke-linecap="round"/>'
            + "".join(f'<ellipse cx="{cx + dx}" cy="{cy + dy}" rx="8" ry="12" fill="{k.BASIL}" stroke="{k.OUTLINE}" '
                      f'stroke-width="2.5" transform="rotate({a} {cx + dx} {cy + dy})"/>' for dx, dy, a in leaves))


# name, width, height, drawing
IMAGES = ([("Bowl.png", 300, 260, bowl),
           ("Tomato_Powder.png", 220, 180, tomato_pulp),
           ("Olive_Oil_set_image.png", 100, 50, lambda: oil_pool(100, 50)),
           ("Tomato_Plate.png", 130, 100, tomato_plate),
           ("Garlic.png", 100, 110, garlic),
           ("Pepper_Box.png", 100, 140, lambda: label_box(100, 140, k.STEEL, pepper_picture)),
           ("Oregano_Box.png", 96, 130, lambda: label_box(96, 130, OREGANO_LIGHT, oregano_picture)),
           ("Oregano_Drop_01.png", 140, 260, lambda: oregano_shower(0)),
           ("Oregano_Drop_02.png", 140, 260, lambda: oregano_shower(1))]
          + [(f"Garlic_Powder_0{i}.png", 70, 50, (lambda i=i: minced_garlic(60 + i))) for i in (1, 2, 3)]
          + [(f"Pepper_0{i}.png", 70, 50, (lambda i=i: peppercorns(70 + i))) for i in (1, 2, 3)]
          + [(f"Parmesan_0{i}.png", 80, 60, (lambda i=i: speckle(80, 60, 80 + i, 12, oregano_flake))) for i in (1, 2, 3)]
          + [(f"Sauce_0{i}.png", SAUCE_W, SAUCE_H, (lambda i=i: sauce(i))) for i in range(1, 6)])


if __name__ == "__main__":
    k.render_all(IMAGES)
