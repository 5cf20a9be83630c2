"""The two children who come to the table at the finale: each a sheet of same-size poses (idle,
looking at the pizza, and the reactions), drawn from the waist up as they stand behind the table,
their shirts ending on the table's rail and their hands resting on it."""

from tools.art import svgkit as k

W, H = 200, 250
CX = 100
HEAD_Y, HEAD_R = 92, 56
# The shirt's lower edge, which sits on the rail's top line; the resting hands lie over the rail.
WAIST = 246
TABLE_HANDS = ((62, 234), (138, 234))
SHOULDERS = ((56, 168), (144, 168))
CHEEK = "#f48fb1"
MOUTH_RED = "#c62828"
TONGUE = "#ef9a9a"
HEART = "#e53935"

# The two children: skin, hair, shirt and hair style.
KIDS = {
    "Boy": {"skin": "#d9a066", "hair": "#3e2723", "shirt": k.SKY, "trim": k.WHITE, "style": "curls"},
    "Girl": {"skin": "#ffd7b5", "hair": "#e0702a", "shirt": k.PURPLE, "trim": k.CHEESE, "style": "puffs"},
}


def limb(points, colour, width=18):
    """An arm as a thick rounded stroke with the warm outline around it."""
    d = "M" + " ".join(f"{x},{y}" for x, y in points[:1]) + " Q" + " ".join(f"{x},{y}" for x, y in points[1:])
    return (f'<path d="{d}" fill="none" stroke="{k.OUTLINE}" stroke-width="{width + 9}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>')


def hand(x, y, skin, r=14):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{skin}" {k.stroke(4)}/>'


def thumb_up(x, y, skin):
    return (f'<rect x="{x - 13}" y="{y - 10}" width="26" height="24" rx="9" fill="{skin}" {k.stroke(4)}/>'
            f'<rect x="{x - 6}" y="{y - 30}" width="12" height="24" rx="6" fill="{skin}" {k.stroke(4)}/>')


# Where each arm goes: (shoulder, bend, hand) for the left and the right arm, and what the hand does.
ARMS = {
    "table": [(SHOULDERS[0], (44, 206), TABLE_HANDS[0]), (SHOULDERS[1], (156, 206), TABLE_HANDS[1])],
    "cheeks": [(SHOULDERS[0], (24, 160), (50, 118)), (SHOULDERS[1], (176, 160), (150, 118))],
    "up": [(SHOULDERS[0], (20, 150), (24, 84)), (SHOULDERS[1], (180, 150), (176, 84))],
    "mouth": [(SHOULDERS[0], (60, 190), (96, 130)), (SHOULDERS[1], (156, 206), TABLE_HANDS[1])],
    "chin": [(SHOULDERS[0], (44, 206), TABLE_HANDS[0]), (SHOULDERS[1], (150, 190), (120, 146))],
    "head": [(SHOULDERS[0], (44, 206), TABLE_HANDS[0]), (SHOULDERS[1], (196, 110), (150, 40))],
    "thumb": [(SHOULDERS[0], (44, 206), TABLE_HANDS[0]), (SHOULDERS[1], (186, 170), (172, 126))],
    "clasp": [(SHOULDERS[0], (50, 200), (92, 156)), (SHOULDERS[1], (150, 200), (108, 156))],
}


def arms(kind, kid):
    body = ""
    for index, (shoulder, bend, at) in enumerate(ARMS[kind]):
        body += limb([shoulder, bend, at], kid["skin"])
        body += f'<circle cx="{shoulder[0]}" cy="{shoulder[1]}" r="15" fill="{kid["shirt"]}" {k.stroke(4)}/>'
        body += thumb_up(*at, kid["skin"]) if kind == "thumb" and index == 1 else hand(*at, kid["skin"])
    return body


