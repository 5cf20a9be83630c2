"""The serving table: glass, napkin, straw and table decoration in five looks each, and the four
round buttons that change them."""

import os

from tools.art import pizza_base as pb
from tools.art import svgkit as k

GLASS_W, GLASS_H = 90, 140
NAPKIN_W, NAPKIN_H = 120, 90
STRAW_W, STRAW_H = 60, 150
DECOR_W, DECOR_H = 80, 130
BUTTON = 140
# The straw (683, 356) stands in the glass (653, 324): the glass rim, 50 px above the glass's
# centre, crosses the straw picture this far from its top.
STRAW_RIM_Y = STRAW_H / 2 - (324 + 50 - 356)


def pattern(kind, colour, clip):
    """Small repeated marks in one colour, clipped to the shape with id `clip`."""
    marks = ""
    if kind == "dots":
        marks = "".join(f'<circle cx="{x}" cy="{y}" r="4"/>' for x in range(0, 130, 18) for y in range(0, 150, 18)
                        if (x // 18 + y // 18) % 2 == 0)
    elif kind == "stripes":
        marks = "".join(f'<rect x="-20" y="{y}" width="170" height="7" transform="rotate(-20 60 60)"/>'
                        for y in range(-40, 200, 20))
    elif kind == "checks":
        marks = "".join(f'<rect x="{x}" y="-10" width="10" height="170" fill-opacity="0.5"/>'
                        for x in range(0, 130, 20))
        marks += "".join(f'<rect x="-10" y="{y}" width="150" height="10" fill-opacity="0.5"/>'
                         for y in range(0, 150, 20))
    elif kind == "bubbles":
        marks = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>'
                        for x, y, r in ((24, 118, 4), (40, 100, 3), (58, 120, 5), (66, 92, 3), (30, 84, 5),
                                        (52, 72, 4), (70, 60, 3), (22, 58, 3), (44, 54, 2.5)))
    elif kind == "hearts":
        marks = "".join(f'<path d="M{x},{y + 3} c-2,-5 -9,-4 -8,2 c1,4 8,8 8,8 c0,0 7,-4 8,-8 c1,-6 -6,-7 -8,-2 Z"/>'
                        for x in range(10, 130, 26) for y in range(6, 150, 24))
    elif kind == "stars":
        star = "l2.4,5 5.5,0.8 -4,3.9 1,5.5 -4.9,-2.6 -4.9,2.6 1,-5.5 -4,-3.9 5.5,-0.8 Z"
        marks = "".join(f'<path d="M{x},{y} {star}"/>' for x in range(10, 130, 26) for y in range(4, 150, 24))
    return f'<g clip-path="url(#{clip})" fill="{colour}">{marks}</g>'


def orange_slice(cx, cy, r):
    """A wheel of orange hung on the rim: juice, not beer, at a glance."""
    segments = "".join(f'<path d="M{cx},{cy} L{pb.polar((cx, cy), a, r * 0.78)[0]:.1f},'
                       f'{pb.polar((cx, cy), a, r * 0.78)[1]:.1f}" stroke="#fff3e0" stroke-width="1.8"/>'
                       for a in range(0, 360, 45))
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{k.ORANGE}" {k.stroke(3)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.8:.1f}" fill="#ffb74d" stroke="#fff3e0" stroke-width="2"/>'
            + segments + k.highlight_blob(cx - r * 0.35, cy - r * 0.4, r * 0.2, r * 0.1, 0.8))


def glass(drink, kind, mark, surface, garnish):
    body = "M5,20 L85,20 L76,132 Q75,136 70,136 L20,136 Q15,136 14,132 Z"
    liquid = "M10,46 L80,46 L76,130 Q75,132 70,132 L20,132 Q15,132 14,130 Z"
    return (f'<clipPath id="glass"><path d="{body}"/></clipPath>'
            f'<g filter="url(#shadow)"><path d="{body}" fill="#e3f2fd" fill-opacity="0.55"/></g>'
            f'<path d="{liquid}" fill="{drink}"/>'
            f'<path d="{liquid}" fill="url(#shade)"/>'
            f'<ellipse cx="45" cy="46" rx="35" ry="5" fill="{surface}" fill-opacity="0.6"/>'
            f'<rect x="26" y="52" width="20" height="18" rx="5" fill="#ffffff" fill-opacity="0.6" {k.stroke(2)}/>'
            + pattern(kind, mark, "glass").replace("<g ", '<g opacity="0.55" ', 1)
            + '<path d="M14,30 L20,120" stroke="#ffffff" stroke-opacity="0.7" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="{body}" fill="none" {k.stroke()}/>' + (orange_slice(20, 22, 14) if garnish else ""))


def napkin(cloth, kind, mark):
    body = "M8,22 Q8,12 18,12 L102,12 Q112,12 112,22 L112,74 Q112,84 102,84 L18,84 Q8,84 8,74 Z"
    # one corner folded back over the cloth (a fold line across the whole napkin read as a "no" slash)
    under = "M112,50 L112,74 Q112,84 102,84 L78,84 Z"
    flap = "M112,50 L78,84 L84,56 Z"
    return (f'<clipPath id="napkin"><path d="{body}"/></clipPath>'
            f'<g filter="url(#shadow)"><path d="{body}" fill="{cloth}"/></g>' + pattern(kind, mark, "napkin")
            + f'<path d="{body}" fill="url(#shade)"/>'
            f'<path d="{under}" fill="{k.OUTLINE}" fill-opacity="0.25"/>'
            f'<path d="{flap}" fill="{cloth}" {k.stroke(3)}/>'
            f'<path d="{flap}" fill="#ffffff" fill-opacity="0.35"/>'
            f'<path d="{body}" fill="none" {k.stroke()}/>')


