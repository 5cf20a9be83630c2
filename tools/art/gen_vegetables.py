"""The ten vegetables: a piece laid on the pizza, and the panel icon showing a few pieces on a card."""

import os

from tools.art import pizza_base as pb
from tools.art import svgkit as k

PIECE = 52
ICON = 104


# Each piece is drawn around (0, 0), about 40 px across, with outline width w in its own units.
PIECE_SPAN = 40


def pepper_ring(colours, w):
    skin, inner = colours
    outer = pb.wavy_path(0, 0, 18.5, 2.5, 4)
    hole = pb.wavy_path(0, 0, 9.5, 1.5, 4)
    return (f'<path d="{outer} {hole}" fill="{skin}" fill-rule="evenodd"/>'
            f'<path d="{pb.wavy_path(0, 0, 14, 2, 4)}" fill="none" stroke="{inner}" stroke-width="{w * 0.8}"/>'
            f'<path d="{outer} {hole}" fill="none" {k.stroke(w)}/>' + k.highlight_blob(-9, -10, 5, 2.5, 0.7))


def onion_rings(colours, w):
    skin, inner = colours
    r_out, r_in = 19, 9
    band = (f"M{r_out},0 A{r_out},{r_out} 0 1 0 {-r_out},0 A{r_out},{r_out} 0 1 0 {r_out},0 Z "
            f"M{r_in},0 A{r_in},{r_in} 0 1 1 {-r_in},0 A{r_in},{r_in} 0 1 1 {r_in},0 Z")
    return (f'<path d="{band}" fill="{skin}" fill-rule="evenodd"/>'
            f'<circle r="14" fill="none" stroke="{inner}" stroke-width="{w * 0.8}"/>'
            f'<path d="{band}" fill="none" {k.stroke(w)}/>' + k.highlight_blob(-9, -11, 5, 2, 0.8))


def strip(colours, w):
    """A curved strip cut from a pepper: square-cut ends, the pale flesh along its inner edge."""
    skin, inner = colours
    body = "M-19,9 Q-10,-25 20,-12 L16,2 Q-2,-9 -6,13 Z"
    flesh = "M-9,11 Q-3,-6 15,0"
    return (f'<path d="{body}" fill="{skin}"/><path d="{body}" fill="url(#shade)"/>'
            f'<path d="{flesh}" fill="none" stroke="{inner}" stroke-width="{w}" stroke-linecap="round"/>'
            f'<path d="{body}" fill="none" {k.stroke(w)}/>'
            f'<path d="M-12,1 Q-8,-9 0,-12" fill="none" stroke="#ffffff" stroke-opacity="0.75" stroke-width="{w}" '
            'stroke-linecap="round"/>')


def tomato_slice(colours, w):
    skin, inner = colours
    chambers = ""
    for angle in (0, 90, 180, 270):
        chambers += (f'<g transform="rotate({angle + 45})"><ellipse cx="0" cy="-9" rx="6" ry="7" fill="{inner}"/>'
                     '<ellipse cx="-1.5" cy="-10" rx="1.3" ry="2" fill="#fff59d"/>'
                     '<ellipse cx="2" cy="-7" rx="1.3" ry="2" fill="#fff59d"/></g>')
    return (k.shaded('<circle cx="0" cy="0" r="19"/>', skin, w)
            + f'<circle r="15" fill="none" stroke="#ff8a80" stroke-width="{w * 0.7}"/>' + chambers
            + k.highlight_blob(-9, -11, 4, 2, 0.7))


def mushroom_slice(colours, w):
    """A slice down through cap and stem: pale flesh, the brown skin as a band along the cap's top."""
    skin, inner = colours
    shape = "M-19,3 C-19,-17 19,-17 19,3 Q19,7 9,7 L9,17 Q0,21 -9,17 L-9,7 Q-19,7 -19,3 Z"
    cap_skin = "M-19,3 C-19,-17 19,-17 19,3 Q16,-5 0,-6 Q-16,-5 -19,3 Z"
    return (f'<path d="{shape}" fill="{inner}"/><path d="{shape}" fill="url(#shade)"/>'
            f'<path d="{cap_skin}" fill="{skin}"/>'
            f'<path d="M-14,3 Q0,-2 14,3" fill="none" stroke="#c8b49c" stroke-width="{w * 0.7}" '
            'stroke-linecap="round"/>'
            f'<path d="{shape}" fill="none" {k.stroke(w)}/>' + k.highlight_blob(-9, -10, 4, 2, 0.7))


