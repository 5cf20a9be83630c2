"""The pointing hand that shows a stuck child what to touch: a friendly fist with the index finger
up, its fingertip near the top left (the screens anchor the hand there), and a sky-blue cuff."""


from tools.art import svgkit as k

# The skin of the menu character, so the hand belongs to the same world.
SKIN = "#ffd7b5"
W, H = 120, 140


def hand_svg():
    finger = k.shaded('<rect x="27" y="6" width="26" height="78" rx="13"/>', SKIN)
    palm = k.shaded('<rect x="27" y="56" width="78" height="66" rx="26"/>', SKIN)
    # Three curled fingers on top of the fist, each a round knuckle.
    knuckles = "".join(k.shaded(f'<circle cx="{cx}" cy="{cy}" r="{r}"/>', SKIN, highlight=False)
                       for cx, cy, r in [(64, 66, 13), (82, 69, 12), (97, 76, 11)])
    thumb = k.shaded('<ellipse cx="48" cy="98" rx="22" ry="12" transform="rotate(-18 48 98)"/>', SKIN,
                     highlight=False)
    nail = f'<rect x="33" y="12" width="14" height="12" rx="6" fill="{k.WHITE}" fill-opacity="0.7"/>'
    cuff = k.shaded('<rect x="38" y="114" width="60" height="22" rx="9"/>', k.SKY)
    body = palm + knuckles + finger + nail + thumb + cuff + k.highlight_blob(36, 40, 5, 10, 0.5, 0)
    return k.svg_doc(W, H, f'<g filter="url(#shadow)">{body}</g>')


def main():
    k.render_all([("Hint_Hand.png", W, H, hand_svg)])


if __name__ == "__main__":
    main()
