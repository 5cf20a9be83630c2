"""Shared drawing kit for the game's SVG art: palette, outline, shading helpers, rendering."""

import os
import subprocess
import sys
import tempfile

# Palette of the art direction; extend sparingly.
TOMATO = "#e53935"
CHEESE = "#ffd54f"
DOUGH = "#f3d9a4"
CRUST = "#c98b45"
BASIL = "#43a047"
SKY = "#4fc3f7"
WATER = "#64b5f6"
CREAM = "#fff8e1"
WOOD = "#a1683a"
PINK = "#f48fb1"
PURPLE = "#9575cd"
WHITE = "#ffffff"
OUTLINE = "#4a2c1d"

# Extensions used where the base palette has no fitting colour.
ORANGE = "#fb8c00"
STEEL = "#b0bec5"
DARK_STEEL = "#78909c"
TILE = "#e8f4f8"
WALL = "#fdeccd"
BLACK_GRAIN = "#3e2723"

OUTLINE_WIDTH = 5


def outline_for(size, scale=1.0):
    """The one line-weight rule: an object `size` px across on the canvas gets an outline of a twentieth
    of that, never thinner than 2.5 px (it would vanish on a phone) nor thicker than 6 px. For a drawing
    made at `scale` in a group, `size` is in the group's units and so is the width returned."""
    return min(6.0, max(2.5, size * scale / 20)) / scale


def stroke(width=OUTLINE_WIDTH, colour=OUTLINE):
    """Attributes for the warm outline with round joins and caps."""
    return (f'stroke="{colour}" stroke-width="{width}" '
            'stroke-linejoin="round" stroke-linecap="round"')


def shadow_filter(fid="shadow", dy=4, blur=3, opacity=0.2):
    """Soft drop shadow under objects that stand on the table (light from top left)."""
    return (f'<filter id="{fid}" x="-20%" y="-20%" width="140%" height="150%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
            f'<feOffset dx="0" dy="{dy}" result="b"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def highlight_gradient(gid="hl", opacity=0.55):
    """Radial white glow placed towards the top left of a shape."""
    return (f'<radialGradient id="{gid}" cx="0.3" cy="0.25" r="0.55">'
            f'<stop offset="0" stop-color="#ffffff" stop-opacity="{opacity}"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')


def shade_gradient(gid="shade", opacity=0.28):
    """Darkening towards the bottom right, for the one inner shade per object."""
    return (f'<linearGradient id="{gid}" x1="0.2" y1="0.15" x2="0.85" y2="1">'
            '<stop offset="0.45" stop-color="#4a2c1d" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="#4a2c1d" stop-opacity="{opacity}"/></linearGradient>')


def defs(*extra):
    """The standard <defs> block (shadow, highlight, shade) plus any extra definitions."""
    return ("<defs>" + shadow_filter() + highlight_gradient() + shade_gradient()
            + "".join(extra) + "</defs>")


def shaded(shape, fill, width=OUTLINE_WIDTH, highlight=True):
    """Draw one SVG shape (an element without fill/stroke, e.g. '<circle cx=.. />' minus the
    closing) as a filled body, its inner shade, its highlight (unless matt) and its outline."""
    body = shape.rstrip("/>").rstrip()
    return (f'{body} fill="{fill}"/>'
            f'{body} fill="url(#shade)"/>'
            + (f'{body} fill="url(#hl)"/>' if highlight else '')
            + f'{body} fill="none" {stroke(width)}/>')


def highlight_blob(cx, cy, rx, ry, opacity=0.6, angle=-30):
    """A small glossy highlight ellipse (top left of an object)."""
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#ffffff" '
            f'fill-opacity="{opacity}" transform="rotate({angle} {cx} {cy})"/>')


def svg_doc(w, h, body, extra_defs=()):
    """A complete SVG document of w x h pixels with the standard definitions."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">' + defs(*extra_defs) + body + "</svg>")


def fail(message):
    """Stop the generator with a one-line error and a non-zero status."""
    print(f"error: {message}", file=sys.stderr)
    sys.exit(1)


# Dense screens draw the same picture from the same SVG at twice the pixels, in this folder beside it.
DENSE_FOLDER = "@2x"
DENSE_SCALE = 2


def render(svg, path, w, h):
    """Render SVG text to a PNG of exactly w x h pixels, with no metadata, so that
    every run writes the same bytes; and its twin at twice the size in the @2x folder beside it,
    quantised to a palette, which this flat art keeps without visible loss at half the download."""
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as src:
        src.write(svg)
        src_path = src.name
    dense = os.path.join(os.path.dirname(path), DENSE_FOLDER, os.path.basename(path))
    os.makedirs(os.path.dirname(dense), exist_ok=True)
    try:
        _rasterise(src_path, path, w, h)
        _strip_metadata(path)
        _rasterise(src_path, dense, w * DENSE_SCALE, h * DENSE_SCALE)
        _strip_metadata(dense)
        _quantise(dense)
    finally:
        os.unlink(src_path)


def _rasterise(src_path, path, w, h):
    result = subprocess.run(
        ["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png", "-o", path, src_path],
        capture_output=True, text=True, check=False)
    if result.returncode != 0:
        fail(f"rsvg-convert failed for {os.path.basename(path)}: {result.stderr.strip()}")


def _quantise(path):
    """Palette PNG in place; pngquant's result depends only on the pixels, so runs stay byte-equal."""
    result = subprocess.run(["pngquant", "--force", "--strip", "--skip-if-larger", "--output", path, "256", path],
                            capture_output=True, text=True, check=False)
    # 98: the palette version would be larger, and the full-colour one is kept.
    if result.returncode not in (0, 98):
        fail(f"pngquant failed for {os.path.basename(path)}: {result.stderr.strip()}")


def _strip_metadata(path):
    """Re-save through PIL without text or time chunks, so the bytes depend only on pixels."""
    from PIL import Image

    with Image.open(path) as img:
        img.load()
        clean = img.convert("RGBA")
    clean.save(path, format="PNG", optimize=False, compress_level=9)


def out_dir():
    """The output folder given as the generator's only argument."""
    if len(sys.argv) != 2:
        fail(f"usage: {os.path.basename(sys.argv[0])} OUTDIR")
    os.makedirs(sys.argv[1], exist_ok=True)
    return sys.argv[1]


def render_all(images):
    """Renders rows of (file name, width, height, draw) into the output folder, draw() giving the SVG."""
    out = out_dir()
    for name, w, h, draw in images:
        render(draw(), os.path.join(out, name), w, h)