def torso(kid):
    shape = (f'<path d="M34,{WAIST} L34,196 Q34,156 76,150 L124,150 Q166,156 166,196 L166,{WAIST} Z"/>')
    collar = (f'<path d="M80,151 Q100,172 120,151" fill="none" stroke="{kid["trim"]}" stroke-width="8" '
              'stroke-linecap="round"/>')
    star = (f'<path d="M100,190 l7,14 15,2 -11,10 3,15 -14,-8 -14,8 3,-15 -11,-10 15,-2 Z" fill="{kid["trim"]}" '
            f'{k.stroke(3)}/>')
    neck = f'<rect x="{CX - 13}" y="{HEAD_Y + HEAD_R - 14}" width="26" height="26" fill="{kid["skin"]}" {k.stroke(4)}/>'
    return neck + k.shaded(shape, kid["shirt"], highlight=False) + collar + star


def hair_back(kid):
    if kid["style"] == "puffs":
        return "".join(f'<circle cx="{CX + s * 60}" cy="{HEAD_Y - 38}" r="30" fill="{kid["hair"]}" {k.stroke()}/>'
                       f'<circle cx="{CX + s * 46}" cy="{HEAD_Y - 20}" r="9" fill="{k.CHEESE}" {k.stroke(3)}/>'
                       for s in (-1, 1))
    return ""


def hair_front(kid):
    colour = kid["hair"]
    if kid["style"] == "curls":
        curls = [(-46, -22, 16), (-34, -42, 18), (-12, -54, 19), (12, -56, 19), (34, -44, 18), (48, -24, 16)]
        circles = [f'<circle cx="{CX + dx}" cy="{HEAD_Y + dy}" r="{r}" fill="{colour}"' for dx, dy, r in curls]
        return ("".join(c + f' {k.stroke()}/>' for c in circles) + "".join(c + "/>" for c in circles)
                + f'<path d="M{CX - 50},{HEAD_Y - 14} Q{CX},{HEAD_Y - 46} {CX + 50},{HEAD_Y - 14} '
                  f'Q{CX},{HEAD_Y - 64} {CX - 50},{HEAD_Y - 14} Z" fill="{colour}"/>')
    return (f'<path d="M{CX - 56},{HEAD_Y - 2} Q{CX - 60},{HEAD_Y - 62} {CX},{HEAD_Y - 62} Q{CX + 60},{HEAD_Y - 62} '
            f'{CX + 56},{HEAD_Y - 2} Q{CX + 30},{HEAD_Y - 38} {CX},{HEAD_Y - 32} Q{CX - 30},{HEAD_Y - 38} '
            f'{CX - 56},{HEAD_Y - 2} Z" fill="{colour}" {k.stroke()}/>')


EYE_GAP = 21
EYE_Y = HEAD_Y - 2


def eye(ex, kind):
    cy = EYE_Y
    if kind in ("open", "down", "up"):
        dx, dy = {"open": (1, 2), "down": (0, 6), "up": (4, -5)}[kind]
        return (f'<ellipse cx="{ex}" cy="{cy}" rx="12" ry="15" fill="{k.WHITE}" {k.stroke(4)}/>'
                f'<circle cx="{ex + dx}" cy="{cy + dy}" r="8" fill="{k.OUTLINE}"/>'
                f'<circle cx="{ex + dx - 3}" cy="{cy + dy - 3}" r="3" fill="{k.WHITE}"/>')
    if kind == "wide":
        return (f'<ellipse cx="{ex}" cy="{cy - 2}" rx="14" ry="18" fill="{k.WHITE}" {k.stroke(4)}/>'
                f'<circle cx="{ex}" cy="{cy}" r="6" fill="{k.OUTLINE}"/>'
                f'<circle cx="{ex - 2}" cy="{cy - 2}" r="2" fill="{k.WHITE}"/>')
    if kind == "happy":
        return f'<path d="M{ex - 11},{cy + 4} Q{ex},{cy - 10} {ex + 11},{cy + 4}" fill="none" {k.stroke(5)}/>'
    if kind == "squeeze":
        side = 1 if ex < CX else -1
        return (f'<path d="M{ex - side * 10},{cy - 8} L{ex + side * 9},{cy} L{ex - side * 10},{cy + 8}" '
                f'fill="none" {k.stroke(5)}/>')
    # Hearts, for the rare surprise.
    return (f'<path d="M{ex},{cy + 12} C{ex - 24},{cy - 2} {ex - 10},{cy - 18} {ex},{cy - 6} '
            f'C{ex + 10},{cy - 18} {ex + 24},{cy - 2} {ex},{cy + 12} Z" fill="{HEART}" {k.stroke(3)}/>'
            f'<circle cx="{ex - 6}" cy="{cy - 6}" r="2.5" fill="{k.WHITE}"/>')