def pineapple_chunk(colours, w):
    """A chunk cut from a pineapple ring, lying on its side: the ring's curved outer edge, a deeper
    gold rim along it and fibres fanning towards the core (an upright wedge with straight ribs read
    as a cupcake case)."""
    skin, inner = colours
    ring, outer, core, half = (30, 0), 46, 14, 27

    def at(r, angle):
        return pb.polar(ring, 180 + angle, r)
    (ox0, oy0), (ox1, oy1) = at(outer, -half), at(outer, half)
    (ix0, iy0), (ix1, iy1) = at(core, -half), at(core, half)
    shape = (f'<path d="M{ox0:.1f},{oy0:.1f} A{outer},{outer} 0 0 1 {ox1:.1f},{oy1:.1f} L{ix1:.1f},{iy1:.1f} '
             f'A{core},{core} 0 0 0 {ix0:.1f},{iy0:.1f} Z"/>')
    (rx0, ry0), (rx1, ry1) = at(outer - 5, -half), at(outer - 5, half)
    rim = (f'<path d="M{rx0:.1f},{ry0:.1f} A{outer - 5},{outer - 5} 0 0 1 {rx1:.1f},{ry1:.1f}" fill="none" '
           f'stroke="{inner}" stroke-width="{w * 1.4}"/>')
    fibres = "".join(f'<path d="M{at(outer - 10, a)[0]:.1f},{at(outer - 10, a)[1]:.1f} '
                     f'L{at(core + 5, a)[0]:.1f},{at(core + 5, a)[1]:.1f}" stroke="{inner}" stroke-width="{w * 0.6}" '
                     'stroke-linecap="round"/>' for a in (-16, 0, 16))
    body = k.shaded(shape, skin, w).replace(f'{shape[:-2]} fill="none"', f'{rim}{fibres}{shape[:-2]} fill="none"', 1)
    return f'<g transform="translate(0 -2) rotate(-28)">{body}</g>'


def spinach_leaf_shape(colours, w):
    """A spinach leaf: broad and blunt-tipped, gently rippled, on a short stalk; a pale midrib."""
    skin, inner = colours
    blade = ('<path d="M0,14 C-8,12 -13,6 -14,-2 Q-16,-6 -13,-10 C-12,-17 -6,-22 0,-22 C6,-22 12,-17 13,-10 '
             'Q16,-6 14,-2 C13,6 8,12 0,14 Z"/>')
    stalk = f'<path d="M0,12 L-1,21" stroke="{k.OUTLINE}" stroke-width="{w * 2.6}" stroke-linecap="round"/>' \
            f'<path d="M0,12 L-1,21" stroke="#66bb6a" stroke-width="{w * 1.2}" stroke-linecap="round"/>'
    veins = (f'<path d="M0,12 L0,-17 M0,4 L-7,-2 M0,4 L7,-2 M0,-6 L-6,-12 M0,-6 L6,-12" fill="none" '
             f'stroke="{inner}" stroke-width="{w * 0.8}" stroke-linecap="round"/>')
    return stalk + k.shaded(blade, skin, w) + veins


def leaf(colours, w):
    return f'<g transform="rotate(-30)">{spinach_leaf_shape(colours, w)}</g>'


def artichoke_heart(colours, w):
    """A halved artichoke heart: the pale heart at its base and the tender leaves rising from it in
    nested arches to a point, on a stub of stalk (a bud of scales read as a pine cone)."""
    skin, inner = colours
    stub = f'<path d="M0,14 L0,21" stroke="{k.OUTLINE}" stroke-width="{w * 3.2}" stroke-linecap="round"/>' \
           f'<path d="M0,14 L0,21" stroke="{inner}" stroke-width="{w * 1.4}" stroke-linecap="round"/>'
    outline = "M0,-20 C9,-14 19,-4 18,5 C17,13 9,17 0,17 C-9,17 -17,13 -18,5 C-19,-4 -9,-14 0,-20 Z"
    heart = '<path d="M-14,9 Q0,-3 14,9 Q10,16 0,16 Q-10,16 -14,9 Z" fill="#f0f4c3"/>'
    leaves = "".join(f'<path d="M{-x},10 Q{-x},{top + 6} 0,{top} Q{x},{top + 6} {x},10" fill="none" '
                     f'stroke="{inner}" stroke-width="{w * 0.7}" stroke-linecap="round"/>'
                     for x, top in ((13, -14), (8, -6), (4, 0)))
    return (stub + f'<path d="{outline}" fill="{skin}"/><path d="{outline}" fill="url(#shade)"/>' + heart + leaves
            + f'<path d="{outline}" fill="none" {k.stroke(w)}/>' + k.highlight_blob(-8, -6, 3, 5, 0.6, 20))


# Whole vegetables for the icons, drawn around (0, 0), about 56 px across.
STEM = "#558b2f"


