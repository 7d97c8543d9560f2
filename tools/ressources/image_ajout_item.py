#!/usr/bin/env python3
"""Draws the add sign of the profile rows of the assignments list
(console/users/images/+AjoutItem.png), a click on which adds users to the
profile: a green plus, 16 px square on a clear background, anti-aliased,
with its master drawn at 32 px ("+AjoutItem@2x.png") that the image cache
takes above 96 DPI. Run it again after changing the colour or the shape
here; the pictures are committed.

    python3 tools/ressources/image_ajout_item.py
"""

from pathlib import Path

from dessin_png import png

DOSSIER = Path(__file__).resolve().parent.parent.parent / "console/users/images"
NOM = "+AjoutItem"

TAILLE = 16
# (size, file name suffix): the 96-DPI picture and its double master.
TAILLES = [(TAILLE, ""), (2 * TAILLE, "@2x")]
SUR_ECHANTILLONS = 4

COULEUR = (0x2E, 0x8B, 0x2E)
# The two bars, in fractions of the picture's size: half their thickness
# and their half length around the centre.
DEMI_EPAISSEUR = 0.09
DEMI_LONGUEUR = 0.34


def couvert(px, py):
    dx, dy = abs(px - 0.5), abs(py - 0.5)
    return (dx <= DEMI_EPAISSEUR and dy <= DEMI_LONGUEUR) or (
        dy <= DEMI_EPAISSEUR and dx <= DEMI_LONGUEUR)


def dessiner(taille):
    lignes = []
    for y in range(taille):
        ligne = bytearray()
        for x in range(taille):
            n = 0
            for sy in range(SUR_ECHANTILLONS):
                for sx in range(SUR_ECHANTILLONS):
                    n += couvert((x + (sx + 0.5) / SUR_ECHANTILLONS) / taille,
                                 (y + (sy + 0.5) / SUR_ECHANTILLONS) / taille)
            alpha = round(255 * n / (SUR_ECHANTILLONS * SUR_ECHANTILLONS))
            ligne += bytes(COULEUR + (alpha,)) if alpha else bytes((0, 0, 0, 0))
        lignes.append(bytes(ligne))
    return lignes


def main():
    DOSSIER.mkdir(parents=True, exist_ok=True)
    for taille, suffixe in TAILLES:
        (DOSSIER / f"{NOM}{suffixe}.png").write_bytes(png(dessiner(taille), taille))


if __name__ == "__main__":
    main()
