"""Ten mouths for the pizza face: the full piece laid on the pizza and its panel thumbnail."""

import os

from tools.art import pizza_base as pb
from tools.art import svgkit as k

# The mouth sprite sits at (371.02, 354), the pizza's centre at (373.02, 266.40): in this picture
# the pizza is centred 2 px right of and 87.6 px below the picture's centre; the mouth sits
# in the pizza's lower half and the eyes just above its centre, below any fringe of hair.
W, H = 240, 420
C = (W / 2 + 2.0, H / 2 + 87.6)
MOUTH = (C[0], C[1] + 68)
EYES_Y = C[1] - 30
EYES_DX = 46
THUMB = 104
THUMB_SCALE = 0.5

INSIDE = "#7b1f1f"
PUPIL = "#3e2723"
TONGUE = "#f06292"
LIPS = "#ec407a"


def line(d, ow, width=None):
    return (f'<path d="{d}" fill="none" stroke="{k.OUTLINE}" stroke-width="{width or ow * 2}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def filled(d, fill, ow):
    return f'<path d="{d}" fill="{fill}" {k.stroke(ow)}/>'


def tongue(cx, cy, w, ow):
    return (filled(f"M{cx - w},{cy} Q{cx - w},{cy + w * 1.3} {cx},{cy + w * 1.3} Q{cx + w},{cy + w * 1.3} "
                   f"{cx + w},{cy} Z", TONGUE, ow * 0.8)
            + f'<path d="M{cx},{cy + 2} L{cx},{cy + w * 0.8}" stroke="#c2185b" stroke-width="{ow * 0.6}" '
            'stroke-linecap="round"/>')


# Each mouth is drawn around (0, 0), about 100 px wide.
def smile(ow):
    return line("M-40,-8 Q0,30 40,-8", ow)


def grin(ow):
    """A wide open grin: one smooth band of upper teeth (lines between teeth read as a grimace or braces)
    over a pink tongue."""
    d = "M-48,-10 Q0,-2 48,-10 Q40,40 0,40 Q-40,40 -48,-10 Z"
    return (filled(d, INSIDE, ow)
            + f'<path d="M-45,-8 Q0,-1 45,-8 Q44,4 40,10 Q0,16 -40,10 Q-44,4 -45,-8 Z" fill="{k.WHITE}"/>'
            + f'<path d="M-24,36 Q-20,20 0,20 Q20,20 24,36 Q0,44 -24,36 Z" fill="{TONGUE}"/>'
            + filled(d, "none", ow))


def tongue_out(ow):
    return tongue(8, 6, 17, ow) + line("M-40,-8 Q0,24 40,-8", ow)


def surprised(ow):
    """A small round "ooh": soft and little, so it says surprise and never a scream."""
    o = "M-13,0 A13,15 0 1 0 13,0 A13,15 0 1 0 -13,0 Z"
    return (filled(o, INSIDE, ow) + f'<ellipse cx="0" cy="8" rx="7" ry="4" fill="{TONGUE}"/>' + filled(o, "none", ow)
            + k.highlight_blob(-5, -8, 3, 1.5, 0.5))


def laughing(ow):
    d = "M-50,-14 Q0,-6 50,-14 Q44,52 0,52 Q-44,52 -50,-14 Z"
    return (filled(d, INSIDE, ow)
            + f'<path d="M-44,-10 Q0,-4 44,-10 L41,2 Q0,8 -41,2 Z" fill="{k.WHITE}"/>'
            + f'<path d="M-22,48 Q-20,26 0,26 Q20,26 22,48 Q0,54 -22,48 Z" fill="{TONGUE}"/>'
            + filled(d, "none", ow))


def moustache(ow):
    tache = ("M0,-16 C-10,-30 -34,-30 -44,-18 C-50,-10 -58,-16 -58,-22 C-56,-6 -36,0 -18,-8 C-8,-12 -2,-12 0,-10 "
             "C2,-12 8,-12 18,-8 C36,0 56,-6 58,-22 C58,-16 50,-10 44,-18 C34,-30 10,-30 0,-16 Z")
    return line("M-30,6 Q0,30 30,6", ow) + filled(tache, "#5d4037", ow) + k.highlight_blob(-26, -22, 8, 3, 0.5)


def teeth(ow):
    d = "M-38,-6 Q0,2 38,-6 Q32,34 0,34 Q-32,34 -38,-6 Z"
    return (filled(d, INSIDE, ow) + filled("M-14,-3 L-14,16 Q-7,20 0,16 L0,-2 Z", k.WHITE, ow * 0.7)
            + filled("M0,-2 L0,16 Q7,20 14,16 L14,-3 Z", k.WHITE, ow * 0.7) + filled(d, "none", ow))


def kiss(ow):
    upper = "M-26,0 Q-18,-20 -6,-12 Q0,-8 6,-12 Q18,-20 26,0 Q0,6 -26,0 Z"
    lower = "M-26,0 Q0,6 26,0 Q18,26 0,24 Q-18,26 -26,0 Z"
    heart = "M52,-30 c-4,-10 -18,-8 -16,4 c2,8 16,16 16,16 c0,0 14,-8 16,-16 c2,-12 -12,-14 -16,-4 Z"
    return (filled(upper, LIPS, ow) + filled(lower, LIPS, ow) + k.highlight_blob(-10, 10, 6, 2.5, 0.6)
            + filled(heart, k.PINK, ow * 0.7))


def lopsided(ow):
    """A crooked smile, higher on the right, with a dimple dot beside its end (a tick joined to the
    end of the line made an arrowhead)."""
    return line("M-38,-2 Q6,28 38,-16", ow) + f'<circle cx="51" cy="-26" r="{ow * 0.8}" fill="{k.OUTLINE}"/>'


def happy_open(ow):
    d = "M-34,-8 Q0,0 34,-8 Q32,38 0,40 Q-32,38 -34,-8 Z"
    return (filled(d, INSIDE, ow) + f'<path d="M-18,34 Q-16,18 0,18 Q16,18 18,34 Q0,42 -18,34 Z" fill="{TONGUE}"/>'
            + filled(d, "none", ow))


# Eyes, each drawn around (0, 0): the white with its pupil looking a little down, or a closed happy arc.
def open_eye(ow):
    rx, ry, pupil = 19, 23, 11
    return (f'<ellipse cx="0" cy="0" rx="{rx}" ry="{ry}" fill="{k.WHITE}" {k.stroke(ow)}/>'
            f'<circle cx="2" cy="5" r="{pupil}" fill="{PUPIL}"/>'
            f'<circle cx="-2" cy="0" r="{pupil * 0.38:.1f}" fill="{k.WHITE}"/>')


def closed_eye(ow):
    return line("M-18,6 Q0,-16 18,6", ow, ow * 1.6)


# mouth, left eye, right eye (numbered 1 to 10 in this order)
MOUTHS = [
    (smile, open_eye, open_eye),
    (grin, open_eye, open_eye),
    (tongue_out, closed_eye, open_eye),
    (surprised, open_eye, open_eye),
    (laughing, closed_eye, closed_eye),
    (moustache, open_eye, open_eye),
    (teeth, open_eye, open_eye),
    (kiss, open_eye, closed_eye),
    (lopsided, open_eye, open_eye),
    (happy_open, open_eye, open_eye),
]

# A cream rim around the eyes and mouth keeps them readable over a pizza full of toppings.
HALO = ('<filter id="halo" x="-30%" y="-30%" width="160%" height="160%">'
        '<feMorphology in="SourceAlpha" operator="dilate" radius="5" result="grown"/>'
        f'<feFlood flood-color="{k.CREAM}"/><feComposite in2="grown" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def face(expression, ow):
    mouth, left_eye, right_eye = expression
    cheeks = "".join(f'<circle cx="{C[0] + dx}" cy="{C[1] + 40}" r="15" fill="{k.PINK}" fill-opacity="0.75"/>'
                     for dx in (-76, 76))
    eyes = "".join(f'<g transform="translate({C[0] + dx} {EYES_Y})">{eye(ow)}</g>'
                   for dx, eye in ((-EYES_DX, left_eye), (EYES_DX, right_eye)))
    return (cheeks + '<g filter="url(#halo)">' + eyes
            + f'<g transform="translate({MOUTH[0]} {MOUTH[1]}) scale(1.15)">{mouth(ow)}</g></g>')


def piece_svg(expression):
    return k.svg_doc(W, H, face(expression, k.OUTLINE_WIDTH), (HALO,))


def thumb_svg(expression):
    s = THUMB_SCALE
    middle = (EYES_Y - 28 + MOUTH[1] + 46) / 2  # from the eyes' tops to the lowest mouth
    view = (f'<g clip-path="url(#card)"><g transform="translate({THUMB / 2 - MOUTH[0] * s:.2f} '
            f'{THUMB / 2 - middle * s:.2f}) scale({s})">'
            + pb.dough(C[0], C[1], 140, outline=9) + pb.sauce(C[0], C[1], 140) + face(expression, 7) + "</g></g>")
    return k.svg_doc(THUMB, THUMB, pb.card(THUMB) + view, (pb.card_clip(THUMB), HALO))


def main():
    out = k.out_dir()
    for number, expression in enumerate(MOUTHS, start=1):
        k.render(piece_svg(expression), os.path.join(out, "Mouth_Use_0%d.png" % number), W, H)
        k.render(thumb_svg(expression), os.path.join(out, "Panel_Mouth_0%d.png" % number), THUMB, THUMB)


if __name__ == "__main__":
    main()