def whole_pepper(colours):
    skin, _ = colours
    body = ('<path d="M-24,-14 Q-26,-26 -10,-24 Q0,-30 10,-24 Q26,-26 24,-14 Q28,10 18,24 Q12,30 6,24 '
            'Q0,30 -6,24 Q-12,30 -18,24 Q-28,10 -24,-14 Z"/>')
    stem = (f'<path d="M-10,-24 Q0,-18 10,-24 Q4,-30 0,-28 Q-4,-30 -10,-24 Z" fill="{STEM}" {k.stroke(3.5)}/>'
            f'<path d="M0,-27 Q0,-36 6,-38" fill="none" stroke="{k.OUTLINE}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M0,-27 Q0,-36 6,-38" fill="none" stroke="{STEM}" stroke-width="4" stroke-linecap="round"/>')
    return (k.shaded(body, skin, 4) + '<path d="M-6,-16 Q-12,4 -6,20" fill="none" stroke="#ffffff" '
            'stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>' + stem)


def whole_mushroom(colours):
    """A button mushroom: a plain brown cap over pale gills and a short thick stem (no spots: that is a toadstool)."""
    skin, inner = colours
    return (f'<path d="M-11,2 L-12,22 Q0,28 12,22 L11,2 Z" fill="{inner}" {k.stroke(3.5)}/>'
            f'<path d="M-24,4 Q0,14 24,4 Q0,-2 -24,4 Z" fill="#d7c4ad" {k.stroke(3)}/>'
            + k.shaded('<path d="M-26,4 C-28,-28 28,-28 26,4 Q0,-4 -26,4 Z"/>', skin, 3.5))


def whole_onion(colours):
    """An onion cut in half from tip to root: its layers nest inside one another on the cut face, a dry
    tip above and roots below (a whole white bulb was taken for garlic)."""
    skin, inner = colours
    d = "M0,-30 Q6,-16 20,-8 Q30,6 22,18 Q12,28 0,28 Q-12,28 -22,18 Q-30,6 -20,-8 Q-6,-16 0,-30 Z"
    layers = "".join(f'<path d="{d}" fill="none" stroke="{inner}" stroke-width="{2.5 / f:.2f}" '
                     f'transform="translate(0 {26 * (1 - f):.1f}) scale({f})"/>' for f in (0.78, 0.56, 0.34))
    core = f'<ellipse cx="0" cy="17" rx="4" ry="6" fill="{inner}"/>'
    tip = f'<path d="M0,-29 L0,-33" {k.stroke(4)}/>'
    roots = f'<path d="M-5,29 L-7,35 M0,29 L0,36 M5,29 L7,35" {k.stroke(3)}/>'
    return (tip + roots + f'<path d="{d}" fill="{skin}"/><path d="{d}" fill="url(#shade)"/>' + layers + core
            + f'<path d="{d}" fill="url(#hl)"/><path d="{d}" fill="none" {k.stroke(4)}/>')


def whole_pineapple(colours):
    """A pineapple under a crown of broad green leaves, its skin a gold criss-cross."""
    skin, inner = colours
    crown = "".join(f'<g transform="translate(0 -12) rotate({angle})"><path d="M-5,0 Q-6,-12 0,{-length} '
                    f'Q6,-12 5,0 Z" fill="{green}" {k.stroke(3)}/></g>'
                    for angle, length, green in ((-52, 15, k.BASIL), (52, 15, k.BASIL), (-25, 19, "#66bb6a"),
                                                 (25, 19, "#66bb6a"), (0, 22, k.BASIL)))
    body = '<ellipse cx="0" cy="8" rx="19" ry="25"/>'
    grid = (f'<g clip-path="url(#fruit)" stroke="{inner}" stroke-width="2.5">'
            + "".join(f'<path d="M{x},-20 l30,40 M{x},-20 l-30,40"/>' for x in range(-40, 50, 10)) + "</g>")
    return (crown + '<clipPath id="fruit"><ellipse cx="0" cy="8" rx="19" ry="25"/></clipPath>'
            + k.shaded(body, skin, 4) + grid
            + f'<ellipse cx="0" cy="8" rx="19" ry="25" fill="none" {k.stroke(4)}/>')


def whole_spinach(colours):
    """A small bunch: three leaves on stalks fanning from one point."""
    return "".join(f'<g transform="translate(0 24) rotate({a}) translate(0 -24) scale(1.05)">'
                   f'{spinach_leaf_shape(colours, 3.3)}</g>' for a in (-42, 42, 0))


def whole_tomato(colours):
    skin, _ = colours
    calyx = (f'<path d="M0,-18 L6,-26 L8,-16 L18,-18 L10,-10 L0,-12 L-10,-10 L-18,-18 L-8,-16 L-6,-26 Z" '
             f'fill="{k.BASIL}" {k.stroke(3.5)}/>')
    return k.shaded('<path d="M0,-16 Q26,-22 27,4 Q26,28 0,28 Q-26,28 -27,4 Q-26,-22 0,-16 Z"/>', skin, 4) + calyx


