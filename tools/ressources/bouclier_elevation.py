#!/usr/bin/env python3
"""Draws the elevation shield (ui/drawing/images/bouclier/BouclierUAC.png),
the mark of a command that needs administrator rights: a shield with a
flat top and a pointed foot, its left half darker than its right one,
inside a thin dark outline, 16 px square on a clear background,
anti-aliased, with its master drawn at 32 px ("BouclierUAC@2x.png"),
which the picture loader takes above 96 DPI so that the shield stays
sharp on dense screens. Run it again after changing a colour or the shape
here; the pictures are committed.

    python3 tools/ressources/bouclier_elevation.py
"""

from pathlib import Path

from dessin_png import distance_segment, echantillonner, ecrire_avec_maitre

DOSSIER = Path(__file__).resolve().parent.parent.parent / "ui/drawing/images/bouclier"
NOM = "BouclierUAC"

# The 96-DPI picture's size; its master is twice as large.
TAILLE = 16

COULEUR_GAUCHE = (0x1E, 0x4F, 0x9C)
COULEUR_DROITE = (0x4A, 0x86, 0xD6)
COULEUR_CONTOUR = (0x10, 0x2A, 0x55)
# The outline's width in pixels at TAILLE; the master's is as much thicker
# as it is larger.
EPAISSEUR_CONTOUR = 1.2


def bezier(a, b, c, n=12):
    """The quadratic curve from a to c pulled towards b, as n + 1 points."""
    points = []
    for i in range(n + 1):
        t = i / n
        points.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * b[0] + t * t * c[0],
                       (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * b[1] + t * t * c[1]))
    return points


# The outline, clockwise from the top's middle, in fractions of the size:
# the top dips towards its middle, the sides fall straight, then curve to
# the foot.
CONTOUR = ([(0.50, 0.08)]
           + bezier((0.50, 0.08), (0.70, 0.17), (0.88, 0.14))[1:]
           + [(0.88, 0.46)]
           + bezier((0.88, 0.46), (0.86, 0.78), (0.50, 0.94))[1:]
           + bezier((0.50, 0.94), (0.14, 0.78), (0.12, 0.46))[1:]
           + [(0.12, 0.14)]
           + bezier((0.12, 0.14), (0.30, 0.17), (0.50, 0.08))[1:-1])
SEGMENTS = [(CONTOUR[i], CONTOUR[(i + 1) % len(CONTOUR)]) for i in range(len(CONTOUR))]


def dedans(px, py):
    """Even-odd test of the point against the outline."""
    r = False
    for (ax, ay), (bx, by) in SEGMENTS:
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            r = not r
    return r


def echantillon(px, py):
    """The colour at the point, or None outside the shield."""
    d = min(distance_segment(px, py, *a, *b) for a, b in SEGMENTS) * TAILLE
    if d <= EPAISSEUR_CONTOUR / 2:
        return COULEUR_CONTOUR
    if not dedans(px, py):
        return None
    return COULEUR_GAUCHE if px < 0.5 else COULEUR_DROITE


def main():
    ecrire_avec_maitre(DOSSIER, NOM, TAILLE, lambda pixels: echantillonner(pixels, echantillon))


if __name__ == "__main__":
    main()
