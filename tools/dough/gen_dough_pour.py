"""What the tools pour and what lands on the plate: streams and falling grains (two frames each
where they animate, one size per family) and the little heaps and pools that grow on the plate."""

import math
import random

from tools.art import svgkit as k
from tools.art.kitchenware import glossy_pool, oil_pool

OIL_GOLD = "#f9c74f"
WATER_LIGHT = "#bbdefb"
GRAIN_EDGE = "#90a4ae"
SPARKLE = "#fff59d"


def drop(x, y, r, colour, line):
    """A falling drop: round at the bottom, pointed at the top, its shine inside the line."""
    return (f'<path d="M{x},{y - r * 2.2:.1f} Q{x + r * 1.1:.1f},{y - r * 0.6:.1f} {x + r},{y} A{r},{r} 0 0 1 '
            f'{x - r},{y} Q{x - r * 1.1:.1f},{y - r * 0.6:.1f} {x},{y - r * 2.2:.1f} Z" fill="{colour}" '
            f'{k.stroke(line)}/>'
            f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.2:.1f}" r="{r * 0.28:.1f}" fill="#ffffff" '
            'fill-opacity="0.8"/>')


def stream(points, colour, width, drops):
    """A falling stream of liquid that narrows as it falls, in the brown line kept thin (a thick dark
    outline of even width made it a tube of toothpaste), a bright shine down one side inside it and
    drops breaking off at its foot."""
    (x0, y0), (cx, cy), (x1, y1) = points
    left, right = [], []
    steps = 24
    for i in range(steps + 1):
        t = i / steps
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * cx + t ** 2 * x1
        y = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * cy + t ** 2 * y1
        dx = 2 * (1 - t) * (cx - x0) + 2 * t * (x1 - cx)
        dy = 2 * (1 - t) * (cy - y0) + 2 * t * (y1 - cy)
        length = math.hypot(dx, dy) or 1
        half = width / 2 * (1 - 0.45 * t)
        left.append((x - dy / length * half, y + dx / length * half))
        right.append((x + dy / length * half, y - dx / length * half))
    # the foot ends in a rounded point where the stream breaks into drops
    end_half = width / 2 * 0.55
    tip = (x1 + dx / length * end_half * 1.6, y1 + dy / length * end_half * 1.6)
    outline = left + [tip] + right[::-1]
    body = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in outline) + " Z"
    shine = "M" + " L".join(f"{(x * 3 + rx) / 4:.1f},{(y * 3 + ry) / 4:.1f}"
                            for (x, y), (rx, ry) in list(zip(left, right))[2:-3])
    line = k.outline_for(width * 2)
    return (f'<path d="{body}" fill="{colour}"/>'
            f'<path d="{shine}" fill="none" stroke="#ffffff" stroke-width="{max(1.5, width / 6):.1f}" '
            'stroke-linecap="round" stroke-opacity="0.8"/>'
            f'<path d="{body}" fill="none" {k.stroke(line)}/>'
            + "".join(drop(x, y, r, colour, line) for x, y, r in drops))


def water_drop(frame):
    drops = [[(24, 142, 6), (56, 134, 5)], [(18, 132, 5), (58, 144, 6)]][frame]
    return k.svg_doc(100, 160, stream([(94, 12), (50, 6 + frame * 6), (38, 128)], k.WATER, 20, drops))


def oil_drop(frame):
    drops = [[(12, 158, 4), (34, 150, 3.5)], [(14, 148, 3.5), (32, 164, 4)]][frame]
    return k.svg_doc(60, 200, stream([(37, 8), (24 + frame * 3, 60), (22, 136)], OIL_GOLD, 10, drops))


def grains(count, box, seed, draw):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    return "".join(draw(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(0, 90)) for _ in range(count))


def salt_grain(x, y, angle):
    """One fine grain of salt: tiny, white, with a thin cool-grey edge (a brown one made them specks of
    dirt)."""
    return (f'<rect x="{x - 2:.1f}" y="{y - 2:.1f}" width="4" height="4" rx="1" fill="{k.WHITE}" '
            f'stroke="{GRAIN_EDGE}" stroke-width="1.2" transform="rotate({angle:.0f} {x:.1f} {y:.1f})"/>')


def sparkle(x, y, size):
    """A four-pointed glint: sugar crystals catch the light."""
    return (f'<path d="M{x},{y - size} Q{x + size * 0.18:.1f},{y - size * 0.18:.1f} {x + size},{y} '
            f'Q{x + size * 0.18:.1f},{y + size * 0.18:.1f} {x},{y + size} Q{x - size * 0.18:.1f},{y + size * 0.18:.1f} '
            f'{x - size},{y} Q{x - size * 0.18:.1f},{y - size * 0.18:.1f} {x},{y - size} Z" fill="{SPARKLE}" '
            f'stroke="#f9a825" stroke-width="0.8"/>')


