"""The dough station's tools and plate (the salt box, spoon and oil bottle serve the sauce station too).
Every tool stands in a box of at most about 130 x 190 px so the tools stay apart on the table."""

import random

from tools.art import svgkit as k
from tools.art.kitchenware import label_box

FLOUR_EDGE = "#c8b8a0"

GLASS = "#e3f2fd"
OIL_DEEP = "#f4a825"
SALT_BLUE = "#90caf9"
WOOD_LIGHT = "#d9a066"


def plate():
    w, h = 300, 240
    return k.svg_doc(w, h, f'<g filter="url(#shadow)">'
                           + k.shaded(f'<ellipse cx="150" cy="118" rx="144" ry="110"/>', k.WHITE) + '</g>'
                           f'<ellipse cx="150" cy="118" rx="128" ry="95" fill="none" stroke="{k.SKY}" stroke-width="8"/>'
                           f'<ellipse cx="150" cy="122" rx="112" ry="80" fill="{k.CREAM}" {k.stroke(4)}/>'
                           f'<ellipse cx="150" cy="126" rx="112" ry="76" fill="url(#shade)"/>'
                           + k.highlight_blob(70, 50, 34, 10, 0.8, -28))


def water_jug():
    """A glass jug of blue water: spout top left, handle on the right."""
    w, h = 130, 190
    outline = "M20,22 L96,22 Q100,22 100,30 L104,170 Q104,184 90,184 L32,184 Q18,184 18,170 L22,48 Q8,34 10,18 Z"
    water = "M21,80 L102,80 L104,170 Q104,184 90,184 L32,184 Q18,184 18,170 Z"
    return k.svg_doc(w, h, f'<g filter="url(#shadow)">'
                           f'<path d="M100,52 Q130,56 126,100 Q122,138 102,140" fill="none" stroke="{k.OUTLINE}" stroke-width="16" stroke-linecap="round"/>'
                           f'<path d="M100,52 Q130,56 126,100 Q122,138 102,140" fill="none" stroke="{GLASS}" stroke-width="7" stroke-linecap="round"/>'
                           f'<path d="{outline}" fill="{GLASS}"/></g>'
                           f'<path d="{water}" fill="{k.WATER}"/>'
                           f'<path d="M21,80 Q40,72 60,80 T102,80" fill="none" stroke="#ffffff" stroke-width="4" stroke-opacity="0.8"/>'
                           f'<path d="{outline}" fill="url(#shade)"/>'
                           f'<path d="M34,40 L31,160" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-opacity="0.7"/>'
                           f'<path d="{outline}" fill="none" {k.stroke()}/>')


def wheat_ear(cx, cy, s):
    grains = "".join(f'<ellipse cx="{cx + side * 7 * s:.1f}" cy="{cy + dy * s:.1f}" rx="{5 * s:.1f}" ry="{9 * s:.1f}" '
                     f'fill="{k.CHEESE}" stroke="{k.OUTLINE}" stroke-width="2.5" '
                     f'transform="rotate({side * 25} {cx + side * 7 * s:.1f} {cy + dy * s:.1f})"/>'
                     for dy in (-22, -8, 6) for side in (-1, 1))
    return (f'<path d="M{cx},{cy + 30 * s:.1f} L{cx},{cy - 30 * s:.1f}" stroke="{k.OUTLINE}" stroke-width="3" stroke-linecap="round"/>'
            + grains + f'<ellipse cx="{cx}" cy="{cy - 34 * s:.1f}" rx="{5 * s:.1f}" ry="{9 * s:.1f}" fill="{k.CHEESE}" '
            'stroke="#4a2c1d" stroke-width="2.5"/>')


def flour_bag_shape():
    return "M22,40 L108,40 Q118,110 112,172 Q110,184 96,184 L34,184 Q20,184 18,172 Q12,110 22,40 Z"


