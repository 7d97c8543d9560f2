#!/usr/bin/env python3
"""Draws the grid's check-box pictures (ui/grid/moteur/images/*.png): a
framed box, empty or holding a green or grey tick, active or inactive, in a
normal (16 px) and a small (12 px) size. Run it again after changing a
colour or a shape here; the pictures are committed.

    python3 tools/ressources/cases_grille.py
"""

from pathlib import Path

from dessin_png import SUR_ECHANTILLONS, distance_segment, png, points_pixel

DOSSIER = Path(__file__).resolve().parent.parent.parent / "ui/grid/moteur/images"

# (normal name, small name, tick colour or None, active); the names are the
# resource names the grid asks for, case included.
CASES = [
    ("CocheVerteAvecCadre", "CocheVerteAvecCadrePetit", (0x1B, 0x94, 0x65), True),
    ("CocheGriseAvecCadre", "CocheGriseAvecCadrePetit", (0x80, 0x80, 0x80), True),
    ("CocheVideAvecCadre", "CocheVideAvecCadrePetit", None, True),
    ("CocheCocheeInactiveAvecCadre", "CocheCocheeInactiveAvecCadrePetit", (0x8F, 0xC4, 0xAF),
     False),
    ("CocheCocheeGriseInactiveAvecCadre", "CocheCocheeGriseInactiveAvecCadrePetit",
     (0xB8, 0xB8, 0xB8), False),
    ("cocheInactiveAvecCadre", "CocheInactiveAvecCadrePetit", None, False),
]
TAILLE_NORMALE, TAILLE_PETITE = 16, 12


def dessiner(taille, coche, actif):
    cadre = (0x8A, 0x8A, 0x8A) if actif else (0xC8, 0xC8, 0xC8)
    fond = (0xFF, 0xFF, 0xFF) if actif else (0xF0, 0xF0, 0xF0)
    marge = 1
    # The tick, in the box's coordinates (fractions of its size).
    trait = [(0.24, 0.52), (0.42, 0.70), (0.76, 0.32)]
    epaisseur = max(1.4, taille / 9.0)
    lignes = []
    for y in range(taille):
        ligne = bytearray()
        for x in range(taille):
            if x < marge or y < marge or x >= taille - marge or y >= taille - marge:
                ligne += bytes((0, 0, 0, 0))
                continue
            if x == marge or y == marge or x == taille - marge - 1 or y == taille - marge - 1:
                ligne += bytes(cadre + (255,))
                continue
            points = list(points_pixel(x, y, taille, taille)) if coche else []
            couverture = sum(1 for px, py in points
                             if min(distance_segment(px, py, *trait[i], *trait[i + 1])
                                    for i in range(len(trait) - 1)) * taille <= epaisseur / 2)
            a = couverture / (SUR_ECHANTILLONS * SUR_ECHANTILLONS)
            pixel = tuple(round(f * (1 - a) + c * a) for f, c in zip(fond, coche or fond))
            ligne += bytes(pixel + (255,))
        lignes.append(bytes(ligne))
    return lignes


def main():
    DOSSIER.mkdir(parents=True, exist_ok=True)
    for normal, petit, coche, actif in CASES:
        for nom, taille in ((normal, TAILLE_NORMALE), (petit, TAILLE_PETITE)):
            (DOSSIER / f"{nom}.png").write_bytes(png(dessiner(taille, coche, actif), taille))


if __name__ == "__main__":
    main()
