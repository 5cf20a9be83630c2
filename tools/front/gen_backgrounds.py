"""Full-canvas backgrounds: splash, main menu, the play kitchen and the ad screen's veil."""

import math
import os

from tools.art import svgkit as k

W, H = 768, 1024


def sunburst(cx, cy, rays, inner, outer, opacity):
    """Soft alternating rays around a centre, for the cheerful front screens."""
    step = 2 * math.pi / rays
    body = ""
    for i in range(0, rays, 2):
        a0, a1 = i * step, (i + 1) * step
        pts = f"{cx},{cy} {cx + 1400 * math.cos(a0):.1f},{cy + 1400 * math.sin(a0):.1f} " \
              f"{cx + 1400 * math.cos(a1):.1f},{cy + 1400 * math.sin(a1):.1f}"
        body += f'<polygon points="{pts}" fill="{outer}" fill-opacity="{opacity}"/>'
    return (f'<rect width="{W}" height="{H}" fill="{inner}"/>' + body)


def floating_food(items):
    """Small faint food doodles scattered at fixed spots (x, y, kind, size)."""
    body = ""
    for x, y, kind, r in items:
        if kind == "tomato":
            body += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{k.TOMATO}"/>'
                     f'<path d="M{x - r * 0.4},{y - r * 0.85} L{x},{y - r * 0.55} L{x + r * 0.4},{y - r * 0.85}" '
                     f'fill="none" stroke="{k.BASIL}" stroke-width="{r * 0.25:.1f}" stroke-linecap="round"/>')
        elif kind == "basil":
            body += (f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.55:.1f}" fill="{k.BASIL}" '
                     f'transform="rotate(-30 {x} {y})"/>')
        else:
            body += (f'<polygon points="{x - r},{y + r * 0.7:.1f} {x + r},{y + r * 0.7:.1f} {x},{y - r}" '
                     f'fill="{k.CHEESE}" stroke-linejoin="round" stroke="{k.CHEESE}" stroke-width="{r * 0.3:.1f}"/>')
    return f'<g opacity="0.35">{body}</g>'


SPLASH_FOOD = [(80, 90, "tomato", 26), (690, 80, "basil", 26), (700, 330, "cheese", 24), (60, 420, "cheese", 22),
               (720, 620, "tomato", 24), (620, 980, "basil", 24), (330, 960, "tomato", 20)]
MENU_FOOD = [(90, 60, "cheese", 24), (680, 110, "tomato", 28), (40, 280, "basil", 24), (730, 300, "basil", 22),
             (380, 60, "tomato", 20)]


def splash():
    return k.svg_doc(W, H, sunburst(384, 300, 24, "#ffe082", k.CHEESE, 0.55)
                     + f'<rect y="820" width="{W}" height="204" fill="{k.CRUST}"/>'
                     + f'<rect y="820" width="{W}" height="14" fill="#ffffff" fill-opacity="0.25"/>'
                     + floating_food(SPLASH_FOOD))


