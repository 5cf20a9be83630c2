"""Front screens: progress bars, the two title boards, the splash girl and the menu chef."""


from tools.art import svgkit as k

SKIN = "#ffd7b5"
CHEEK = "#f48fb1"
HAIR = "#8d5524"


# --- progress bars -------------------------------------------------------------------------

def bar_frame(w, h, track):
    r = (h - 12) / 2
    return k.svg_doc(w, h, f'<g filter="url(#shadow)"><rect x="6" y="4" width="{w - 12}" height="{h - 12}" rx="{r}" '
                           f'fill="{track}" {k.stroke(6)}/></g>'
                           f'<rect x="16" y="13" width="{w - 32}" height="{h - 30}" rx="{r - 10}" fill="{k.OUTLINE}" '
                           'fill-opacity="0.18"/>')


def bar_fill(w, h, colour, stripe):
    """The filling, inset so that it sits inside the frame's groove; diagonal stripes show motion."""
    x, y, fw, fh = 16, 13, w - 32, h - 30
    stripes = "".join(f'<polygon points="{sx},{y + fh} {sx + 14},{y + fh} {sx + 14 + fh},{y} {sx + fh},{y}" '
                      f'fill="{stripe}" fill-opacity="0.55"/>' for sx in range(x - fh, x + fw, 34))
    return k.svg_doc(w, h, f'<clipPath id="groove"><rect x="{x}" y="{y}" width="{fw}" height="{fh}" rx="{fh / 2}"/></clipPath>'
                           f'<g clip-path="url(#groove)"><rect x="{x}" y="{y}" width="{fw}" height="{fh}" fill="{colour}"/>'
                           f'{stripes}<rect x="{x}" y="{y}" width="{fw}" height="{fh * 0.4}" fill="#ffffff" '
                           'fill-opacity="0.35"/></g>'
                           f'<rect x="{x}" y="{y}" width="{fw}" height="{fh}" rx="{fh / 2}" fill="none" '
                           f'{k.stroke(4)}/>')


# --- title boards --------------------------------------------------------------------------

def lettering(x, y, text, size, fill):
    return (f'<text x="{x}" y="{y}" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" '
            f'font-size="{size}" fill="{fill}" stroke="{k.OUTLINE}" stroke-width="{size * 0.16:.1f}" '
            f'stroke-linejoin="round" paint-order="stroke">{text}</text>')


