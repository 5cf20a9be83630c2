"""Checks the one outline rule over the SVG of every picture the generators draw, without rendering
them: every picture (but the few listed below, which have no object to outline) has the brown outline
of svgkit, and no filled shape is edged in a colour of its own (a liquid rimmed in darker blue, a
cheese rimmed in dark yellow). Strokes thinner than DETAIL px on the canvas are inner detail lines
and may take any colour; white strokes are highlights.
Run from the repository's root: python3 -m tools.art.check_outlines
"""

import math
import os
import re
import runpy
import sys
import tempfile
import xml.etree.ElementTree as ET

from tools import build_assets
from tools.art import svgkit

SVG_NS = "{http://www.w3.org/2000/svg}"
DETAIL = 3.0

# Pictures with no object to outline: whole-canvas backgrounds, the flash, the flour dusting under the
# dough, the fine salt falling from its box and the glowing particle textures.
NO_OUTLINE = {
    "GW_LOADDING_SCREEN_BG.png", "Main_Screen_Bg.png", "play_screen_Bg.png", "trans-bg.png", "Flash_White.png",
    "Powder.png", "Salt_Drop.png", "particle_big_star.png", "particle_dot.png", "particle_flame.png",
    "particle_slow_star.png", "particle_star.png", "particle_twinkle.png",
}
HIGHLIGHTS = {"#fff", "#ffffff"}
# What is not drawn: definitions, and the shapes that only clip or filter.
NOT_DRAWN = {"defs", "clipPath", "filter", "linearGradient", "radialGradient", "mask"}


def svg_generators():
    """The generators that draw with the kit (the sounds and the font have no pictures)."""
    def draws(script):
        with open(script, encoding="utf-8") as source:
            return "svgkit" in source.read()
    return [script for script in build_assets.generators() if draws(script)]


def collect(script):
    """Runs one generator with the kit's render() catching the SVG instead of rasterising it."""
    module = build_assets.module_of(script)
    drawn = {}
    real_render, real_argv = svgkit.render, sys.argv
    svgkit.render = lambda svg, path, w, h: drawn.__setitem__(os.path.basename(path), svg)
    try:
        with tempfile.TemporaryDirectory(prefix="pk-outlines-") as out:
            sys.argv = [script, out]
            runpy.run_module(module, run_name="__main__", alter_sys=False)
    finally:
        svgkit.render, sys.argv = real_render, real_argv
    return drawn


def transform_scale(transform):
    """How much a transform list scales lengths (the square root of its determinant)."""
    scale = 1.0
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", transform or ""):
        values = [float(v) for v in re.split(r"[\s,]+", args.strip()) if v]
        if name == "scale":
            scale *= math.sqrt(abs(values[0] * (values[1] if len(values) > 1 else values[0])))
        elif name == "matrix":
            scale *= math.sqrt(abs(values[0] * values[3] - values[1] * values[2]))
    return scale


def style_of(element, inherited):
    """The painting attributes that matter here, inherited from the groups around an element."""
    style = dict(inherited)
    for key in ("fill", "stroke", "stroke-width", "stroke-opacity", "opacity"):
        if key in element.attrib:
            style[key] = element.attrib[key].strip()
    return style


def filled(tag, style):
    """Whether a shape is painted inside: lines never are, and an open stroke is drawn with fill="none"
    or no fill given (the groups here never set one for a bare line)."""
    fill = style.get("fill", "none").lower()
    return tag != "line" and fill not in ("none", "") and not fill.startswith("url(")


def problems_in(name, svg):
    """The outline rule's faults in one picture, as lines of text."""
    faults = []
    outlined = False
    root = ET.fromstring(svg)

    def visit(element, inherited, scale):
        nonlocal outlined
        tag = element.tag.replace(SVG_NS, "")
        if tag in NOT_DRAWN:
            return
        style = style_of(element, inherited)
        scale *= transform_scale(element.attrib.get("transform"))
        stroke = style.get("stroke", "none").lower()
        width = float(style.get("stroke-width", "1")) * scale
        if tag not in ("g", "svg") and stroke not in ("none", "") and float(style.get("stroke-opacity", "1")) > 0:
            if stroke == svgkit.OUTLINE.lower():
                outlined = True
            elif width >= DETAIL and stroke not in HIGHLIGHTS and filled(tag, style):
                faults.append(f"{name}: a filled <{tag}> is edged in {stroke} ({width:.1f} px), not the brown outline")
        for child in element:
            visit(child, {k: v for k, v in style.items() if k != "opacity"}, scale)

    if name in NO_OUTLINE:
        return []
    visit(root, {}, 1.0)
    if not outlined:
        faults.append(f"{name}: nothing in it has the brown outline")
    return faults


def main():
    faults = []
    pictures = 0
    for script in svg_generators():
        for name, svg in sorted(collect(script).items()):
            pictures += 1
            faults += problems_in(name, svg)
    for line in faults:
        print(f"error: {line}", file=sys.stderr)
    if faults:
        print(f"{len(faults)} outline fault(s)", file=sys.stderr)
        return 1
    print(f"outlines: the {pictures} pictures follow the one outline rule")
    return 0


if __name__ == "__main__":
    sys.exit(main())
