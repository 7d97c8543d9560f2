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

from dessin_png import distance_segment, png

DOSSIER = Path(__file__).resolve().parent.parent.parent / "console/users/images"

TAILLE = 16
# (size, file name suffix): the 96-DPI picture and its double master.
TAILLES = [(TAILLE, ""), (2 * TAILLE, "@2x")]
SUR_ECHANTILLONS = 4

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


def dessiner(taille, couleur, traits):
    segments = [(t[i], t[i + 1]) for t in traits for i in range(len(t) - 1)]
    lignes = []
    for y in range(taille):
        ligne = bytearray()
        for x in range(taille):
            couverture = 0
            for sy in range(SUR_ECHANTILLONS):
                for sx in range(SUR_ECHANTILLONS):
                    px = (x + (sx + 0.5) / SUR_ECHANTILLONS) / taille
                    py = (y + (sy + 0.5) / SUR_ECHANTILLONS) / taille
                    d = min(distance_segment(px, py, *a, *b) for a, b in segments)
                    if d * TAILLE <= EPAISSEUR / 2:
                        couverture += 1
            alpha = round(255 * couverture / (SUR_ECHANTILLONS * SUR_ECHANTILLONS))
            ligne += bytes(couleur + (alpha,)) if alpha else bytes((0, 0, 0, 0))
        lignes.append(bytes(ligne))
    return lignes


def main():
    DOSSIER.mkdir(parents=True, exist_ok=True)
    for nom, couleur, traits in MARQUES:
        for taille, suffixe in TAILLES:
            (DOSSIER / f"{nom}{suffixe}.png").write_bytes(
                png(dessiner(taille, couleur, traits), taille))


if __name__ == "__main__":
    main()