def flour_bag(x=0, y=0, angle=0):
    """A paper flour sack with a folded top and a wheat ear on it."""
    shape = flour_bag_shape()
    return (f'<g transform="translate({x} {y}) rotate({angle} 65 112)">'
            f'<g filter="url(#shadow)"><path d="{shape}" fill="{k.CREAM}"/></g>'
            f'<path d="{shape}" fill="url(#shade)"/>'
            f'<path d="M22,40 L30,16 L100,16 L108,40 Z" fill="{k.DOUGH}" {k.stroke(4)}/>'
            f'<path d="M40,16 L44,40 M65,16 L65,40 M90,16 L86,40" stroke="{k.OUTLINE}" stroke-width="2.5" stroke-opacity="0.6"/>'
            f'<circle cx="65" cy="112" r="36" fill="{k.BASIL}" fill-opacity="0.2"/>'
            + wheat_ear(65, 112, 1.1)
            + f'<path d="{shape}" fill="url(#hl)"/><path d="{shape}" fill="none" {k.stroke()}/></g>')


def flour_pour(frame):
    """The sack tipped over the plate with flour falling from its mouth; three puffs in turn. The
    sack is drawn as large as the picture allows, so it still looks like the sack that stood there."""
    rnd = random.Random(40 + frame)
    # Flour falls as a soft powdery veil of specks with puffs at its foot, not as a solid white tube.
    veil = ('<path d="M24,84 Q14,120 22,176" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="18" '
            'stroke-linecap="round"/>')
    specks = ""
    for _ in range(34):
        t = rnd.random()
        # along the veil's curve, spread a little either side
        x = (1 - t) ** 2 * 24 + 2 * t * (1 - t) * 14 + t ** 2 * 22 + rnd.uniform(-8, 8)
        y = 84 + 92 * t
        specks += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rnd.uniform(1.5, 3):.1f}" fill="#ffffff" '
                   f'stroke="{FLOUR_EDGE}" stroke-width="0.8"/>')
    puffs = [[(24, 166, 11), (10, 176, 8), (38, 176, 8)],
             [(20, 170, 10), (34, 178, 9), (8, 160, 7)],
             [(28, 164, 9), (14, 176, 10), (40, 180, 7)]][frame]
    clouds = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{k.WHITE}" stroke="{FLOUR_EDGE}" stroke-width="2"/>'
                     for x, y, r in puffs)
    stream = veil + specks
    return k.svg_doc(130, 190, stream + clouds
                     + f'<g transform="translate(70 60) scale(0.64) rotate(-115) translate(-65 -112)">{flour_bag()}</g>')



def salt_picture(cx, cy):
    """A salt shaker beside a little heap of white crystals."""
    crystals = "".join(f'<rect x="{cx + dx}" y="{cy + dy}" width="8" height="8" fill="{k.WHITE}" stroke="{k.DARK_STEEL}" '
                       f'stroke-width="2" transform="rotate(45 {cx + dx + 4} {cy + dy + 4})"/>'
                       for dx, dy in [(6, 14), (16, 14), (11, 5), (22, 6), (0, 4)])
    return (f'<path d="M{cx - 26},{cy + 24} L{cx - 22},{cy - 12} Q{cx - 14},{cy - 26} {cx - 6},{cy - 12} L{cx - 2},{cy + 24} Z" '
            f'fill="{k.WHITE}" {k.stroke(3)}/>'
            f'<path d="M{cx - 22},{cy - 12} Q{cx - 14},{cy - 26} {cx - 6},{cy - 12} Z" fill="{k.STEEL}" {k.stroke(3)}/>'
            + "".join(f'<circle cx="{cx - 14 + d}" cy="{cy - 16}" r="1.6" fill="{k.OUTLINE}"/>' for d in (-4, 0, 4))
            + crystals)


def sugar_picture(cx, cy):
    """Three stacked sugar cubes."""
    cubes = [(-24, 2), (2, 2), (-11, -22)]
    return "".join(f'<rect x="{cx + dx}" y="{cy + dy}" width="22" height="22" rx="4" fill="{k.WHITE}" {k.stroke(3)}/>'
                   f'<rect x="{cx + dx + 3}" y="{cy + dy + 3}" width="8" height="5" rx="2" fill="{k.PINK}" fill-opacity="0.5"/>'
                   for dx, dy in cubes)


