"""Shapes the dough and sauce stations share: the wobbling blob outline, the glossy pool of a liquid
(the oil pool on the plate and in the bowl) and the carton with a picture label."""

import math

from tools.art import svgkit as k

OIL_DEEP = "#f4a825"
OIL_LIGHT = "#ffe9a8"


def wobbly(cx, cy, rx, ry, amp, lobes, phase):
    """A closed blob outline whose radius wobbles by amp (0 is a clean ellipse)."""
    pts = []
    for i in range(96):
        a = 2 * math.pi * i / 96
        r = 1 + amp * math.sin(lobes * a + phase) + amp * 0.5 * math.sin((lobes + 3) * a + 2 * phase)
        pts.append(f"{cx + rx * r * math.cos(a):.1f},{cy + ry * r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def glossy_pool(w, h, colour, light, seed, ripples):
    """A liquid pool seen from above: a softly wobbling edge in the brown outline of every picture, a
    light centre, a long glossy streak and, for water, ripple rings, all inside the line."""
    cx, cy, rx, ry = w / 2, h / 2, w / 2 - 5, h / 2 - 5
    body = wobbly(cx, cy, rx, ry, 0.04, 5, seed)
    gradient = (f'<radialGradient id="pool" cx="0.4" cy="0.35" r="0.65"><stop offset="0" stop-color="{light}"/>'
                f'<stop offset="1" stop-color="{colour}"/></radialGradient>')
    rings = "".join(f'<ellipse cx="{cx + 4:.1f}" cy="{cy + 3:.1f}" rx="{rx * f:.1f}" ry="{ry * f:.1f}" fill="none" '
                    f'stroke="#ffffff" stroke-opacity="0.55" stroke-width="2"/>' for f in ripples)
    return k.svg_doc(w, h, f'<path d="{body}" fill="url(#pool)"/>' + rings
                     + k.highlight_blob(w * 0.34, h * 0.32, rx * 0.4, ry * 0.16, 0.85, -8)
                     + k.highlight_blob(w * 0.66, h * 0.66, rx * 0.08, ry * 0.08, 0.7, 0)
                     + f'<path d="{body}" fill="none" {k.stroke(k.outline_for(h))}/>', (gradient,))


def oil_pool(w, h):
    return glossy_pool(w, h, OIL_DEEP, OIL_LIGHT, 2, ())


def label_box(w, h, colour, picture):
    """A carton with a rounded lid and a picture label: the label says what is inside."""
    body = f"M10,30 L{w - 10},30 L{w - 10},{h - 14} Q{w - 10},{h - 6} {w - 18},{h - 6} L18,{h - 6} Q10,{h - 6} 10,{h - 14} Z"
    return k.svg_doc(w, h, f'<g filter="url(#shadow)"><path d="{body}" fill="{colour}"/></g>'
                           f'<path d="{body}" fill="url(#shade)"/>'
                           f'<path d="{body}" fill="url(#hl)"/><path d="{body}" fill="none" {k.stroke()}/>'
                           f'<rect x="6" y="10" width="{w - 12}" height="24" rx="10" fill="{k.WHITE}" {k.stroke(4)}/>'
                           f'<rect x="{w / 2 - 12}" y="4" width="24" height="10" rx="4" fill="{k.WHITE}" {k.stroke(3)}/>'
                           f'<rect x="20" y="48" width="{w - 40}" height="{h - 76}" rx="14" fill="{k.WHITE}" {k.stroke(4)}/>'
                           + picture(w / 2, 48 + (h - 76) / 2))
