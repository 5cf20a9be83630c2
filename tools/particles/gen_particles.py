"""Writes the game's particle effects (particle-designer XML property lists) and their
white textures (tinted by the effect's colours) into OUTDIR."""

import math
import os
import plistlib

from tools.art.svgkit import out_dir, render

ALPHA_BLEND = (770, 771)  # source alpha, one minus source alpha
ADDITIVE = (770, 1)  # source alpha, one: sparkles and flames glow

GRAVITY, RADIAL = 0, 1


def soft_dot(size):
    """A round dot fading from a white core to nothing."""
    h = size / 2
    return (f'<defs><radialGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="1"/>'
            f'<stop offset="0.45" stop-color="#fff" stop-opacity="0.8"/>'
            f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{h}" cy="{h}" r="{h}" fill="url(#g)"/>')


def star_points(cx, cy, outer, inner, points):
    coords = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points - math.pi / 2
        coords.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(coords)


def star(size, points=5, inner=0.48, glow=True):
    """A plump rounded star, optionally on a faint halo."""
    h = size / 2
    halo = (f'<defs><radialGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{h}" cy="{h}" r="{h}" fill="url(#g)"/>') if glow else ""
    outer = h * (0.78 if glow else 0.9)
    return (halo + f'<polygon points="{star_points(h, h, outer, outer * inner, points)}" fill="#fff" '
            f'stroke="#fff" stroke-width="{size * 0.06:.2f}" stroke-linejoin="round"/>')


def twinkle(size):
    """A four-pointed twinkle with a bright centre, the classic sparkle."""
    h = size / 2
    return (f'<defs><radialGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="1"/>'
            f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            f'<circle cx="{h}" cy="{h}" r="{h * 0.45}" fill="url(#g)"/>'
            f'<polygon points="{star_points(h, h, h * 0.98, h * 0.16, 4)}" fill="#fff" stroke="#fff" '
            f'stroke-width="{size * 0.02:.2f}" stroke-linejoin="round"/>')


def flame(size):
    """A soft teardrop tongue of flame, pointed upwards."""
    s = size
    return (f'<defs><radialGradient id="g" cx="0.5" cy="0.68" r="0.55">'
            f'<stop offset="0" stop-color="#fff" stop-opacity="1"/>'
            f'<stop offset="0.6" stop-color="#fff" stop-opacity="0.7"/>'
            f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            f'<path d="M{s * 0.5} {s * 0.04} C{s * 0.62} {s * 0.3} {s * 0.9} {s * 0.48} {s * 0.9} {s * 0.68} '
            f'A{s * 0.4} {s * 0.3} 0 0 1 {s * 0.1} {s * 0.68} C{s * 0.1} {s * 0.48} {s * 0.38} {s * 0.3} '
            f'{s * 0.5} {s * 0.04} Z" fill="url(#g)"/>')


def settings(blend, duration, max_particles, emission_rate, lifespan, angle, speed, gravity, size,
             start_color, end_color, position_variance=(0.0, 0.0), spin=(0.0, 0.0, 0.0, 0.0), mode=GRAVITY,
             radial=(0.0, 0.0), tangential=(0.0, 0.0), radius=(0.0, 0.0, 0.0), rotate_per_second=(0.0, 0.0)):
    """Every key of the particle-designer format, from a few grouped parameters.

    lifespan, angle, speed, radial, tangential: (value, variance); size: (start, start variance, end, end variance);
    colours: ((r, g, b, a), (variance r, g, b, a)); spin: (start, variance, end, variance) in degrees;
    radius: (max, max variance, min) for radial mode.
    """
    keys = {
        "blendFuncSource": blend[0],
        "blendFuncDestination": blend[1],
        "duration": float(duration),
        "maxParticles": max_particles,
        "emissionRate": float(emission_rate),
        "emitterType": mode,
        "particleLifespan": float(lifespan[0]),
        "particleLifespanVariance": float(lifespan[1]),
        "angle": float(angle[0]),
        "angleVariance": float(angle[1]),
        "speed": float(speed[0]),
        "speedVariance": float(speed[1]),
        "gravityx": float(gravity[0]),
        "gravityy": float(gravity[1]),
        "sourcePositionx": 0.0,
        "sourcePositiony": 0.0,
        "sourcePositionVariancex": float(position_variance[0]),
        "sourcePositionVariancey": float(position_variance[1]),
        "startParticleSize": float(size[0]),
        "startParticleSizeVariance": float(size[1]),
        "finishParticleSize": float(size[2]),
        "finishParticleSizeVariance": float(size[3]),
        "rotationStart": float(spin[0]),
        "rotationStartVariance": float(spin[1]),
        "rotationEnd": float(spin[2]),
        "rotationEndVariance": float(spin[3]),
        "radialAcceleration": float(radial[0]),
        "radialAccelVariance": float(radial[1]),
        "tangentialAcceleration": float(tangential[0]),
        "tangentialAccelVariance": float(tangential[1]),
        "maxRadius": float(radius[0]),
        "maxRadiusVariance": float(radius[1]),
        "minRadius": float(radius[2]),
        "minRadiusVariance": 0.0,
        "rotatePerSecond": float(rotate_per_second[0]),
        "rotatePerSecondVariance": float(rotate_per_second[1]),
    }
    for prefix, (colour, variance) in (("startColor", start_color), ("finishColor", end_color)):
        for channel, value, spread in zip(("Red", "Green", "Blue", "Alpha"), colour, variance):
            keys[f"{prefix}{channel}"] = float(value)
            keys[f"{prefix}Variance{channel}"] = float(spread)
    return keys


NO_VARIANCE = (0.0, 0.0, 0.0, 0.0)

# (effect file, texture file, texture drawing, texture size, settings)
EFFECTS = (
    # Main menu Play: a cheerful burst of coloured stars that falls away.
    ("tool_particle_11.plist", "particle_star.png", lambda s: star(s, glow=False), 64,
     settings(ALPHA_BLEND, duration=0.25, max_particles=70, emission_rate=280,
              lifespan=(0.9, 0.3), angle=(90, 180), speed=(300, 90), gravity=(0, -420), size=(34, 12, 14, 6),
              start_color=((1.0, 0.75, 0.35, 1.0), (0.0, 0.25, 0.45, 0.0)), end_color=((1.0, 0.9, 0.5, 0.0),
                                                                                          NO_VARIANCE),
              spin=(0, 180, 360, 180))),
    # A step done at the plate or bowl: golden twinkles rising and fading.
    ("tool_particle_111.plist", "particle_twinkle.png", twinkle, 64,
     settings(ADDITIVE, duration=0.35, max_particles=50, emission_rate=150,
              lifespan=(1.0, 0.3), angle=(90, 75), speed=(170, 60), gravity=(0, -160), size=(36, 12, 6, 4),
              start_color=((1.0, 0.9, 0.45, 1.0), (0.0, 0.1, 0.3, 0.0)), end_color=((1.0, 1.0, 0.8, 0.0),
                                                                                         NO_VARIANCE),
              position_variance=(30, 20), spin=(0, 45, 90, 45))),
    # A laid cheese piece: a quick ring of small white-gold sparkles.
    ("sparkles (1).plist", "particle_dot.png", soft_dot, 32,
     settings(ADDITIVE, duration=0.2, max_particles=24, emission_rate=120,
              lifespan=(0.6, 0.15), angle=(90, 180), speed=(110, 30), gravity=(0, 0), size=(30, 8, 2, 2),
              start_color=((1.0, 0.97, 0.8, 1.0), (0.0, 0.03, 0.2, 0.0)), end_color=((1.0, 0.9, 0.5, 0.0),
                                                                                          NO_VARIANCE),
              position_variance=(10, 10))),
    # A laid vegetable, hair or mouth: a few stars that drift slowly outwards, turning.
    ("slow_star.plist", "particle_slow_star.png", star, 64,
     settings(ALPHA_BLEND, duration=0.4, max_particles=14, emission_rate=35,
              lifespan=(1.3, 0.3), angle=(90, 180), speed=(45, 15), gravity=(0, 0), size=(34, 8, 12, 4),
              start_color=((1.0, 0.85, 0.3, 1.0), (0.0, 0.1, 0.1, 0.0)), end_color=((1.0, 0.95, 0.6, 0.0),
                                                                                         NO_VARIANCE),
              position_variance=(14, 14), spin=(0, 30, 180, 60))),
    # The finale: big stars of every colour bursting over the whole screen.
    ("star123.plist", "particle_big_star.png", star, 96,
     settings(ALPHA_BLEND, duration=1.2, max_particles=180, emission_rate=150,
              lifespan=(2.6, 0.5), angle=(90, 180), speed=(400, 140), gravity=(0, -120), size=(64, 22, 40, 12),
              start_color=((1.0, 0.7, 0.45, 1.0), (0.0, 0.3, 0.45, 0.0)), end_color=((1.0, 1.0, 1.0, 0.0),
                                                                                             NO_VARIANCE),
              spin=(0, 180, 360, 180))),
    # The oven: flames licking up from the floor of the oven, forever.
    ("pizz_oven_parti_new.plist", "particle_flame.png", flame, 64,
     settings(ADDITIVE, duration=-1, max_particles=140, emission_rate=90,
              lifespan=(0.9, 0.25), angle=(90, 8), speed=(105, 30), gravity=(0, 40), size=(56, 14, 14, 6),
              start_color=((1.0, 0.72, 0.2, 0.9), (0.0, 0.12, 0.1, 0.1)), end_color=((0.95, 0.15, 0.0, 0.0),
                                                                                             NO_VARIANCE),
              position_variance=(150, 6))),
)


def main():
    outdir = out_dir()
    for effect, texture, draw, size, keys in EFFECTS:
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
               f'viewBox="0 0 {size} {size}">{draw(size)}</svg>')
        render(svg, os.path.join(outdir, texture), size, size)
        with open(os.path.join(outdir, effect), "wb") as out:
            plistlib.dump(dict(keys, textureFileName=texture), out, fmt=plistlib.FMT_XML, sort_keys=True)


if __name__ == "__main__":
    main()