def brows(kind, colour):
    if kind == "none":
        return ""
    lift = {"up": (-22, -22), "one": (-16, -24), "flat": (-16, -16)}[kind]
    body = ""
    for ex, dy in zip((CX - EYE_GAP, CX + EYE_GAP), lift):
        y = EYE_Y + dy
        body += f'<path d="M{ex - 10},{y + 2} Q{ex},{y - 4} {ex + 10},{y + 2}" fill="none" stroke="{colour}" ' \
                'stroke-width="5" stroke-linecap="round"/>'
    return body


MOUTH_Y = HEAD_Y + 24


def mouth(kind):
    y = MOUTH_Y
    line = k.stroke(4)
    if kind == "smile":
        return f'<path d="M{CX - 14},{y - 2} Q{CX},{y + 12} {CX + 14},{y - 2}" fill="none" {line}/>'
    if kind == "lick":
        return (f'<ellipse cx="{CX + 12}" cy="{y + 6}" rx="8" ry="9" fill="{TONGUE}" {line}/>'
                f'<path d="M{CX - 16},{y - 2} Q{CX},{y + 10} {CX + 16},{y - 2}" fill="none" {line}/>')
    if kind in ("grin", "laugh"):
        half, depth = (20, 22) if kind == "laugh" else (16, 15)
        return (f'<path d="M{CX - half},{y - 4} Q{CX},{y - 8} {CX + half},{y - 4} Q{CX + half - 2},{y + depth} '
                f'{CX},{y + depth} Q{CX - half + 2},{y + depth} {CX - half},{y - 4} Z" fill="{MOUTH_RED}" {line}/>'
                f'<ellipse cx="{CX}" cy="{y + depth - 6}" rx="{half * 0.5:.1f}" ry="5" fill="{TONGUE}"/>'
                f'<rect x="{CX - half + 5}" y="{y - 5}" width="{2 * half - 10}" height="5" rx="2" fill="{k.WHITE}"/>')
    if kind == "o":
        return f'<ellipse cx="{CX}" cy="{y + 4}" rx="8" ry="11" fill="{MOUTH_RED}" {line}/>'
    # A puzzled "hmm": a small sideways wave.
    return f'<path d="M{CX - 14},{y + 4} q7,-6 14,0 q7,6 14,-2" fill="none" {line}/>'


