#!/usr/bin/python3
"""Draws the home-screen icons of the web app from the game's own pictures: a smiling pizza (rolled
dough, sauce, toppings, a face) on the game's warm yellow. Usage: make_icons.py ASSETS_DIR OUT_DIR"""
import pathlib
import sys

from PIL import Image, ImageDraw

BACKGROUND = (255, 214, 102, 255)
RIM = (242, 155, 34, 255)
# Toppings as (image, centre x, centre y) on a 1000-unit pizza, clear of the face.
TOPPINGS = [
    ("Tomato_Use.png", 500, 190),
    ("Mushrooms_Use.png", 280, 270),
    ("Green_Peepers_Use.png", 720, 270),
    ("Tomato_Use.png", 190, 500),
    ("Tomato_Use.png", 810, 500),
    ("Yellow_Peppers_Use.png", 280, 740),
    ("Red_Onion_Use.png", 720, 740),
]
# Sizes of the square icons, and for each the share of it the pizza fills. A maskable icon keeps its
# picture inside the central circle that every launcher's mask leaves visible (80 % of the side).
ICONS = [
    ("icon-192.png", 192, 0.86, True),
    ("icon-512.png", 512, 0.86, True),
    ("icon-maskable-512.png", 512, 0.70, False),
    ("apple-touch-icon.png", 180, 0.80, False),
]


def pizza(assets, side):
    """The smiling pizza, drawn on a transparent square of `side` pixels."""
    unit = side / 1000
    canvas = Image.new("RGBA", (side, side), (0, 0, 0, 0))

    def place(name, cx, cy, width):
        picture = Image.open(assets / name).convert("RGBA")
        picture = picture.crop(picture.getbbox())
        height = round(picture.height * width / picture.width)
        picture = picture.resize((round(width), height), Image.LANCZOS)
        canvas.alpha_composite(picture, (round(cx * unit - picture.width / 2), round(cy * unit - height / 2)))

    place("Pizza_Dough.png", 500, 500, 1000 * unit)
    place("Sauce_05.png", 500, 505, 860 * unit)
    for name, cx, cy in TOPPINGS:
        place(name, cx, cy, 150 * unit)
    place("Mouth_Use_01.png", 500, 530, 480 * unit)
    return canvas


def icon(assets, side, fill, rounded):
    image = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    if rounded:
        radius = side // 5
        draw.rounded_rectangle((0, 0, side - 1, side - 1), radius, fill=RIM)
        inset = max(2, side // 40)
        draw.rounded_rectangle((inset, inset, side - 1 - inset, side - 1 - inset), radius - inset, fill=BACKGROUND)
    else:
        draw.rectangle((0, 0, side, side), fill=BACKGROUND)
    inner = round(side * fill)
    offset = (side - inner) // 2
    image.alpha_composite(pizza(assets, inner), (offset, offset))
    return image


def main():
    assets, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for name, side, fill, rounded in ICONS:
        # A palette of 256 colours loses nothing visible on this flat art and a good part of the bytes.
        icon(assets, side, fill, rounded).quantize(256, method=Image.FASTOCTREE).save(out / name, optimize=True)


if __name__ == "__main__":
    main()
