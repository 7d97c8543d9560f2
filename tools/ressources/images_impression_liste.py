#!/usr/bin/env python3
"""Draws the pictures of the list print panel (ui/listviews/impression/images/):
the portrait and landscape pages of the orientation choice, the printer of
the printer settings button, and the double-click cursor the print column
organiser shows over its data row. Run it again after changing a shape
here; the pictures are committed.

    python3 tools/ressources/images_impression_liste.py
"""

from pathlib import Path

from dessin_png import distance_segment, echantillonner, png

DOSSIER = Path(__file__).resolve().parent.parent.parent / "ui/listviews/impression/images"

ENCRE = (0x40, 0x40, 0x40)
PAPIER = (0xFF, 0xFF, 0xFF)
TEXTE = (0x7A, 0x9C, 0xC6)
BLEU = (0x2B, 0x5C, 0x9E)


def dessiner(largeur, hauteur, formes):
    """Each shape is (kind, colour, ...): "rect" x0 y0 x1 y1 filled, "trait"
    x0 y0 x1 y1 thickness, "poly" [(x, y), ...] filled; later shapes cover
    earlier ones. Coordinates in pixels, coverage by supersampling."""
    def couleur_en(px, py):
        couleur = None
        for forme in formes:
            if dedans(forme, px, py):
                couleur = forme[1]
        return couleur
    return echantillonner(largeur, couleur_en, hauteur, en_pixels=True)


def dedans(forme, px, py):
    nature = forme[0]
    if nature == "rect":
        x0, y0, x1, y1 = forme[2:]
        return x0 <= px < x1 and y0 <= py < y1
    if nature == "trait":
        x0, y0, x1, y1, e = forme[2:]
        return distance_segment(px, py, x0, y0, x1, y1) <= e / 2
    if nature == "poly":
        points = forme[2]
        dedans_ = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                dedans_ = not dedans_
            j = i
        return dedans_
    return False


def page(largeur, hauteur, lignes_texte):
    """A page with a folded corner and lines of text."""
    pli = 4
    formes = [
        ("poly", ENCRE, [(0, 0), (largeur - pli, 0), (largeur, pli), (largeur, hauteur),
                         (0, hauteur)]),
        ("poly", PAPIER, [(1, 1), (largeur - pli - 0.5, 1), (largeur - 1, pli + 0.5),
                          (largeur - 1, hauteur - 1), (1, hauteur - 1)]),
        ("poly", ENCRE, [(largeur - pli, 0), (largeur - pli, pli), (largeur, pli)]),
    ]
    for i in range(lignes_texte):
        y = 5 + 3 * i
        fin = largeur - 3 if i % 3 != 2 else largeur * 0.6
        formes.append(("rect", TEXTE, 3, y, fin, y + 1))
    return formes


def imprimante():
    return [
        ("rect", ENCRE, 4, 1, 12, 7),
        ("rect", PAPIER, 5, 2, 11, 7),
        ("rect", ENCRE, 1, 6, 15, 13),
        ("rect", (0xD8, 0xD8, 0xD8), 2, 7, 14, 12),
        ("rect", (0x1B, 0x94, 0x65), 11, 8, 13, 9),
        ("rect", ENCRE, 4, 10, 12, 15),
        ("rect", PAPIER, 5, 11, 11, 15),
        ("rect", TEXTE, 6, 12, 10, 12.8),
    ]


def curseur_double_clic():
    """An arrow with two short click marks beside its tip; its point is (0, 0)."""
    fleche = [(0, 0), (0, 17), (4.2, 13), (7.3, 20), (10.2, 18.8), (7.2, 12), (12.5, 12)]
    interieur = [(1.2, 2.9), (1.2, 14.2), (4.6, 10.9), (7.9, 18.4), (8.8, 18), (5.6, 10.8),
                 (9.6, 10.8)]
    formes = [("poly", (0, 0, 0), fleche), ("poly", PAPIER, interieur)]
    for depart, arrivee in (((9, 4.5), (13.5, 1)), ((11, 7.5), (17, 6.5))):
        formes.append(("trait", BLEU, *depart, *arrivee, 1.8))
    return formes


def main():
    DOSSIER.mkdir(parents=True, exist_ok=True)
    images = {
        "ImpPortrait": (16, 20, page(16, 20, 5)),
        "ImpPaysage": (22, 16, page(22, 16, 3)),
        "ImpParametres": (16, 16, imprimante()),
        "CurseurDoubleClic": (24, 24, curseur_double_clic()),
    }
    for nom, (largeur, hauteur, formes) in images.items():
        (DOSSIER / f"{nom}.png").write_bytes(png(dessiner(largeur, hauteur, formes), largeur,
                                                 hauteur))


if __name__ == "__main__":
    main()
