#!/usr/bin/env python3
"""Draws the mark of the users list's password cells for a personalised
password the user is to change (console/users/images/IconeMdpPersonnalise.png):
an amber key, its ring hollow, 16 px square on a clear background,
anti-aliased, with its master drawn at 32 px ("IconeMdpPersonnalise@2x.png")
that the image cache takes above 96 DPI. Run it again after changing the
colour or the shape here; the pictures are committed.

    python3 tools/ressources/icone_mdp_personnalise.py
"""

from pathlib import Path

from dessin_png import d_une_couleur, distance_segment, echantillonner, ecrire_avec_maitre

DOSSIER = Path(__file__).resolve().parent.parent.parent / "console/users/images"
NOM = "IconeMdpPersonnalise"

# The 96-DPI picture's size; its master is twice as large.
TAILLE = 16

COULEUR = (0xC8, 0x8A, 0x00)
# The ring, in fractions of the picture's size, and the shaft with its two
# teeth as segments.
CENTRE_ANNEAU = (0.32, 0.32)
RAYON_ANNEAU = 0.19
TRAITS = [
    ((0.45, 0.45), (0.88, 0.88)),
    ((0.66, 0.66), (0.56, 0.76)),
    ((0.80, 0.80), (0.70, 0.90)),
]
# Stroke widths in pixels at TAILLE; the master's are as much thicker as it
# is larger.
EPAISSEUR_ANNEAU = 2.4
EPAISSEUR_TRAIT = 2.6


def couvert(px, py):
    cx, cy = CENTRE_ANNEAU
    anneau = abs(((px - cx) ** 2 + (py - cy) ** 2) ** 0.5 - RAYON_ANNEAU) * TAILLE
    if anneau <= EPAISSEUR_ANNEAU / 2:
        return True
    return min(distance_segment(px, py, *a, *b) for a, b in TRAITS) * TAILLE <= EPAISSEUR_TRAIT / 2


def main():
    ecrire_avec_maitre(DOSSIER, NOM, TAILLE,
                       lambda pixels: echantillonner(pixels, d_une_couleur(COULEUR, couvert)))


if __name__ == "__main__":
    main()
