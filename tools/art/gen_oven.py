"""The oven: its body with the open baking chamber, the closed door, the door hanging open and
the red button. Every part is placed in design points, so the pieces line up on the canvas."""

import os

from tools.art import svgkit as k

BODY_COLOUR = k.SKY
BODY_DARK = "#0288d1"
CHAMBER = "#4e2a1a"
GLOW = k.ORANGE

# name: (design centre, pixel size)
PARTS = {
    "Oven.png": ((402.97, 535.96), (560, 660)),
    "Oven_Close.png": ((404.97, 513.00), (400, 564)),
    "Oven_Open.png": ((391.99, 286.37), (360, 110)),
    "Red_Button.png": ((640.58, 409.17), (72, 72)),
}
CHAMBER_BOX = (215, 360, 595, 780)  # left, bottom, right, top in design points
BUTTON_AT = PARTS["Red_Button.png"][0]
# The red button's socket, a little wider than the button, stays clear of the closed door's right edge.
SOCKET_RADIUS = 35


class Frame:
    """Converts design points (y up) into one part's picture pixels (y down)."""

    def __init__(self, name):
        (self.cx, self.cy), (self.w, self.h) = PARTS[name]

    def x(self, x):
        return x - self.cx + self.w / 2

    def y(self, y):
        return self.cy - y + self.h / 2

    def rect(self, left, bottom, right, top, rx, **attrs):
        extra = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in attrs.items())
        return (f'<rect x="{self.x(left):.1f}" y="{self.y(top):.1f}" width="{right - left}" '
                f'height="{top - bottom}" rx="{rx}" {extra}/>')


def rounded(f, left, bottom, right, top, r):
    """Path data of a rounded rectangle given in design points, for cut-outs."""
    x0, y0, x1, y1 = f.x(left), f.y(top), f.x(right), f.y(bottom)
    return (f"M{x0 + r:.1f},{y0:.1f} H{x1 - r:.1f} A{r},{r} 0 0 1 {x1:.1f},{y0 + r:.1f} V{y1 - r:.1f} "
            f"A{r},{r} 0 0 1 {x1 - r:.1f},{y1:.1f} H{x0 + r:.1f} A{r},{r} 0 0 1 {x0:.1f},{y1 - r:.1f} "
            f"V{y0 + r:.1f} A{r},{r} 0 0 1 {x0 + r:.1f},{y0:.1f} Z")


def knob(x, y, r, colour=k.WHITE):
    return (k.shaded(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}"/>', colour, 4)
            + f'<path d="M{x:.1f},{y:.1f} L{x:.1f},{y - r + 4:.1f}" {k.stroke(4)}/>')


def oven_svg():
    f = Frame("Oven.png")
    body = f'<g filter="url(#shadow)">{f.rect(133, 226, 679, 846, 40, fill=BODY_COLOUR)}</g>'
    body += f.rect(133, 226, 679, 846, 40, fill="url(#shade)")
    body += f.rect(133, 226, 679, 846, 40, fill="url(#hl)")
    body += f.rect(150, 796, 662, 834, 16, fill=BODY_DARK, stroke=k.OUTLINE, stroke_width=4)
    for x in (190, 250, 310):
        body += knob(f.x(x), f.y(815), 13)
    body += (f'<rect x="{f.x(470):.1f}" y="{f.y(829):.1f}" width="140" height="28" rx="10" fill="{k.CREAM}" '
             f'{k.stroke(4)}/>'
             f'<circle cx="{f.x(540):.1f}" cy="{f.y(815):.1f}" r="6" fill="{k.TOMATO}"/>')
    for x in (170, 636):
        body += f.rect(x - 24, 206, x + 24, 232, 10, fill=k.OUTLINE)
    body += f.rect(133, 226, 679, 846, 40, fill="none", stroke=k.OUTLINE, stroke_width=6)
    left, bottom, right, top = CHAMBER_BOX
    # Everything inside the baking chamber is clipped to it and its outline drawn last, so no brick or
    # element crosses the line.
    inside = f.rect(left + 6, bottom + 6, right - 6, top - 6, 24, fill="url(#glow)")
    for row, y in enumerate(range(560, 780, 44)):
        shift = 30 if row % 2 else 0
        for x in range(left + 10 + shift, right - 40, 70):
            inside += f.rect(x, y, x + 60, y + 34, 6, fill="#6d3b24", fill_opacity="0.8")
    inside += (f'<path d="M{f.x(left + 12):.1f},{f.y(450):.1f} L{f.x(right - 12):.1f},{f.y(450):.1f}" '
               f'stroke="{k.STEEL}" stroke-width="7" stroke-linecap="round"/>')
    inside += (f'<path d="M{f.x(left + 30):.1f},{f.y(392):.1f} q30,-14 60,0 t60,0 t60,0 t60,0 t60,0" '
               f'fill="none" stroke="#ffab40" stroke-width="6" stroke-linecap="round"/>')
    body += f.rect(left, bottom, right, top, 28, fill=CHAMBER)
    body += f'<g clip-path="url(#chamber)">{inside}</g>'
    body += f.rect(left, bottom, right, top, 28, fill="none", stroke=k.OUTLINE, stroke_width=5)
    body += (f'<path d="M{f.x(215):.1f},{f.y(350):.1f} L{f.x(595):.1f},{f.y(350):.1f}" stroke="{BODY_DARK}" '
             'stroke-width="10" stroke-linecap="round"/>')
    bx, by = f.x(BUTTON_AT[0]), f.y(BUTTON_AT[1])
    body += (f'<circle cx="{bx:.1f}" cy="{by:.1f}" r="{SOCKET_RADIUS}" fill="{BODY_DARK}" {k.stroke(5)}/>'
             + knob(bx, f.y(600), 20) + knob(bx, f.y(690), 20)
             + f'<circle cx="{bx:.1f}" cy="{f.y(520):.1f}" r="7" fill="#ffee58" {k.stroke(3)}/>')
    glow = (f'<radialGradient id="glow" cx="0.5" cy="0.95" r="0.8"><stop offset="0" stop-color="{GLOW}" '
            'stop-opacity="0.9"/><stop offset="1" stop-color="#ff7043" stop-opacity="0"/></radialGradient>')
    chamber = f'<clipPath id="chamber">{f.rect(left, bottom, right, top, 28)}</clipPath>'
    return k.svg_doc(f.w, f.h, body, (glow, chamber))


