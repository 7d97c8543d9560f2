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

from dessin_png import d_une_couleur, echantillonner, ecrire_avec_maitre

DOSSIER = Path(__file__).resolve().parent.parent.parent / "console/users/images"
NOM = "+AjoutItem"

# The 96-DPI picture's size; its master is twice as large.
TAILLE = 16

COULEUR = (0x2E, 0x8B, 0x2E)
# The two bars, in fractions of the picture's size: half their thickness
# and their half length around the centre.
DEMI_EPAISSEUR = 0.09
DEMI_LONGUEUR = 0.34


def couvert(px, py):
    dx, dy = abs(px - 0.5), abs(py - 0.5)
    return (dx <= DEMI_EPAISSEUR and dy <= DEMI_LONGUEUR) or (
        dy <= DEMI_EPAISSEUR and dx <= DEMI_LONGUEUR)


def main():
    ecrire_avec_maitre(DOSSIER, NOM, TAILLE,
                       lambda pixels: echantillonner(pixels, d_une_couleur(COULEUR, couvert)))


if __name__ == "__main__":
    main()
