"""Drawing pieces shared by the assembly station's generators: the pizza base, wavy blobs,
round cards and small geometry helpers."""

import math
import random

from tools.art import svgkit as k

RAW_RIM = "#e6c284"
SAUCE_DARK = "#c62828"
BAKED_RIM = "#d9a05b"


def wavy_path(cx, cy, r, amplitude, lobes, phase=0.0, squash=1.0, steps=96):
    """A closed blob whose radius waves around r; squash flattens it vertically."""
    points = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        rr = r + amplitude * math.sin(lobes * a + phase)
        points.append(f"{cx + rr * math.cos(a):.2f},{cy + squash * rr * math.sin(a):.2f}")
    return "M" + " L".join(points) + " Z"


def polar(centre, angle, r):
    """The point at angle degrees (0 to the right, -90 straight up) and distance r from centre."""
    a = math.radians(angle)
    return (centre[0] + r * math.cos(a), centre[1] + r * math.sin(a))


def path_of(points):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


def scatter(seed, count, radius, min_gap):
    """Deterministic points in a disc of the given radius, at least min_gap apart."""
    rng = random.Random(seed)
    points = []
    tries = 0
    while len(points) < count and tries < count * 200:
        tries += 1
        r = radius * math.sqrt(rng.random())
        a = rng.random() * 2 * math.pi
        p = (r * math.cos(a), r * math.sin(a))
        if all((p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2 >= min_gap * min_gap for q in points):
            points.append(p)
    return points


def dough(cx, cy, r, rim=RAW_RIM, centre=k.DOUGH, outline=k.OUTLINE_WIDTH):
    """A pizza base: a puffy rim and a flat centre, with a soft shade and highlight."""
    inner = r - 17
    return (f'<g filter="url(#shadow)">'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r}" fill="{rim}"/></g>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r}" fill="url(#shade)"/>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{inner}" fill="{centre}" stroke="#d7b06f" stroke-width="2.5"/>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r}" fill="url(#hl)"/>'
            f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r}" fill="none" {k.stroke(outline)}/>'
            + k.highlight_blob(cx - r * 0.5, cy - r * 0.62, r * 0.22, r * 0.07, 0.5))


def sauce(cx, cy, r):
    """Tomato sauce spread inside the rim, wavy at its edge, with soft darker patches and herbs."""
    body = (f'<path d="{wavy_path(cx, cy, r - 24, 3.5, 9)}" fill="{k.TOMATO}" '
            f'stroke="{SAUCE_DARK}" stroke-width="2.5" stroke-linejoin="round"/>')
    for i, (x, y) in enumerate(scatter(7, 7, r - 60, 45)):
        body += (f'<ellipse cx="{cx + x:.1f}" cy="{cy + y:.1f}" rx="16" ry="10" fill="{SAUCE_DARK}" '
                 f'fill-opacity="0.35" transform="rotate({i * 37} {cx + x:.1f} {cy + y:.1f})"/>')
    for i, (x, y) in enumerate(scatter(13, 16, r - 40, 25)):
        body += (f'<ellipse cx="{cx + x:.1f}" cy="{cy + y:.1f}" rx="3.5" ry="1.8" fill="{k.BASIL}" '
                 f'transform="rotate({i * 53} {cx + x:.1f} {cy + y:.1f})"/>')
    body += k.highlight_blob(cx - r * 0.35, cy - r * 0.42, r * 0.25, r * 0.08, 0.35)
    return body


def card_clip(size, cid="card", inset=6):
    """A clip path of the card's inner area, so a thumbnail stays on its card."""
    s = size - 2 * inset
    return (f'<clipPath id="{cid}"><rect x="{inset + 3}" y="{inset + 3}" width="{s - 6}" height="{s - 6}" '
            f'rx="{s * 0.2:.1f}"/></clipPath>')


def card(size, fill=k.CREAM, inset=6):
    """A rounded square tile that holds a thumbnail on the panel."""
    s = size - 2 * inset
    return (f'<g filter="url(#shadow)"><rect x="{inset}" y="{inset}" width="{s}" height="{s}" '
            f'rx="{s * 0.22:.1f}" fill="{fill}"/></g>'
            f'<rect x="{inset}" y="{inset}" width="{s}" height="{s}" rx="{s * 0.22:.1f}" fill="url(#shade)"/>'
            f'<rect x="{inset}" y="{inset}" width="{s}" height="{s}" rx="{s * 0.22:.1f}" fill="none" '
            f'{k.stroke(4)}/>')


def disc_button(size, colour, icon):
    """A round candy button with an icon on it, like the shared buttons."""
    c = size / 2
    r = size / 2 - 8
    return (f'<g filter="url(#shadow)"><circle cx="{c}" cy="{c}" r="{r}" fill="{colour}"/></g>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#shade)"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 9}" fill="none" stroke="#ffffff" stroke-opacity="0.35" '
            'stroke-width="4"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#hl)"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" {k.stroke()}/>'
            + icon + k.highlight_blob(c - r * 0.45, c - r * 0.55, r * 0.24, r * 0.11, 0.7))