def pizza(cx, cy, r):
    """A whole pizza seen from above: crust, sauce, cheese, pepperoni and basil."""
    spots = [(-0.4, -0.3), (0.35, -0.4), (0.1, 0.1), (-0.35, 0.35), (0.4, 0.3)]
    leaves = [(-0.05, -0.5), (0.5, -0.02), (-0.55, 0.02)]
    body = (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{k.CRUST}" {k.stroke()}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.84:.1f}" fill="{k.TOMATO}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.76:.1f}" fill="{k.CHEESE}"/>')
    body += "".join(f'<circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" r="{r * 0.15:.1f}" fill="#c62828" '
                    f'{k.stroke(3)}/>' for dx, dy in spots)
    body += "".join(f'<ellipse cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" rx="{r * 0.13:.1f}" ry="{r * 0.07:.1f}" '
                    f'fill="{k.BASIL}" transform="rotate(-30 {cx + dx * r:.1f} {cy + dy * r:.1f})"/>'
                    for dx, dy in leaves)
    return body + f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#hl)"/>'


def sign_board(w, h):
    """The splash title: a wooden sign hung from two ropes, a pizza beside the name."""
    body = (f'<path d="M{w * 0.25},{h * 0.2} L{w * 0.32},4 M{w * 0.75},{h * 0.2} L{w * 0.68},4" {k.stroke(6)}/>'
            f'<g filter="url(#shadow)"><rect x="10" y="{h * 0.18}" width="{w - 20}" height="{h * 0.76}" rx="40" '
            f'fill="{k.WOOD}" {k.stroke(6)}/></g>'
            f'<rect x="10" y="{h * 0.18}" width="{w - 20}" height="{h * 0.76}" rx="40" fill="url(#shade)"/>'
            f'<rect x="28" y="{h * 0.18 + 18}" width="{w - 56}" height="{h * 0.76 - 36}" rx="28" fill="{k.CREAM}" '
            f'{k.stroke(4)}/>'
            + pizza(w * 0.17, h * 0.56, 62)
            + lettering(w * 0.6, h * 0.55, "PIZZA", 92, k.TOMATO)
            + lettering(w * 0.6, h * 0.82, "KITCHEN", 50, k.CHEESE))
    return k.svg_doc(w, h, body)


def badge(w, h):
    """The menu title: a big pizza with a ribbon carrying the name."""
    cx, cy = w / 2, h * 0.42
    ribbon = (f'<path d="M20,{h * 0.66} L{w - 20},{h * 0.66} L{w - 44},{h * 0.78} L{w - 20},{h * 0.9} L20,{h * 0.9} '
              f'L44,{h * 0.78} Z" fill="{k.TOMATO}" {k.stroke(5)}/>'
              f'<rect x="20" y="{h * 0.66}" width="{w - 40}" height="{h * 0.24}" fill="url(#hl)"/>')
    return k.svg_doc(w, h, f'<g filter="url(#shadow)">{pizza(cx, cy, h * 0.38)}</g>' + ribbon
                     + lettering(cx, h * 0.84, "PIZZA KITCHEN", 44, k.WHITE))


# --- characters ----------------------------------------------------------------------------

def chef_hat(cx, band_bottom, s):
    """A puffy white chef's hat: the puffs are outlined first and filled over, so only the
    outer edge of their union shows. Its lines keep the one outline width at any scale."""
    puffs = [(-44, -60, 34), (44, -60, 34), (0, -78, 40)]
    circles = [f'<circle cx="{cx + dx * s:.1f}" cy="{band_bottom + dy * s:.1f}" r="{r * s:.1f}" fill="{k.WHITE}"' for dx, dy, r in puffs]
    return ("".join(c + f' {k.stroke(2 * k.OUTLINE_WIDTH)}/>' for c in circles) + "".join(c + "/>" for c in circles)
            + f'<circle cx="{cx}" cy="{band_bottom - 78 * s:.1f}" r="{40 * s:.1f}" fill="url(#hl)"/>'
            f'<rect x="{cx - 62 * s:.1f}" y="{band_bottom - 40 * s:.1f}" width="{124 * s:.1f}" height="{40 * s:.1f}" '
            f'rx="10" fill="{k.WHITE}"/>'
            f'<rect x="{cx - 62 * s:.1f}" y="{band_bottom - 40 * s:.1f}" width="{124 * s:.1f}" height="{40 * s:.1f}" '
            'rx="10" fill="url(#shade)"/>'
            f'<rect x="{cx - 62 * s:.1f}" y="{band_bottom - 40 * s:.1f}" width="{124 * s:.1f}" height="{40 * s:.1f}" '
            f'rx="10" fill="none" {k.stroke()}/>')


def eyes(cx, cy, gap, open_eyes):
    """Big friendly eyes, or a happy wink (the left eye a smiling arc): the shut frame is held a whole
    second, and two shut eyes looked caught mid-blink; the rest of the face stays identical."""
    body = ""
    for ex in (cx - gap, cx + gap):
        if open_eyes or ex > cx:
            body += (f'<ellipse cx="{ex}" cy="{cy}" rx="15" ry="19" fill="{k.WHITE}" {k.stroke(4)}/>'
                     f'<circle cx="{ex + 2}" cy="{cy + 3}" r="10" fill="{k.OUTLINE}"/>'
                     f'<circle cx="{ex - 2}" cy="{cy - 2}" r="4" fill="{k.WHITE}"/>')
        else:
            body += f'<path d="M{ex - 14},{cy + 6} Q{ex},{cy - 12} {ex + 14},{cy + 6}" fill="none" {k.stroke(5)}/>'
    return body


def face(cx, cy, r, open_eyes=True):
    return (k.shaded(f'<circle cx="{cx}" cy="{cy}" r="{r}"/>', SKIN, highlight=False)
            + eyes(cx, cy, r * 0.34, open_eyes)
            + f'<circle cx="{cx - r * 0.55:.1f}" cy="{cy + r * 0.33:.1f}" r="{r * 0.15:.1f}" fill="{CHEEK}" fill-opacity="0.8"/>'
            f'<circle cx="{cx + r * 0.55:.1f}" cy="{cy + r * 0.33:.1f}" r="{r * 0.15:.1f}" fill="{CHEEK}" fill-opacity="0.8"/>'
            f'<path d="M{cx - r * 0.28:.1f},{cy + r * 0.38:.1f} Q{cx},{cy + r * 0.68:.1f} {cx + r * 0.28:.1f},{cy + r * 0.38:.1f} Z" '
            f'fill="#c62828" {k.stroke(4)}/>')


def girl(open_eyes):
    w, h = 260, 540
    cx = w / 2
    legs = "".join(f'<rect x="{x}" y="430" width="24" height="80" rx="10" fill="{SKIN}" {k.stroke(4)}/>'
                   f'<ellipse cx="{x + 10}" cy="514" rx="24" ry="13" fill="{k.TOMATO}" {k.stroke(4)}/>'
                   for x in (cx - 36, cx + 12))
    dress = (k.shaded(f'<path d="M{cx - 52},300 Q{cx},285 {cx + 52},300 L{cx + 100},450 Q{cx},470 {cx - 100},450 Z"/>',
                      k.PINK, highlight=False)
             + f'<path d="M{cx - 38},330 L{cx + 38},330 L{cx + 58},445 Q{cx},458 {cx - 58},445 Z" fill="{k.WHITE}" {k.stroke(4)}/>'
             f'<rect x="{cx - 20}" y="380" width="40" height="30" rx="8" fill="{k.CREAM}" {k.stroke(3)}/>')
    arms = (f'<path d="M{cx - 48},315 Q{cx - 92},360 {cx - 96},410" fill="none" stroke="{k.OUTLINE}" stroke-width="30" stroke-linecap="round"/>'
            f'<path d="M{cx - 48},315 Q{cx - 92},360 {cx - 96},410" fill="none" stroke="{SKIN}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M{cx + 48},315 Q{cx + 95},290 {cx + 104},240" fill="none" stroke="{k.OUTLINE}" stroke-width="30" stroke-linecap="round"/>'
            f'<path d="M{cx + 48},315 Q{cx + 95},290 {cx + 104},240" fill="none" stroke="{SKIN}" stroke-width="20" stroke-linecap="round"/>'
            f'<circle cx="{cx + 104}" cy="232" r="17" fill="{SKIN}" {k.stroke(4)}/>')
    hy = 200
    pigtails = "".join(f'<circle cx="{cx + s * 92}" cy="{hy + 20}" r="30" fill="{HAIR}" {k.stroke()}/>'
                       f'<path d="M{cx + s * 78},{hy - 18} l{s * 18},-16 l0,34 Z" fill="{k.TOMATO}" {k.stroke(3)}/>'
                       for s in (-1, 1))
    hair = (f'<path d="M{cx - 80},{hy + 5} Q{cx - 84},{hy - 84} {cx},{hy - 88} Q{cx + 84},{hy - 84} {cx + 80},{hy + 5} '
            f'Q{cx + 40},{hy - 40} {cx},{hy - 40} Q{cx - 40},{hy - 40} {cx - 80},{hy + 5} Z" fill="{HAIR}" {k.stroke()}/>')
    hat = chef_hat(cx, hy - 82, 0.78)
    neck = f'<rect x="{cx - 14}" y="{hy + 60}" width="28" height="36" fill="{SKIN}" {k.stroke(4)}/>'
    body = (f'<g filter="url(#shadow)">{legs}{arms}{dress}{neck}{pigtails}</g>'
            + face(cx, hy, 80, open_eyes) + hair + hat)
    return k.svg_doc(w, h, body)


def chef():
    w, h = 300, 500
    cx, hy = w / 2, 185
    legs = "".join(f'<rect x="{x}" y="420" width="34" height="56" rx="10" fill="#5d4037" {k.stroke(4)}/>'
                   f'<ellipse cx="{x + 17}" cy="480" rx="28" ry="14" fill="{k.OUTLINE}"/>'
                   for x in (cx - 48, cx + 14))
    jacket = (k.shaded(f'<path d="M{cx - 70},290 Q{cx},270 {cx + 70},290 Q{cx + 110},360 {cx + 95},430 Q{cx},450 '
                       f'{cx - 95},430 Q{cx - 110},360 {cx - 70},290 Z"/>', k.WHITE, highlight=False)
              + f'<path d="M{cx - 40},276 L{cx},318 L{cx + 40},276 Z" fill="{k.TOMATO}" {k.stroke(4)}/>')
    sleeves = "".join(f'<path d="M{cx + s * 66},300 Q{cx + s * 104},320 {cx + s * 98},366" fill="none" '
                      f'stroke="{k.OUTLINE}" stroke-width="36" stroke-linecap="round"/>'
                      f'<path d="M{cx + s * 66},300 Q{cx + s * 104},320 {cx + s * 98},366" fill="none" '
                      f'stroke="{k.WHITE}" stroke-width="26" stroke-linecap="round"/>' for s in (-1, 1))
    hands = "".join(f'<circle cx="{cx + s * 98}" cy="372" r="20" fill="{SKIN}" {k.stroke(4)}/>' for s in (-1, 1))
    hat = chef_hat(cx, hy - 68, 1.0)
    hair = "".join(f'<circle cx="{cx + s * 80}" cy="{hy - 28}" r="22" fill="{HAIR}" {k.stroke(4)}/>' for s in (-1, 1))
    moustache = (f'<path d="M{cx},{hy + 24} q-22,-12 -44,4 q18,14 44,0 q26,14 44,0 q-22,-16 -44,-4 Z" '
                 f'fill="{HAIR}" {k.stroke(3)}/>')
    body = (f'<g filter="url(#shadow)">{legs}{jacket}{sleeves}</g>{hair}' + face(cx, hy, 88)
            + moustache + hat + f'<g filter="url(#shadow)">{pizza(cx, 372, 82)}</g>' + hands)
    return k.svg_doc(w, h, body)


# name, width, height, drawing
IMAGES = [
    ("Progress_Bar_Back.png", 440, 64, lambda: bar_frame(440, 64, k.CREAM)),
    ("Progress_Bar_UP.png", 440, 64, lambda: bar_fill(440, 64, k.TOMATO, k.CHEESE)),
    ("progress-back1.png", 500, 70, lambda: bar_frame(500, 70, k.CREAM)),
    ("progress-top2.png", 500, 70, lambda: bar_fill(500, 70, k.BASIL, "#a5d6a7")),
    ("GLIM_WAFT_TITTLE.png", 560, 300, lambda: sign_board(560, 300)),
    ("Title (2).png", 400, 300, lambda: badge(400, 300)),
    ("loding_Girl_Open_Eye.png", 260, 540, lambda: girl(True)),
    ("loding_Girl_Close_Eye.png", 260, 540, lambda: girl(False)),
    ("Main_Screen_Character.png", 300, 500, chef),
]


if __name__ == "__main__":
    k.render_all(IMAGES)