def checked_cloth(top):
    """A red and white checked tablecloth from y = top to the bottom edge."""
    cell = 48
    body = f'<rect y="{top}" width="{W}" height="{H - top}" fill="{k.WHITE}"/>'
    for row in range((H - top) // cell + 1):
        for col in range(W // cell + 1):
            if (row + col) % 2 == 0:
                body += f'<rect x="{col * cell}" y="{top + row * cell}" width="{cell}" height="{cell}" ' \
                        f'fill="{k.TOMATO}" fill-opacity="0.75"/>'
    return body + f'<rect y="{top}" width="{W}" height="10" fill="{k.OUTLINE}" fill-opacity="0.25"/>'


def menu():
    return k.svg_doc(W, H, sunburst(384, 420, 20, "#b3e5fc", "#e1f5fe", 0.8)
                     + checked_cloth(800) + floating_food(MENU_FOOD))


def wall_tiles(bottom):
    tile = 64
    body = f'<rect width="{W}" height="{bottom}" fill="{k.WALL}"/>'
    for y in range(0, bottom, tile):
        body += f'<line x1="0" y1="{y}" x2="{W}" y2="{y}" stroke="#ead2a8" stroke-width="3"/>'
    for x in range(0, W + 1, tile):
        body += f'<line x1="{x}" y1="0" x2="{x}" y2="{bottom}" stroke="#ead2a8" stroke-width="3"/>'
    return body


def window(cx, top, w, h):
    """A sunny window with a sill and tied-back curtains, high on the wall."""
    x = cx - w / 2
    curtains = "".join(f'<path d="M{x + side * w - side * 6},{top - 10} Q{x + side * w + (1 - 2 * side) * 46},{top + h * 0.45} '
                       f'{x + side * w + (1 - 2 * side) * 14},{top + h + 6} L{x + side * w - (1 - 2 * side) * 18},{top + h + 6} '
                       f'L{x + side * w - (1 - 2 * side) * 18},{top - 10} Z" fill="{k.PINK}" {k.stroke(4)}/>'
                       for side in (0, 1))
    return (f'<clipPath id="pane"><rect x="{x}" y="{top}" width="{w}" height="{h}" rx="14"/></clipPath>'
            f'<g clip-path="url(#pane)"><rect x="{x}" y="{top}" width="{w}" height="{h}" fill="#b3e5fc"/>'
            f'<ellipse cx="{x + w * 0.3}" cy="{top + h * 0.7}" rx="{w * 0.32}" ry="{h * 0.22}" fill="#aed581"/>'
            f'<ellipse cx="{x + w * 0.75}" cy="{top + h * 0.78}" rx="{w * 0.35}" ry="{h * 0.2}" fill="#9ccc65"/>'
            f'<circle cx="{x + w * 0.75}" cy="{top + h * 0.28}" r="{h * 0.12}" fill="{k.CHEESE}"/></g>'
            f'<rect x="{x}" y="{top}" width="{w}" height="{h}" rx="14" fill="none" {k.stroke(5)}/>'
            f'<path d="M{cx},{top} L{cx},{top + h} M{x},{top + h / 2} L{x + w},{top + h / 2}" {k.stroke(6)}/>'
            f'<rect x="{x - 14}" y="{top + h - 4}" width="{w + 28}" height="16" rx="6" fill="{k.WHITE}" {k.stroke(4)}/>'
            f'<rect x="{x - 40}" y="{top - 22}" width="{w + 80}" height="12" rx="6" fill="{k.WOOD}" {k.stroke(4)}/>'
            + curtains)


def kitchen():
    """Calm tiled wall with a window over a wooden table top that holds the tools."""
    table = 520
    planks = "".join(f'<line x1="0" y1="{y}" x2="{W}" y2="{y}" stroke="#8a5630" stroke-width="3" '
                     'stroke-opacity="0.45"/>' for y in range(table + 110, H, 110))
    grain = "".join(f'<path d="M{x},{y} q40,-8 80,0" fill="none" stroke="#8a5630" stroke-width="3" '
                    'stroke-opacity="0.3" stroke-linecap="round"/>'
                    for x, y in [(90, 600), (520, 680), (260, 790), (610, 900), (120, 960), (400, 580)])
    return k.svg_doc(W, H, wall_tiles(table) + window(384, 90, 260, 200)
                     + f'<rect y="{table}" width="{W}" height="{H - table}" fill="{k.WOOD}"/>'
                     + f'<rect y="{table}" width="{W}" height="{H - table}" fill="url(#tabletop)"/>'
                     + planks + grain
                     + f'<rect y="{table - 6}" width="{W}" height="18" rx="6" fill="{k.CRUST}" {k.stroke(4)}/>',
                     extra_defs=['<linearGradient id="tabletop" x1="0" y1="0" x2="0" y2="1">'
                                 '<stop offset="0" stop-color="#ffffff" stop-opacity="0.18"/>'
                                 '<stop offset="1" stop-color="#4a2c1d" stop-opacity="0.2"/></linearGradient>'])


def veil():
    """A soft evening-blue cover with a few faint stars: calm and friendly, and still dark enough
    for the white loading text to stand out."""
    stars = "".join(f'<path d="M{x},{y - r} L{x + r * 0.3:.1f},{y - r * 0.3:.1f} L{x + r},{y} L{x + r * 0.3:.1f},'
                    f'{y + r * 0.3:.1f} L{x},{y + r} L{x - r * 0.3:.1f},{y + r * 0.3:.1f} L{x - r},{y} '
                    f'L{x - r * 0.3:.1f},{y - r * 0.3:.1f} Z" fill="#fff9c4" fill-opacity="0.45"/>'
                    for x, y, r in ((90, 120, 14), (640, 180, 10), (170, 840, 10), (610, 900, 16), (700, 520, 8),
                                    (60, 560, 9), (380, 80, 8), (420, 960, 9)))
    return k.svg_doc(W, H, f'<rect width="{W}" height="{H}" fill="url(#veil)"/>' + stars,
                     extra_defs=['<radialGradient id="veil" cx="0.5" cy="0.45" r="0.75">'
                                 '<stop offset="0" stop-color="#5c6bc0" stop-opacity="0.6"/>'
                                 '<stop offset="1" stop-color="#3949ab" stop-opacity="0.78"/></radialGradient>'])


BACKGROUNDS = [
    ("GW_LOADDING_SCREEN_BG.png", splash),
    ("Main_Screen_Bg.png", menu),
    ("play_screen_Bg.png", kitchen),
    ("trans-bg.png", veil),
]


def main():
    out = k.out_dir()
    for name, draw in BACKGROUNDS:
        k.render(draw(), os.path.join(out, name), W, H)


if __name__ == "__main__":
    main()
