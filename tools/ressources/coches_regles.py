#!/usr/bin/env python3
"""Draws the marks of the password rules view (console/users/images/*.png):
a green tick for a rule that is met and a red cross for one that is not,
and those of the proxy configuration's test results: also a grey tick (the
server answered with an error) and a yellow padlock (the proxy asks for
credentials),
16 px square on a clear background, anti-aliased, each with its master
drawn at 32 px ("<name>@2x.png"), which the image cache takes above 96 DPI
so that the marks stay sharp on dense screens. Run it again after changing
a colour or a shape here; the pictures are committed.

    python3 tools/ressources/coches_regles.py
"""

from pathlib import Path

from dessin_png import d_une_couleur, distance_segment, echantillonner, ecrire_avec_maitre

DOSSIER = Path(__file__).resolve().parent.parent.parent / "console/users/images"

# The 96-DPI pictures' size; their masters are twice as large.
TAILLE = 16

# (resource name, colour, strokes); a stroke is a polyline in fractions of
# the picture's size. The names are those the view's mark-up asks for.
MARQUES = [
    ("CocheVerte", (0x1B, 0x94, 0x65), [[(0.16, 0.54), (0.40, 0.78), (0.86, 0.26)]]),
    ("CocheCroixRouge", (0xD3, 0x2F, 0x2F),
     [[(0.22, 0.22), (0.78, 0.78)], [(0.78, 0.22), (0.22, 0.78)]]),
    ("CocheGrise", (0x80, 0x80, 0x80), [[(0.16, 0.54), (0.40, 0.78), (0.86, 0.26)]]),
    ("VerrouJaune", (0xD8, 0x9C, 0x00),
     [[(0.20, 0.50), (0.80, 0.50), (0.80, 0.86), (0.20, 0.86), (0.20, 0.50)],
      [(0.34, 0.50), (0.34, 0.32), (0.42, 0.18), (0.58, 0.18), (0.66, 0.32), (0.66, 0.50)],
      [(0.50, 0.62), (0.50, 0.74)]]),
]
# The strokes' width in pixels at TAILLE; the master's are as much thicker
# as it is larger.
EPAISSEUR = 2.4


def trace(traits):
    """Whether a point lies on the strokes."""
    segments = [(t[i], t[i + 1]) for t in traits for i in range(len(t) - 1)]

    def couvert(px, py):
        d = min(distance_segment(px, py, *a, *b) for a, b in segments)
        return d * TAILLE <= EPAISSEUR / 2
    return couvert


def main():
    for nom, couleur, traits in MARQUES:
        couleur_en = d_une_couleur(couleur, trace(traits))
        ecrire_avec_maitre(DOSSIER, nom, TAILLE,
                           lambda pixels, c=couleur_en: echantillonner(pixels, c))


if __name__ == "__main__":
    main()
