"""The keepsake pictures: the finale's white flash, the instant-photo frame, the menu's wall button
and the friendly empty wall. No words: a frame, a camera and a dashed pizza say it all."""

from tools.art import svgkit as k
from tools.buttons import gen_buttons

FRAME_W, FRAME_H = 380, 420
# The photo's window in the frame: 344 x 344 from the top-left corner (18, 18); the wider strip below
# is where an instant photo is held.
WINDOW = 18
WINDOW_SIZE = 344
EMPTY_W, EMPTY_H = 420, 440


def flash():
    """Plain white: the game stretches it over the canvas and fades it."""
    return k.svg_doc(16, 16, f'<rect width="16" height="16" fill="{k.WHITE}"/>')


def frame_shape(x, y, w, h, window, window_size, fill):
    """A cream instant-photo card with its photo window, pale and outlined, so the empty frame is light
    (a dark window made a large brown square before the photo was in)."""
    return (f'<g filter="url(#shadow)">'
            + k.shaded(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14"/>', fill, highlight=False)
            + '</g>'
            + f'<rect x="{x + window}" y="{y + window}" width="{window_size}" height="{window_size}" rx="6" '
              f'fill="#efe4d0" {k.stroke(3)}/>'
            + f'<rect x="{x + window}" y="{y + window}" width="{window_size}" height="{window_size}" rx="6" '
              'fill="url(#shade)"/>')


def photo_frame():
    body = frame_shape(3, 3, FRAME_W - 6, FRAME_H - 10, WINDOW - 3, WINDOW_SIZE, k.CREAM)
    return k.svg_doc(FRAME_W, FRAME_H, body)


def little_photo(cx, cy, angle, colour):
    """One small framed pizza on the wall, hung at a slant."""
    return (f'<g transform="rotate({angle} {cx} {cy})">'
            f'<rect x="{cx - 17}" y="{cy - 19}" width="34" height="40" rx="4" fill="{k.CREAM}" {k.stroke(4)}/>'
            f'<rect x="{cx - 12}" y="{cy - 14}" width="24" height="24" rx="2" fill="{colour}"/>'
            f'<circle cx="{cx}" cy="{cy - 2}" r="9" fill="{k.CRUST}"/>'
            f'<circle cx="{cx}" cy="{cy - 2}" r="6.5" fill="{k.TOMATO}"/>'
            f'<circle cx="{cx - 2}" cy="{cy - 4}" r="1.8" fill="{k.CHEESE}"/>'
            f'<circle cx="{cx + 3}" cy="{cy}" r="1.6" fill="{k.BASIL}"/></g>')


def wall_icon(cx, cy):
    return (little_photo(cx - 19, cy - 12, -8, k.SKY) + little_photo(cx + 19, cy - 8, 7, k.PINK)
            + little_photo(cx, cy + 17, -3, k.CHEESE))


def wall_button():
    return gen_buttons.disc_svg(k.ORANGE, wall_icon)


def camera(cx, cy):
    """A round, smiling camera with a big lens."""
    return (k.shaded(f'<rect x="{cx - 52}" y="{cy - 34}" width="104" height="72" rx="18"/>', k.SKY)
            + f'<rect x="{cx - 40}" y="{cy - 48}" width="30" height="18" rx="6" fill="{k.TOMATO}" {k.stroke(4)}/>'
            + f'<circle cx="{cx}" cy="{cy + 2}" r="25" fill="{k.WHITE}" {k.stroke(5)}/>'
            + f'<circle cx="{cx}" cy="{cy + 2}" r="15" fill="{k.PURPLE}" {k.stroke(4)}/>'
            + k.highlight_blob(cx - 6, cy - 4, 5, 3, 0.9)
            + f'<path d="M{cx - 10} {cy + 31} Q{cx} {cy + 37} {cx + 10} {cy + 31}" fill="none" {k.stroke(4)}/>')


def empty_wall():
    """An empty photo card waiting for a pizza (a dashed pizza inside) and the camera that takes it."""
    x, y = 20, 10
    body = frame_shape(x, y, FRAME_W - 40, FRAME_H - 50, 18, FRAME_W - 76, k.CREAM)
    cx, cy = x + 18 + (FRAME_W - 76) / 2, y + 18 + (FRAME_W - 76) / 2
    inner = (f'<rect x="{x + 18}" y="{y + 18}" width="{FRAME_W - 76}" height="{FRAME_W - 76}" rx="6" '
             f'fill="{k.WALL}"/>'
             f'<circle cx="{cx}" cy="{cy}" r="105" fill="none" stroke="{k.CRUST}" stroke-width="10" '
             'stroke-dasharray="22 16" stroke-linecap="round"/>'
             f'<circle cx="{cx}" cy="{cy}" r="70" fill="none" stroke="{k.TOMATO}" stroke-opacity="0.55" '
             'stroke-width="8" stroke-dasharray="14 14" stroke-linecap="round"/>')
    return k.svg_doc(EMPTY_W, EMPTY_H, body + inner + camera(EMPTY_W - 75, EMPTY_H - 75))


IMAGES = [
    ("Flash_White.png", 16, 16, flash),
    ("Photo_Frame.png", FRAME_W, FRAME_H, photo_frame),
    ("Wall_Button.png", gen_buttons.DISC, gen_buttons.DISC, wall_button),
    ("Empty_Wall.png", EMPTY_W, EMPTY_H, empty_wall),
]

if __name__ == "__main__":
    k.render_all(IMAGES)
