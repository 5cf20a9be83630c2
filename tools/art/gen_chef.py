"""The little chef of the assembly station: one small figure in the splash girl's style (her hat, skin,
cheeks and hair), drawn in the poses it answers with (love, fine, a funny "ooh", two of each), its idle
pose, and the two poses and the dough it tosses while the ad loading bar fills."""

from tools.art import svgkit as k
from tools.front.gen_front import CHEEK, HAIR, SKIN, chef_hat

W, H = 180, 250
CX, HY, R = 90, 116, 46
SHOULDER_Y = 172
JACKET = k.WHITE
SCARF = k.TOMATO
LINE = k.outline_for(W)


def arm(side, hand):
    """A sleeve from the shoulder on `side` (-1 left, 1 right) to the hand at `hand`, bending outwards."""
    sx, sy = CX + side * 36, SHOULDER_Y
    hx, hy = hand
    bend_x, bend_y = (sx + hx) / 2 + side * 18, (sy + hy) / 2 + 6
    path = f"M{sx},{sy} Q{bend_x:.1f},{bend_y:.1f} {hx},{hy}"
    return (f'<path d="{path}" fill="none" stroke="{k.OUTLINE}" stroke-width="24" stroke-linecap="round"/>'
            f'<path d="{path}" fill="none" stroke="{JACKET}" stroke-width="15" stroke-linecap="round"/>')


def hand(at, thumb_up=False):
    x, y = at
    body = f'<circle cx="{x}" cy="{y}" r="12" fill="{SKIN}" {k.stroke(3.5)}/>'
    if thumb_up:
        body += f'<rect x="{x - 4}" y="{y - 24}" width="9" height="16" rx="4.5" fill="{SKIN}" {k.stroke(3)}/>'
    return body


def eyes(kind):
    """Open eyes, happy shut arcs, or a wink (left eye shut); "wide" eyes look up with raised brows."""
    body = ""
    for side in (-1, 1):
        ex, ey = CX + side * 16, HY - 2
        shut = kind == "happy" or (kind == "wink" and side < 0)
        if shut:
            body += f'<path d="M{ex - 10},{ey + 3} Q{ex},{ey - 9} {ex + 10},{ey + 3}" fill="none" {k.stroke(4)}/>'
            continue
        ry = 14 if kind == "wide" else 12
        pupil_y = ey - 2 if kind == "wide" else ey + 2
        body += (f'<ellipse cx="{ex}" cy="{ey}" rx="10" ry="{ry}" fill="{k.WHITE}" {k.stroke(3.5)}/>'
                 f'<circle cx="{ex + 1}" cy="{pupil_y}" r="6.5" fill="{k.OUTLINE}"/>'
                 f'<circle cx="{ex - 1.5}" cy="{pupil_y - 2.5}" r="2.5" fill="{k.WHITE}"/>')
        if kind == "wide":
            body += f'<path d="M{ex - 9},{ey - 22} Q{ex},{ey - 28} {ex + 9},{ey - 22}" fill="none" {k.stroke(3.5)}/>'
    return body


def mouth(kind):
    my = HY + 27
    if kind == "smile":
        return f'<path d="M{CX - 13},{my - 2} Q{CX},{my + 10} {CX + 13},{my - 2}" fill="none" {k.stroke(4)}/>'
    if kind == "grin":
        return (f'<path d="M{CX - 16},{my - 3} Q{CX},{my + 18} {CX + 16},{my - 3} Z" fill="#c62828" {k.stroke(3.5)}/>'
                f'<path d="M{CX - 7},{my + 7} Q{CX},{my + 3} {CX + 7},{my + 7}" fill="{k.PINK}"/>')
    if kind == "oh":
        return f'<ellipse cx="{CX}" cy="{my + 2}" rx="8" ry="10" fill="#c62828" {k.stroke(3.5)}/>'
    # A kiss: small pursed lips.
    return (f'<circle cx="{CX + 2}" cy="{my}" r="5.5" fill="{k.PINK}" {k.stroke(3)}/>'
            f'<path d="M{CX - 2},{my} L{CX + 6},{my}" {k.stroke(2.5)}/>')


def head(eye_kind, mouth_kind):
    cheeks = "".join(f'<circle cx="{CX + side * 29}" cy="{HY + 14}" r="7" fill="{CHEEK}" fill-opacity="0.8"/>'
                     for side in (-1, 1))
    curls = "".join(f'<circle cx="{CX + side * 42}" cy="{HY - 18}" r="13" fill="{HAIR}" {k.stroke(3.5)}/>'
                    for side in (-1, 1))
    moustache = (f'<path d="M{CX},{HY + 11} q-12,-6 -22,2 q9,6 22,0 q13,6 22,0 q-10,-8 -22,-2 Z" '
                 f'fill="{HAIR}" {k.stroke(2.5)}/>')
    return (curls + k.shaded(f'<circle cx="{CX}" cy="{HY}" r="{R}"/>', SKIN, width=LINE, highlight=False)
            + eyes(eye_kind) + cheeks + mouth(mouth_kind) + (moustache if mouth_kind in ("smile", "grin") else "")
            + chef_hat(CX, HY - 38, 0.52))


