#!/usr/bin/env python3
"""Draws the picture of the buttons that open the UDP search of servers
(console/decouverte/images/SystemeRechercher.png): a magnifying glass, as
the strip of six state images side by side that the flat image button
takes (normal, disabled, pressed, down, mouse over, down with the mouse
over), each 20 px square, the height of an entry line, on a clear
background, anti-aliased. Run it again after changing a colour or the
shape here; the picture is committed.

    python3 tools/ressources/loupe_recherche.py
"""

from pathlib import Path

from dessin_png import d_une_couleur, distance_segment, echantillonner, png

DOSSIER = Path(__file__).resolve().parent.parent.parent / "console/decouverte/images"
NOM = "SystemeRechercher"

TAILLE = 20

# The glass: a ring around (CENTRE, CENTRE) of radius RAYON, and a handle
# from the ring to the bottom-right corner, in fractions of the size.
CENTRE = 0.41
RAYON = 0.25
MANCHE = ((0.60, 0.60), (0.86, 0.86))
# Stroke widths in pixels.
EPAISSEUR_VERRE = 2.2
EPAISSEUR_MANCHE = 3.4

# One colour per state, in the order of the strip.
COULEURS = [
    (0x4A, 0x5A, 0x6E),  # normal
    (0xB4, 0xB8, 0xBE),  # disabled
    (0x1F, 0x5F, 0xA8),  # pressed
    (0x1F, 0x5F, 0xA8),  # down
    (0x2F, 0x80, 0xD8),  # mouse over
    (0x2F, 0x80, 0xD8),  # down, mouse over
]


def couvert(px, py):
    anneau = abs(((px - CENTRE) ** 2 + (py - CENTRE) ** 2) ** 0.5 - RAYON) * TAILLE
    manche = distance_segment(px, py, *MANCHE[0], *MANCHE[1]) * TAILLE
    return anneau <= EPAISSEUR_VERRE / 2 or manche <= EPAISSEUR_MANCHE / 2


def main():
    etats = [echantillonner(TAILLE, d_une_couleur(couleur, couvert)) for couleur in COULEURS]
    lignes = [b"".join(rangees) for rangees in zip(*etats)]
    DOSSIER.mkdir(parents=True, exist_ok=True)
    (DOSSIER / f"{NOM}.png").write_bytes(png(lignes, TAILLE * len(COULEURS), TAILLE))


if __name__ == "__main__":
    main()