def whole_artichoke(colours):
    """A globe artichoke: a round head wrapped in broad, thick, round-tipped leaves with a hint of
    purple at their tips, the lowest spreading out sideways, on a thick stalk."""
    skin, inner = colours

    def leaf(x, y, width, height, tilt, fill):
        return (f'<g transform="translate({x} {y}) rotate({tilt})">'
                f'<path d="M{-width},0 Q{-width},{-height * 0.75} 0,{-height} Q{width},{-height * 0.75} {width},0 '
                f'Q0,{height * 0.3} {-width},0 Z" fill="{fill}" {k.stroke(3)}/>'
                f'<path d="M{-width * 0.3},{-height * 0.86} Q0,{-height * 0.98} {width * 0.3},{-height * 0.86}" '
                f'fill="none" stroke="{k.PURPLE}" stroke-width="2" stroke-linecap="round"/></g>')
    stem = (f'<path d="M0,18 L2,32" stroke="{k.OUTLINE}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M0,18 L2,32" stroke="{inner}" stroke-width="5" stroke-linecap="round"/>')
    head = f'<ellipse cx="0" cy="0" rx="21" ry="22" fill="{inner}" {k.stroke(3.5)}/>'
    # from the top of the head down: the nearer, lower leaves overlap the ones above them
    rows = [leaf(0, -8, 11, 16, 0, skin),
            leaf(-12, 2, 11, 18, -28, skin), leaf(12, 2, 11, 18, 28, skin),
            leaf(0, 8, 13, 20, 0, inner),
            leaf(-19, 16, 10, 16, -66, inner), leaf(19, 16, 10, 16, 66, inner),
            leaf(-9, 19, 12, 18, -22, skin), leaf(9, 19, 12, 18, 22, skin)]
    return f'<g transform="translate(0 -1) scale(0.95)">{stem}{head}{"".join(rows)}</g>'


# icon image, piece image, piece drawing, whole vegetable for the icon, colours (skin, inner detail)
VEGETABLES = [
    ("Artichoke_Hearts.png", "Artichoke_Hearts_Use.png", artichoke_heart, whole_artichoke, ("#aed581", "#689f38")),
    ("Green_Peepers.png", "Green_Peepers_Use.png", pepper_ring, whole_pepper, (k.BASIL, "#a5d6a7")),
    ("Mushrooms.png", "Mushrooms_Use.png", mushroom_slice, whole_mushroom, ("#8d6e63", "#f5ece0")),
    ("Onion.png", "Onion_Use.png", onion_rings, whole_onion, ("#fffde7", "#e6ee9c")),
    ("Pineapple.png", "Pineapple_Use.png", pineapple_chunk, whole_pineapple, ("#ffca28", "#f9a825")),
    ("Red_Onion.png", "Red_Onion_Use.png", onion_rings, whole_onion, ("#ab47bc", "#e1bee7")),
    ("Red_Peppers.png", "Red_Peppers_Use.png", strip, whole_pepper, (k.TOMATO, "#ff8a80")),
    ("Spinach.png", "Spinach_Use.png", leaf, whole_spinach, ("#2e7d32", "#a5d6a7")),
    ("Tomato.png", "Tomato_Use.png", tomato_slice, whole_tomato, (k.TOMATO, "#ff7961")),
    ("Yellow_Peppers.png", "Yellow_Peppers_Use.png", strip, whole_pepper, ("#fdd835", "#fff59d")),
]


def piece_svg(draw, colours):
    c = PIECE / 2
    piece = draw(colours, k.outline_for(PIECE_SPAN, 1.12))
    return k.svg_doc(PIECE, PIECE, f'<g transform="translate({c} {c}) scale(1.12)">{piece}</g>')


def icon_svg(draw, whole, colours):
    """The whole vegetable with two of its pieces in front, on a card."""
    c = ICON / 2
    piece = draw(colours, k.outline_for(PIECE_SPAN, 0.8))
    pieces = "".join(f'<g transform="translate({c + dx} {c + dy}) scale(0.8)">{piece}</g>'
                     for dx, dy in ((-26, 26), (26, 26)))
    return k.svg_doc(ICON, ICON, pb.card(ICON) + f'<g transform="translate({c} {c - 8})">{whole(colours)}</g>' + pieces)


def main():
    out = k.out_dir()
    for icon, piece, draw, whole, colours in VEGETABLES:
        k.render(icon_svg(draw, whole, colours), os.path.join(out, icon), ICON, ICON)
        k.render(piece_svg(draw, colours), os.path.join(out, piece), PIECE, PIECE)


if __name__ == "__main__":
    main()