def body():
    legs = "".join(f'<rect x="{x}" y="222" width="20" height="20" rx="6" fill="#5d4037" {k.stroke(3.5)}/>'
                   f'<ellipse cx="{x + 10}" cy="243" rx="16" ry="7" fill="{k.OUTLINE}"/>' for x in (CX - 28, CX + 8))
    jacket = (k.shaded(f'<path d="M{CX - 40},{SHOULDER_Y - 8} Q{CX},{SHOULDER_Y - 16} {CX + 40},{SHOULDER_Y - 8} '
                       f'Q{CX + 58},200 {CX + 50},228 Q{CX},238 {CX - 50},228 Q{CX - 58},200 {CX - 40},{SHOULDER_Y - 8} Z"/>',
                       JACKET, width=LINE, highlight=False)
              + "".join(f'<circle cx="{CX + 10}" cy="{y}" r="3.5" fill="{k.OUTLINE}"/>' for y in (192, 210)))
    scarf = f'<path d="M{CX - 20},{SHOULDER_Y - 12} L{CX},{SHOULDER_Y + 10} L{CX + 20},{SHOULDER_Y - 12} Z" fill="{SCARF}" {k.stroke(3)}/>'
    return legs + jacket + scarf


def heart(x, y, s):
    return (f'<path d="M{x},{y + 8 * s} C{x - 14 * s},{y - 2 * s} {x - 8 * s},{y - 14 * s} {x},{y - 6 * s} '
            f'C{x + 8 * s},{y - 14 * s} {x + 14 * s},{y - 2 * s} {x},{y + 8 * s} Z" fill="{k.TOMATO}" {k.stroke(2.5)}/>')


def sparkle(x, y, s):
    points = " ".join(f"{x + dx * s:.1f},{y + dy * s:.1f}" for dx, dy in
                      ((0, -10), (3, -3), (10, 0), (3, 3), (0, 10), (-3, 3), (-10, 0), (-3, -3)))
    return f'<polygon points="{points}" fill="{k.CHEESE}" {k.stroke(2)}/>'


def wonder_lines():
    """Three little strokes beside the head: something funny just happened."""
    return "".join(f'<path d="M{x1},{y1} L{x2},{y2}" {k.stroke(3.5)}/>' for x1, y1, x2, y2 in
                   ((18, 62, 8, 54), (14, 80, 3, 80), (162, 62, 172, 54), (166, 80, 177, 80)))


# Each pose: the eyes, the mouth, the two hands (left, right; "thumb" raises the right thumb) and extras.
POSES = {
    "idle": ("open", "smile", (CX - 56, 214), (CX + 56, 214), False, ""),
    "love_1": ("happy", "grin", (CX - 36, HY + 26), (CX + 36, HY + 26), False,
               heart(150, 40, 1.0) + heart(30, 52, 0.8)),
    "love_2": ("wink", "kiss", (CX - 56, 214), (CX + 14, HY + 30), False, heart(140, 56, 0.9) + sparkle(32, 58, 1.0)),
    "fine_1": ("open", "smile", (CX - 56, 214), (CX + 60, 160), True, ""),
    "fine_2": ("happy", "grin", (CX - 66, 150), (CX + 66, 150), False, sparkle(160, 40, 0.9)),
    "ooh_1": ("wide", "oh", (CX - 70, 118), (CX + 70, 118), False, wonder_lines()),
    "ooh_2": ("wide", "oh", (CX - 38, HY + 24), (CX + 38, HY + 24), False, sparkle(28, 40, 0.9) + sparkle(152, 40, 0.9)),
    "toss_1": ("open", "grin", (CX - 52, 96), (CX + 52, 96), False, ""),
    "toss_2": ("open", "smile", (CX - 40, 178), (CX + 40, 178), False, ""),
}


def chef(pose):
    eye_kind, mouth_kind, left, right, thumb, extra = POSES[pose]
    figure = (f'<g filter="url(#shadow)">{body()}</g>' + head(eye_kind, mouth_kind)
              + arm(-1, left) + arm(1, right) + hand(left) + hand(right, thumb_up=thumb))
    return k.svg_doc(W, H, figure + extra)


def dough():
    """The disc of dough the chef tosses, seen a little from below."""
    w, h = 90, 44
    return k.svg_doc(w, h, k.shaded(f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 5}" ry="{h / 2 - 6}"/>', k.DOUGH,
                                    width=4)
                     + f'<ellipse cx="{w / 2}" cy="{h / 2 - 2}" rx="{w / 2 - 16}" ry="{h / 2 - 13}" fill="{k.CREAM}" '
                       'fill-opacity="0.7"/>')


IMAGES = [(f"chef_{pose}.png", W, H, lambda pose=pose: chef(pose)) for pose in POSES] + [
    ("chef_dough.png", 90, 44, dough)]


if __name__ == "__main__":
    k.render_all(IMAGES)
