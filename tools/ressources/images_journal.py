#!/usr/bin/env python3
"""Draws the journal viewer's pictures (console/journal/images/):

- EvenementInformation, EvenementAvertissement, EvenementErreur: the levels
  of the entries, 16 px square: a blue disc with a white "i", an amber
  triangle with a dark "!", a red disc with a white cross;
- EnvoyerJournalSav: the support button's picture, 20 px square: a white
  envelope outlined in slate with a green arrow leaving it.

Each comes with its master drawn at twice its size ("<name>@2x.png"), which
the image cache takes above 96 DPI. Shapes are painted in order, each over
the ones before, anti-aliased by coverage on a clear background. Run it
again after changing a colour or a shape here; the pictures are committed.

    python3 tools/ressources/images_journal.py
"""

from pathlib import Path

from dessin_png import distance_segment, echantillonner, ecrire_avec_maitre

DOSSIER = Path(__file__).resolve().parent.parent.parent / "console/journal/images"

BLEU = (0x1E, 0x6F, 0xC8)
AMBRE = (0xF0, 0xA8, 0x00)
ROUGE = (0xD0, 0x2A, 0x2A)
BLANC = (0xFF, 0xFF, 0xFF)
SOMBRE = (0x30, 0x30, 0x30)
ARDOISE = (0x45, 0x56, 0x68)
VERT = (0x2E, 0x9E, 0x44)


# Shapes: functions of a point (fractions of the picture's side) and of the
# side in pixels, True where the point is covered.
def disque(cx, cy, r):
    return lambda x, y, t: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def trait(a, b, epaisseur):
    """A stroke whose width is given in pixels at the 96-DPI size; the
    master's strokes are as much thicker as it is larger."""
    def couvert(x, y, t):
        return distance_segment(x, y, *a, *b) <= epaisseur / 2 / t.base
    return couvert


def triangle(a, b, c):
    def cote(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def couvert(x, y, t):
        d1, d2, d3 = cote(a, b, x, y), cote(b, c, x, y), cote(c, a, x, y)
        return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)
    return couvert


def rectangle(x0, y0, x1, y1):
    return lambda x, y, t: x0 <= x <= x1 and y0 <= y <= y1


class Taille:
    def __init__(self, pixels, base):
        self.pixels = pixels
        self.base = base


IMAGES = {
    "EvenementInformation": (16, [
        (disque(0.5, 0.5, 0.47), BLEU),
        (disque(0.5, 0.27, 0.085), BLANC),
        (trait((0.5, 0.45), (0.5, 0.76), 2.0), BLANC),
    ]),
    "EvenementAvertissement": (16, [
        (triangle((0.5, 0.04), (0.98, 0.94), (0.02, 0.94)), AMBRE),
        (trait((0.5, 0.36), (0.5, 0.62), 2.0), SOMBRE),
        (disque(0.5, 0.78, 0.07), SOMBRE),
    ]),
    "EvenementErreur": (16, [
        (disque(0.5, 0.5, 0.47), ROUGE),
        (trait((0.33, 0.33), (0.67, 0.67), 2.0), BLANC),
        (trait((0.67, 0.33), (0.33, 0.67), 2.0), BLANC),
    ]),
    "EnvoyerJournalSav": (20, [
        (rectangle(0.04, 0.18, 0.76, 0.74), ARDOISE),
        (rectangle(0.04 + 0.075, 0.18 + 0.075, 0.76 - 0.075, 0.74 - 0.075), BLANC),
        (trait((0.08, 0.22), (0.40, 0.50), 1.4), ARDOISE),
        (trait((0.72, 0.22), (0.40, 0.50), 1.4), ARDOISE),
        (trait((0.52, 0.80), (0.92, 0.80), 2.2), VERT),
        (trait((0.92, 0.80), (0.79, 0.67), 2.2), VERT),
        (trait((0.92, 0.80), (0.79, 0.93), 2.2), VERT),
    ]),
}


def couleur_au_point(formes, x, y, t):
    """The colour of the last shape that covers the point; None when none."""
    retenue = None
    for forme, couleur in formes:
        if forme(x, y, t):
            retenue = couleur
    return retenue


def main():
    for nom, (taille, formes) in IMAGES.items():
        def dessiner(pixels, formes=formes, taille=taille):
            t = Taille(pixels, taille)
            return echantillonner(pixels, lambda x, y: couleur_au_point(formes, x, y, t))
        ecrire_avec_maitre(DOSSIER, nom, taille, dessiner)


if __name__ == "__main__":
    main()