def oil_bottle():
    """A round-shouldered glass bottle full of golden oil, with a steel pouring spout and olives on its
    label: clear glass showing the gold, never the tall dark bottle of wine."""
    w, h = 76, 180
    shape = ("M31,30 L45,30 L45,52 Q68,64 68,100 L68,162 Q68,174 56,174 L20,174 Q8,174 8,162 L8,100 "
             "Q8,64 31,52 Z")
    oil = "M13,78 Q38,70 63,78 Q66,88 66,100 L66,162 Q66,172 56,172 L20,172 Q10,172 10,162 L10,100 Q10,88 13,78 Z"
    # the spout leans the way the bottle tips to pour, so the oil leaves from its end
    spout = (f'<path d="M38,22 L26,6" stroke="{k.OUTLINE}" stroke-width="13" stroke-linecap="round"/>'
             f'<path d="M38,22 L26,6" stroke="{k.STEEL}" stroke-width="6" stroke-linecap="round"/>'
             f'<rect x="27" y="18" width="22" height="16" rx="5" fill="{k.DARK_STEEL}" {k.stroke(4)}/>')
    olives = (f'<path d="M27,118 Q38,106 50,112" fill="none" stroke="{k.BASIL}" stroke-width="3" '
              'stroke-linecap="round"/>'
              f'<ellipse cx="50" cy="116" rx="6" ry="3" fill="{k.BASIL}" transform="rotate(-25 50 116)" {k.stroke(2)}/>'
              f'<ellipse cx="30" cy="130" rx="7" ry="9" fill="#7cb342" {k.stroke(3)}/>'
              f'<ellipse cx="45" cy="132" rx="7" ry="9" fill="#558b2f" {k.stroke(3)}/>'
              + k.highlight_blob(28, 126, 2, 3, 0.7) + k.highlight_blob(43, 128, 2, 3, 0.7))
    return k.svg_doc(w, h, f'<g filter="url(#shadow)"><path d="{shape}" fill="{GLASS}" fill-opacity="0.9"/></g>'
                           f'<path d="{oil}" fill="url(#oil)"/>'
                           f'<path d="M13,78 Q38,70 63,78" fill="none" stroke="#fff3c4" stroke-width="3" '
                           'stroke-linecap="round"/>'
                           f'<path d="{shape}" fill="url(#shade)"/>'
                           f'<rect x="16" y="108" width="44" height="40" rx="10" fill="{k.CREAM}" {k.stroke(3)}/>'
                           + olives
                           + '<path d="M16,86 L16,160" stroke="#ffffff" stroke-width="6" stroke-linecap="round" '
                             'stroke-opacity="0.6"/>'
                           + spout + f'<path d="{shape}" fill="none" {k.stroke()}/>',
                     ('<linearGradient id="oil" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe066"/>'
                      f'<stop offset="1" stop-color="{OIL_DEEP}"/></linearGradient>',))


def spoon():
    """A wooden spoon, bowl at the top: its anchor (0.3, 0.9) sits in the bowl."""
    w, h = 80, 200
    return k.svg_doc(w, h, f'<path d="M24,64 L24,192" stroke="{k.OUTLINE}" stroke-width="20" stroke-linecap="round"/>'
                           f'<path d="M24,64 L24,192" stroke="{WOOD_LIGHT}" stroke-width="11" stroke-linecap="round"/>'
                           + k.shaded('<ellipse cx="24" cy="36" rx="20" ry="30"/>', WOOD_LIGHT)
                           + f'<ellipse cx="24" cy="38" rx="11" ry="19" fill="{k.WOOD}" fill-opacity="0.5"/>'
                           f'<circle cx="24" cy="182" r="3" fill="{k.OUTLINE}"/>')


# name, width, height, drawing
IMAGES = [
    ("Plate.png", 300, 240, plate),
    ("Water_Jug.png", 130, 190, water_jug),
    ("Flour_Box.png", 130, 190, lambda: k.svg_doc(130, 190, flour_bag())),
    ("Flour_ani_01.png", 130, 190, lambda: flour_pour(0)),
    ("Flour_ani_02.png", 130, 190, lambda: flour_pour(1)),
    ("Flour_ani_03.png", 130, 190, lambda: flour_pour(2)),
    ("Salt_Box.png", 100, 140, lambda: label_box(100, 140, SALT_BLUE, salt_picture)),
    ("Sugar_Box.png", 110, 150, lambda: label_box(110, 150, k.PINK, sugar_picture)),
    ("Olive_Oil.png", 76, 180, oil_bottle),
    ("Olive_Oil_Bottle.png", 76, 180, oil_bottle),
    ("Spoon.png", 80, 200, spoon),
]


if __name__ == "__main__":
    k.render_all(IMAGES)