def extras(kind):
    """Little signs a child reads without words: a question mark, an exclamation, sparkles, hearts."""
    if kind.startswith("question"):
        # Beside the head, on the side the hand leaves free.
        x = 160 if kind == "question" else 8
        hook = f"M{x},36 q0,-18 16,-18 q16,0 16,15 q0,10 -12,16 l0,8"
        return (f'<path d="{hook}" fill="none" stroke="{k.OUTLINE}" stroke-width="11" stroke-linecap="round"/>'
                f'<path d="{hook}" fill="none" stroke="{k.SKY}" stroke-width="5" stroke-linecap="round"/>'
                f'<circle cx="{x + 20}" cy="72" r="6" fill="{k.SKY}" {k.stroke(3)}/>')
    if kind == "bang":
        return "".join(f'<rect x="{x - 5}" y="8" width="10" height="30" rx="5" fill="{k.CHEESE}" {k.stroke(3)}/>'
                       f'<circle cx="{x}" cy="48" r="5.5" fill="{k.CHEESE}" {k.stroke(3)}/>' for x in (22, 178))
    if kind == "sparkles":
        return "".join(f'<path d="M{x},{y - r} Q{x},{y} {x + r},{y} Q{x},{y} {x},{y + r} Q{x},{y} {x - r},{y} '
                       f'Q{x},{y} {x},{y - r} Z" fill="{k.CHEESE}" {k.stroke(2.5)}/>'
                       for x, y, r in ((24, 40, 13), (178, 52, 11), (170, 18, 7)))
    if kind == "hearts":
        return "".join(f'<path d="M{x},{y + 10} C{x - 18},{y - 1} {x - 8},{y - 14} {x},{y - 5} C{x + 8},{y - 14} '
                       f'{x + 18},{y - 1} {x},{y + 10} Z" fill="{k.PINK}" {k.stroke(3)}/>'
                       for x, y in ((24, 34), (178, 26), (160, 62)))
    return ""


def kid_picture(kid, pose):
    eyes_kind, brow_kind, mouth_kind, arms_kind, extra, blush = pose
    cheek_r = 13 if blush else 9
    face = (k.shaded(f'<circle cx="{CX}" cy="{HEAD_Y}" r="{HEAD_R}"/>', kid["skin"], highlight=False)
            + "".join(f'<circle cx="{CX + s * (HEAD_R - 2)}" cy="{HEAD_Y + 4}" r="10" fill="{kid["skin"]}" '
                      f'{k.stroke(4)}/>' for s in (-1, 1))
            + f'<circle cx="{CX}" cy="{HEAD_Y}" r="{HEAD_R - 3}" fill="{kid["skin"]}"/>'
            + "".join(eye(ex, eyes_kind) for ex in (CX - EYE_GAP, CX + EYE_GAP))
            + brows(brow_kind, kid["hair"])
            + "".join(f'<circle cx="{CX + s * 34}" cy="{HEAD_Y + 16}" r="{cheek_r}" fill="{CHEEK}" '
                      f'fill-opacity="0.8"/>' for s in (-1, 1))
            + mouth(mouth_kind))
    body = (hair_back(kid) + torso(kid) + face + hair_front(kid) + arms(arms_kind, kid) + extras(extra))
    return k.svg_doc(W, H, body)


# Each pose: eyes, brows, mouth, arms, a sign beside the head, rosy cheeks. The names are the
# pictures' (Kid_Boy_Delight_1.png); the finale's reaction table names them in the same words.
POSES = {
    "Idle": ("open", "none", "smile", "table", "", False),
    "Look": ("down", "flat", "o", "table", "", False),
    "Delight_1": ("happy", "none", "lick", "table", "sparkles", False),
    "Delight_2": ("happy", "none", "grin", "cheeks", "sparkles", True),
    "Laugh_1": ("squeeze", "none", "laugh", "table", "", True),
    "Laugh_2": ("happy", "none", "grin", "mouth", "", True),
    "Surprise_1": ("wide", "up", "o", "up", "bang", False),
    "Surprise_2": ("wide", "up", "o", "cheeks", "bang", False),
    "Puzzled_1": ("up", "one", "hmm", "chin", "question", False),
    "Puzzled_2": ("up", "one", "hmm", "head", "question_left", False),
    "Happy": ("open", "none", "grin", "thumb", "sparkles", False),
    "Rare": ("hearts", "none", "grin", "clasp", "hearts", True),
}

IMAGES = [(f"Kid_{name}_{pose}.png", W, H, lambda kid=kid, look=look: kid_picture(kid, look))
          for name, kid in KIDS.items() for pose, look in POSES.items()]


if __name__ == "__main__":
    k.render_all(IMAGES)
