#!/usr/bin/python3
"""What the tools pour and what lands on the plate: streams and falling grains (two frames each
where they animate, one size per family) and the little heaps and pools that grow on the plate."""

import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import svgkit as k  # noqa: E402

OIL_GOLD = "#f9c74f"
OIL_DEEP = "#f4a825"


def stream(points, colour, width, drops):
    """A curved falling stream with an outline and a few drops at its foot."""
    (x0, y0), (cx, cy), (x1, y1) = points
    path = f"M{x0},{y0} Q{cx},{cy} {x1},{y1}"
    body = (f'<path d="{path}" fill="none" stroke="{k.OUTLINE}" stroke-width="{width + 8}" stroke-linecap="round"/>'
            f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'
            f'<path d="{path}" fill="none" stroke="#ffffff" stroke-width="{max(2, width // 4)}" '
            'stroke-linecap="round" stroke-opacity="0.6" transform="translate(-2 0)"/>')
    return body + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}" {k.stroke(3)}/>' for x, y, r in drops)


def water_drop(frame):
    drops = [[(22, 150, 6), (56, 148, 5)], [(18, 142, 5), (60, 154, 6)]][frame]
    return k.svg_doc(100, 160, stream([(92, 14), (50, 8 + frame * 6), (38, 150)], k.WATER, 16, drops))


def oil_drop(frame):
    drops = [[(10, 136, 4), (36, 140, 4)], [(12, 128, 4), (34, 146, 4)]][frame]
    return k.svg_doc(60, 200, stream([(37, 8), (24 + frame * 3, 60), (22, 136)], OIL_GOLD, 10, drops))


def grains(count, box, seed, draw):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    return "".join(draw(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(0, 90)) for _ in range(count))


def crystal(x, y, angle):
    return (f'<rect x="{x - 5:.1f}" y="{y - 5:.1f}" width="10" height="10" rx="2" fill="{k.WHITE}" '
            f'stroke="{k.OUTLINE}" stroke-width="2.5" transform="rotate({angle:.0f} {x:.1f} {y:.1f})"/>')


def cube(x, y, angle):
    return (f'<rect x="{x - 10:.1f}" y="{y - 10:.1f}" width="20" height="20" rx="4" fill="{k.WHITE}" '
            f'stroke="{k.OUTLINE}" stroke-width="3" transform="rotate({angle:.0f} {x:.1f} {y:.1f})"/>'
            f'<rect x="{x - 6:.1f}" y="{y - 6:.1f}" width="7" height="5" rx="2" fill="{k.PINK}" fill-opacity="0.6" '
            f'transform="rotate({angle:.0f} {x:.1f} {y:.1f})"/>')


def salt_drop():
    """White crystals falling in a narrow column from the box's mouth."""
    return k.svg_doc(60, 130, grains(11, (18, 12, 42, 122), 5, crystal))


def sugar_drop(frame):
    """Sugar cubes tumbling down a diagonal from the tipped box; the second frame shifts them."""
    rnd = random.Random(11)
    body = ""
    for i in range(5):
        t = (i + 0.5 * frame) / 5
        body += cube(96 - 60 * t + rnd.uniform(-8, 8), 18 + 128 * t, rnd.uniform(0, 60) + 30 * frame)
    return k.svg_doc(110, 160, body)


def pool(w, h, colour, shine):
    """A flat puddle seen from above with a glossy streak."""
    rx, ry = w / 2 - 6, h / 2 - 6
    return k.svg_doc(w, h, k.shaded(f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{rx}" ry="{ry}"/>', colour)
                     + f'<ellipse cx="{w * 0.36:.1f}" cy="{h * 0.38:.1f}" rx="{rx * 0.35:.1f}" ry="{ry * 0.22:.1f}" '
                     f'fill="#ffffff" fill-opacity="{shine}"/>')


def heap(w, h, colour, seed, specks):
    """A soft dome of powder with a few specks, for flour."""
    d = f"M8,{h - 10} Q{w * 0.2:.1f},{h * 0.2:.1f} {w / 2},{h * 0.12:.1f} Q{w * 0.8:.1f},{h * 0.2:.1f} {w - 8},{h - 10} " \
        f"Q{w / 2},{h + 2} 8,{h - 10} Z"
    rnd = random.Random(seed)
    dots = "".join(f'<circle cx="{rnd.uniform(w * 0.25, w * 0.75):.1f}" cy="{rnd.uniform(h * 0.35, h * 0.8):.1f}" r="2.5" '
                   f'fill="{k.CRUST}" fill-opacity="0.5"/>' for _ in range(specks))
    return k.svg_doc(w, h, k.shaded(f'<path d="{d}"/>', colour) + dots)


def salt_heap():
    return k.svg_doc(80, 50, grains(14, (14, 14, 66, 38), 3, crystal))


def sugar_heap():
    return k.svg_doc(90, 64, cube(28, 42, 10) + cube(52, 44, -12) + cube(72, 40, 20) + cube(42, 22, 35))


# name, width, height, drawing
IMAGES = [
    ("Water_drop_01.png", 100, 160, lambda: water_drop(0)),
    ("Water_drop_02.png", 100, 160, lambda: water_drop(1)),
    ("Salt_Drop.png", 60, 130, salt_drop),
    ("Sugar_01.png", 110, 160, lambda: sugar_drop(0)),
    ("Sugar_02.png", 110, 160, lambda: sugar_drop(1)),
    ("Oil_01 (1).png", 60, 200, lambda: oil_drop(0)),
    ("Oil_02 (1).png", 60, 200, lambda: oil_drop(1)),
    ("Water_Full.png", 200, 130, lambda: pool(200, 130, k.WATER, 0.6)),
    ("flour_image.png", 150, 100, lambda: heap(150, 100, k.WHITE, 7, 6)),
    ("Salt.png", 80, 50, salt_heap),
    ("Sugar.png", 90, 64, sugar_heap),
    ("Oil.png", 100, 50, lambda: pool(100, 50, OIL_GOLD, 0.7)),
]


if __name__ == "__main__":
    k.render_all(IMAGES)