def sugar_cube(x, y, angle, size=13):
    """A sugar cube seen from the front and a little above: a white face, a brighter top and a cool
    shaded side, so it is a cube of sugar and not a gem or a bit of glass."""
    d = size * 0.35
    x0, y0 = x - (size + d) / 2, y - (size - d) / 2
    x1, y1 = x0 + size, y0 + size
    line = k.stroke(k.outline_for(size))
    return (f'<g transform="rotate({angle:.0f} {x:.1f} {y:.1f})">'
            f'<path d="M{x0:.1f},{y0:.1f} L{x0 + d:.1f},{y0 - d:.1f} L{x1 + d:.1f},{y0 - d:.1f} L{x1:.1f},{y0:.1f} Z" '
            f'fill="{k.WHITE}" {line}/>'
            f'<path d="M{x1:.1f},{y0:.1f} L{x1 + d:.1f},{y0 - d:.1f} L{x1 + d:.1f},{y1 - d:.1f} L{x1:.1f},{y1:.1f} Z" '
            f'fill="#cfd8dc" {line}/>'
            f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{size}" height="{size}" fill="#f1f5f8" {line}/>'
            f'<circle cx="{x0 + size * 0.3:.1f}" cy="{y0 + size * 0.3:.1f}" r="{size * 0.12:.1f}" fill="#ffffff"/></g>')


def salt_drop():
    """Fine white grains falling in a narrow column from the box's mouth."""
    return k.svg_doc(60, 130, grains(46, (20, 8, 40, 124), 5, salt_grain))


def sugar_drop(frame):
    """Sugar cubes tumbling down a diagonal from the tipped box, a glint now and then; the second frame
    shifts them."""
    rnd = random.Random(11)
    body = ""
    for i in range(7):
        t = (i + 0.5 * frame) / 7
        x, y = 94 - 60 * t + rnd.uniform(-8, 8), 18 + 128 * t
        body += sugar_cube(x, y, rnd.uniform(-25, 25) + 20 * frame, 11)
        if i % 3 == frame % 3:
            body += sparkle(x + 9, y - 6, 5)
    return k.svg_doc(110, 160, body)




def heap(w, h, colour, seed, specks):
    """A soft dome of powder with a few specks, for flour."""
    d = f"M8,{h - 10} Q{w * 0.2:.1f},{h * 0.2:.1f} {w / 2},{h * 0.12:.1f} Q{w * 0.8:.1f},{h * 0.2:.1f} {w - 8},{h - 10} " \
        f"Q{w / 2},{h + 2} 8,{h - 10} Z"
    rnd = random.Random(seed)
    dots = "".join(f'<circle cx="{rnd.uniform(w * 0.25, w * 0.75):.1f}" cy="{rnd.uniform(h * 0.35, h * 0.8):.1f}" r="2.5" '
                   f'fill="{k.CRUST}" fill-opacity="0.5"/>' for _ in range(specks))
    return k.svg_doc(w, h, k.shaded(f'<path d="{d}"/>', colour) + dots)


def salt_heap():
    """A low white drift of salt, outlined like any heap, with fine grains over it and along its foot."""
    rnd = random.Random(3)
    drift = "M6,42 Q14,26 28,22 Q40,14 52,21 Q68,25 74,42 Q40,49 6,42 Z"
    body = k.shaded(f'<path d="{drift}"/>', k.WHITE, k.outline_for(50))
    for _ in range(40):
        x = 40 + rnd.gauss(0, 13)
        y = 34 + rnd.gauss(0, 5)
        body += salt_grain(min(72, max(8, x)), min(44, max(20, y)), rnd.uniform(0, 90))
    return k.svg_doc(80, 50, body)


def sugar_heap():
    """A little stack of sugar cubes, the upper rows resting on the lower ones."""
    rows = ((50, (13, 27, 41, 55, 69)), (37, (20, 34, 48, 62)), (24, (27, 41, 55)), (11, (41,)))
    rnd = random.Random(4)
    cubes = "".join(sugar_cube(x + rnd.uniform(-1, 1), y, rnd.uniform(-6, 6)) for y, xs in rows for x in xs)
    return k.svg_doc(90, 64, cubes + sparkle(22, 14, 6) + sparkle(74, 28, 5))


# name, width, height, drawing
IMAGES = [
    ("Water_drop_01.png", 100, 160, lambda: water_drop(0)),
    ("Water_drop_02.png", 100, 160, lambda: water_drop(1)),
    ("Salt_Drop.png", 60, 130, salt_drop),
    ("Sugar_01.png", 110, 160, lambda: sugar_drop(0)),
    ("Sugar_02.png", 110, 160, lambda: sugar_drop(1)),
    ("Oil_01 (1).png", 60, 200, lambda: oil_drop(0)),
    ("Oil_02 (1).png", 60, 200, lambda: oil_drop(1)),
    ("Water_Full.png", 200, 130, lambda: glossy_pool(200, 130, k.WATER, WATER_LIGHT, 4, (0.35, 0.62))),
    ("flour_image.png", 150, 100, lambda: heap(150, 100, k.WHITE, 7, 6)),
    ("Salt.png", 80, 50, salt_heap),
    ("Sugar.png", 90, 64, sugar_heap),
    ("Oil.png", 100, 50, lambda: oil_pool(100, 50)),
]


if __name__ == "__main__":
    k.render_all(IMAGES)