def closed_door_svg():
    f = Frame("Oven_Close.png")
    edge = (214, 234, 596, 792)
    window = (245, 365, 565, 700)
    # The window is a hole with tinted glass, so the pizza and the flames show through it.
    frame = (f'<path fill-rule="evenodd" d="{rounded(f, *edge, 30)} {rounded(f, *window, 26)}" fill="{k.CREAM}"/>')
    door = frame + f.rect(*window, 26, fill="#5d4037", fill_opacity="0.3", stroke=k.OUTLINE, stroke_width=5)
    door += (f'<path d="M{f.x(275):.1f},{f.y(640):.1f} L{f.x(335):.1f},{f.y(690):.1f} M{f.x(275):.1f},'
             f'{f.y(590):.1f} L{f.x(390):.1f},{f.y(690):.1f}" stroke="#ffffff" stroke-opacity="0.55" '
             'stroke-width="10" stroke-linecap="round"/>')
    door += f.rect(255, 735, 555, 765, 15, fill=k.STEEL, stroke=k.OUTLINE, stroke_width=5)
    door += k.highlight_blob(f.x(290), f.y(748), 26, 5, 0.8, angle=0)
    for paint in ("url(#shade)", "url(#hl)"):
        door += frame.replace(f'fill="{k.CREAM}"', f'fill="{paint}"')
    door += f.rect(*edge, 30, fill="none", stroke=k.OUTLINE, stroke_width=6)
    return k.svg_doc(f.w, f.h, door)


def open_door_svg():
    """The door folded down towards the player: its inner face, wider at the near edge."""
    f = Frame("Oven_Open.png")
    top, bottom = f.y(338), f.y(250)
    shape = (f'<path d="M{f.x(225):.1f},{top:.1f} L{f.x(559):.1f},{top:.1f} L{f.x(569):.1f},{bottom:.1f} '
             f'Q{f.x(569):.1f},{bottom + 10:.1f} {f.x(555):.1f},{bottom + 10:.1f} L{f.x(229):.1f},{bottom + 10:.1f} '
             f'Q{f.x(215):.1f},{bottom + 10:.1f} {f.x(215):.1f},{bottom:.1f} Z"/>')
    door = k.shaded(shape, k.CREAM, 6)
    door += (f'<path d="M{f.x(262):.1f},{top + 14:.1f} L{f.x(522):.1f},{top + 14:.1f} L{f.x(530):.1f},'
             f'{bottom - 10:.1f} L{f.x(254):.1f},{bottom - 10:.1f} Z" fill="#3e2723" fill-opacity="0.55" '
             f'{k.stroke(4)}/>')
    door += (f'<rect x="{f.x(300):.1f}" y="{bottom + 4:.1f}" width="184" height="14" rx="7" fill="{k.STEEL}" '
             f'{k.stroke(4)}/>')
    return k.svg_doc(f.w, f.h, door)


def red_button_svg():
    """A push button: a steel bezel, a dark ring round the hole, and the red domed cap with its shine."""
    w, _ = PARTS["Red_Button.png"][1]
    c = w / 2
    line = k.outline_for(w)
    return k.svg_doc(w, w, k.shaded(f'<circle cx="{c}" cy="{c}" r="{c - 3}"/>', k.STEEL, line)
                     + f'<circle cx="{c}" cy="{c}" r="{c - 10}" fill="{k.DARK_STEEL}" {k.stroke(line * 0.7)}/>'
                     + k.shaded(f'<circle cx="{c}" cy="{c - 2}" r="{c - 15}"/>', k.TOMATO, line * 0.8)
                     + f'<path d="M{c - 13},{c + 6} A{c - 19},{c - 19} 0 0 0 {c + 13},{c + 6}" fill="none" '
                       'stroke="#b71c1c" stroke-width="3" stroke-linecap="round"/>'
                     + k.highlight_blob(c - 6, c - 10, 8, 4, 0.9))


DRAWINGS = {
    "Oven.png": oven_svg,
    "Oven_Close.png": closed_door_svg,
    "Oven_Open.png": open_door_svg,
    "Red_Button.png": red_button_svg,
}


def main():
    out = k.out_dir()
    for name, draw in DRAWINGS.items():
        w, h = PARTS[name][1]
        k.render(draw(), os.path.join(out, name), w, h)


if __name__ == "__main__":
    main()
