#!/usr/bin/env python3
"""Draws "IdentificationApplicationServeurOV" (console/principale/images/),
the picture of a planning served by a data server, shown before each
planning's name in the plannings list: a timetable sheet (its blue header,
a grid of 3 x 2 cells, two of them booked) standing on a server slab with
its green light. 16 pixels at 96 DPI and its master at twice the size
("<name>@2x.png") that the image cache takes above 96 DPI, anti-aliased on
a clear background. The grid is coarse on purpose: at 16 pixels a finer
one turns to grey.

Run it again after changing a colour or a shape here; the pictures are
committed.

    python3 tools/ressources/image_planning_serveur.py
"""

from dessin_png import echantillonner_rgba
from images_console import (ARDOISE, BLEU, BLEU_CLAIR, DOSSIER, FEUILLE, ORANGE, TRAIT, VERT,
                            arrondi, png)

NOM = "IdentificationApplicationServeurOV"
COTE = 16

# The sheet and the slab under it, in fractions of the picture.
FEUILLE_BOITE = (0.06, 0.04, 0.94, 0.70)
SOCLE_BOITE = (0.02, 0.74, 0.98, 0.98)


def feuille(x, y):
    g, h, d, b = FEUILLE_BOITE
    if not arrondi(x, y, g, h, d, b, 0.10):
        return None
    u, v = (x - g) / (d - g), (y - h) / (b - h)
    if v < 0.30 or u < 0.07 or u > 0.93 or v > 0.92:
        return BLEU
    colonne = min(2, int((u - 0.07) / 0.86 * 3))
    ligne = min(1, int((v - 0.30) / 0.62 * 2))
    cu = (u - 0.07) / 0.86 * 3 - colonne
    cv = (v - 0.30) / 0.62 * 2 - ligne
    if cu < 0.12 or cv < 0.14:
        return TRAIT
    reservees = {(0, 0): ORANGE, (2, 1): BLEU_CLAIR}
    return reservees.get((colonne, ligne), FEUILLE)


def socle(x, y):
    g, h, d, b = SOCLE_BOITE
    if not arrondi(x, y, g, h, d, b, 0.06):
        return None
    # The light at the right end.
    if ((x - 0.84) ** 2 + (y - (h + b) / 2) ** 2) ** 0.5 < 0.055:
        return VERT
    return ARDOISE


def image(cote):
    return png(echantillonner_rgba(cote, cote, lambda x, y: feuille(x, y) or socle(x, y)), cote)


def main():
    DOSSIER.mkdir(parents=True, exist_ok=True)
    for echelle, suffixe in ((1, ""), (2, "@2x")):
        (DOSSIER / f"{NOM}{suffixe}.png").write_bytes(image(COTE * echelle))


if __name__ == "__main__":
    main()