def straw(colour, stripe):
    d = f"M12,{STRAW_H - 16} L24,{STRAW_RIM_Y - 22:.1f} Q27,10 48,10"
    tube = (f'<path d="{d}" fill="none" stroke="{k.OUTLINE}" stroke-width="17" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="10" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{stripe}" stroke-width="10" stroke-dasharray="7 7"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="3" '
            'transform="translate(-3 0)"/>')
    # below the rim the straw stands in the drink, seen through the glass
    return (f'<clipPath id="above"><rect x="0" y="0" width="{STRAW_W}" height="{STRAW_RIM_Y:.1f}"/></clipPath>'
            f'<clipPath id="below"><rect x="0" y="{STRAW_RIM_Y:.1f}" width="{STRAW_W}" height="{STRAW_H}"/></clipPath>'
            f'<g clip-path="url(#above)">{tube}</g><g clip-path="url(#below)" opacity="0.5">{tube}</g>')


def decoration(vase, kind, mark, petals):
    """A little vase with one flower."""
    body = "M22,80 Q16,80 16,92 Q16,124 40,124 Q64,124 64,92 Q64,80 58,80 Z"
    flower = "".join(f'<ellipse cx="40" cy="18" rx="9" ry="13" transform="rotate({a} 40 32)" fill="{petals}" '
                     f'{k.stroke(3.5)}/>' for a in range(0, 360, 60))
    return (f'<clipPath id="vase"><path d="{body}"/></clipPath>'
            f'<path d="M40,80 Q38,58 40,36" fill="none" stroke="{k.OUTLINE}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M40,80 Q38,58 40,36" fill="none" stroke="{k.BASIL}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M39,62 Q24,50 22,58 Q26,68 39,64 Z" fill="{k.BASIL}" {k.stroke(3)}/>'
            + flower + f'<circle cx="40" cy="32" r="9" fill="{k.CHEESE}" {k.stroke(3.5)}/>'
            f'<g filter="url(#shadow)"><path d="{body}" fill="{vase}"/></g>' + pattern(kind, mark, "vase")
            + f'<path d="{body}" fill="url(#shade)"/><path d="{body}" fill="url(#hl)"/>'
            f'<path d="{body}" fill="none" {k.stroke()}/>' + k.highlight_blob(28, 94, 5, 9, 0.6, angle=0))


# Five looks per item, numbered 01 to 05; look 03 is the one the table first shows.
# drink, pattern, its colour, the drink's top, an orange slice on the rim (the orange juice's: without it,
# and under a white top, it read as beer)
GLASSES = [("#ffa726", "dots", "#ffe0b2", "#ffcc80", True), (k.PINK, "stripes", k.WHITE, k.WHITE, False),
           (k.WATER, "stars", k.WHITE, k.WHITE, False), (k.PURPLE, "hearts", k.PINK, k.WHITE, False),
           ("#9ccc65", "bubbles", k.WHITE, k.WHITE, False)]
NAPKINS = [(k.WHITE, "checks", k.TOMATO), (k.SKY, "dots", k.WHITE), (k.PINK, "hearts", k.WHITE),
           (k.CHEESE, "stripes", k.ORANGE), ("#a5d6a7", "stars", k.WHITE)]
STRAWS = [(k.WHITE, k.TOMATO), (k.WHITE, k.SKY), (k.CHEESE, k.PINK), (k.WHITE, k.BASIL), (k.CHEESE, k.PURPLE)]
DECORATIONS = [(k.SKY, "dots", k.WHITE, k.PINK), (k.CHEESE, "stripes", k.ORANGE, k.TOMATO),
               (k.PINK, "hearts", k.WHITE, k.CHEESE), (k.PURPLE, "stars", k.CHEESE, k.WHITE),
               (k.BASIL, "checks", k.WHITE, k.SKY)]

# pattern, size, drawing, looks
ITEMS = [
    ("Glass_Drink_0%d.png", (GLASS_W, GLASS_H), glass, GLASSES),
    ("Napkin_0%d.png", (NAPKIN_W, NAPKIN_H), napkin, NAPKINS),
    ("Straw_0%d.png", (STRAW_W, STRAW_H), straw, STRAWS),
    ("Decoration_0%d.png", (DECOR_W, DECOR_H), decoration, DECORATIONS),
]


def icon(draw, look, size, scale):
    """An item drawn small at the centre of a button."""
    w, h = size
    return (f'<g transform="translate({BUTTON / 2 - w * scale / 2:.1f} {BUTTON / 2 - h * scale / 2:.1f}) '
            f'scale({scale})">{draw(*look)}</g>')


# button image, disc colour, item drawing, look shown, its size, icon scale
BUTTONS = [
    ("decorative-button.png", k.PINK, decoration, DECORATIONS[2], (DECOR_W, DECOR_H), 0.72),
    ("glass-button.png", k.SKY, glass, GLASSES[2], (GLASS_W, GLASS_H), 0.64),
    ("napkin-button.png", k.CHEESE, napkin, NAPKINS[0], (NAPKIN_W, NAPKIN_H), 0.68),
    ("Straw-button.png", k.BASIL, straw, STRAWS[0], (STRAW_W, STRAW_H), 0.72),
]


def main():
    out = k.out_dir()
    for name_pattern, (w, h), draw, looks in ITEMS:
        for number, look in enumerate(looks, start=1):
            k.render(k.svg_doc(w, h, draw(*look)), os.path.join(out, name_pattern % number), w, h)
    for name, colour, draw, look, size, scale in BUTTONS:
        svg = k.svg_doc(BUTTON, BUTTON, pb.disc_button(BUTTON, colour, icon(draw, look, size, scale)))
        k.render(svg, os.path.join(out, name), BUTTON, BUTTON)


if __name__ == "__main__":
    main()
