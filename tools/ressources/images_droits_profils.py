#!/usr/bin/env python3
"""Draws the two marks of the profiles' rights tree
(console/users/images/*.png): "infos", a blue disc with a white "i" (the
heading that explains a rule), and "AttentionPetit", an amber triangle with
a dark "!" (the line whose right needs another), 16 px square on a clear
background, anti-aliased, each with its master drawn at 32 px
("<name>@2x.png") for dense screens. Run it again after changing a colour
or a shape here; the pictures are committed.

    python3 tools/ressources/images_droits_profils.py
"""

from pathlib import Path

from dessin_png import distance_segment, echantillonner, ecrire_avec_maitre

DOSSIER = Path(__file__).resolve().parent.parent.parent / "console/users/images"

# The 96-DPI pictures' size; their masters are twice as large.
TAILLE = 16
BLEU = (0x1E, 0x6F, 0xC8)
AMBRE = (0xF0, 0xA2, 0x00)
BLANC = (0xFF, 0xFF, 0xFF)
SOMBRE = (0x33, 0x2B, 0x1A)


def dans_triangle(px, py):
    # Apex (0.5, 0.08), base from (0.06, 0.90) to (0.94, 0.90).
    if py > 0.90 or py < 0.08:
        return False
    demi = 0.44 * (py - 0.08) / 0.82
    return abs(px - 0.5) <= demi


def couleur_infos(px, py):
    if (px - 0.5) ** 2 + (py - 0.5) ** 2 > 0.46 ** 2:
        return None
    point = (px - 0.5) ** 2 + (py - 0.28) ** 2 <= 0.075 ** 2
    barre = distance_segment(px, py, 0.5, 0.44, 0.5, 0.76) <= 0.07
    return BLANC if point or barre else BLEU


def couleur_attention(px, py):
    if not dans_triangle(px, py):
        return None
    barre = distance_segment(px, py, 0.5, 0.36, 0.5, 0.62) <= 0.065
    point = (px - 0.5) ** 2 + (py - 0.76) ** 2 <= 0.06 ** 2
    return SOMBRE if barre or point else AMBRE


MARQUES = [("infos", couleur_infos), ("AttentionPetit", couleur_attention)]


def main():
    for nom, couleur in MARQUES:
        ecrire_avec_maitre(DOSSIER, nom, TAILLE,
                           lambda pixels, couleur=couleur: echantillonner(pixels, couleur))


if __name__ == "__main__":
    main()
