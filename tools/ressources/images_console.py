#!/usr/bin/env python3
"""Draws the console's own pictures (console/principale/images/*.png), each
with its master at twice the size ("<name>@2x.png") that the image cache
takes above 96 DPI, anti-aliased on a clear background:

- "IconeLogoOV": the product's mark in the navigation bar, a timetable
  sheet beside rows of lessons;
- "AccueilOVNet": the picture of the locked console, a padlock before a
  timetable sheet;
- "AssistanceLogoOV": the mark alone, light, for the assistance window's
  dark header;
- the tiles' pictures (48 x 48) and the banners' (64 x 64):
  "IconeConsoleChoixPlanning"/"IconeConsoleChoixPlanning64" (the
  plannings: a timetable sheet), "IconeNet"/"IconeNet64" (a web server: a
  globe) and "IconeAjouterServeur" (the list of remote servers: a cabinet
  with a plus sign).

Run it again after changing a colour or a shape here; the pictures are
committed.

    python3 tools/ressources/images_console.py
"""

from pathlib import Path

from dessin_png import distance_segment, echantillonner_rgba, png
from images_barre_serveurs import armoire, dans

DOSSIER = Path(__file__).resolve().parent.parent.parent / "console/principale/images"

BLEU = (0x1F, 0x4E, 0x8C, 255)
BLEU_CLAIR = (0x5B, 0x8F, 0xD0, 255)
ORANGE = (0xF2, 0xA1, 0x2E, 255)
VERT = (0x3D, 0xB3, 0x6B, 255)
FEUILLE = (0xF7, 0xF9, 0xFC, 255)
TRAIT = (0xB8, 0xC6, 0xD8, 255)
ARDOISE = (0x2B, 0x3A, 0x4C, 255)
BLANC = (0xFF, 0xFF, 0xFF, 255)


def arrondi(x, y, g, h, d, b, r):
    """Whether (x, y) is in the box (g, h, d, b) with corners of radius r."""
    if not dans(x, y, g, h, d, b):
        return False
    cx = min(max(x, g + r), d - r)
    cy = min(max(y, h + r), b - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def planning(x, y, g, h, d, b, clair=False):
    """A timetable sheet in the box: a rounded sheet, its header band, a
    grid of 4 x 3 cells, three of them booked. A colour or None."""
    r = 0.12 * (d - g)
    if not arrondi(x, y, g, h, d, b, r):
        return None
    u, v = (x - g) / (d - g), (y - h) / (b - h)
    if v < 0.26:
        return BLANC if clair else BLEU
    if u < 0.06 or u > 0.94 or v > 0.94:
        return BLANC if clair else BLEU
    colonne = int((u - 0.06) / 0.88 * 4)
    ligne = int((v - 0.26) / 0.68 * 3)
    cu = (u - 0.06) / 0.88 * 4 - colonne
    cv = (v - 0.26) / 0.68 * 3 - ligne
    if cu < 0.08 or cv < 0.10:
        return TRAIT
    reservees = {(0, 0): ORANGE, (2, 1): VERT, (1, 2): BLEU_CLAIR, (3, 0): BLEU_CLAIR}
    if (colonne, ligne) in reservees and 0.14 < cu < 0.92 and 0.18 < cv < 0.88:
        return reservees[(colonne, ligne)]
    return FEUILLE


def anneaux(x, y, g, h, d, b, clair=False):
    """The two binding rings over a sheet's header."""
    for cx in (g + 0.3 * (d - g), g + 0.7 * (d - g)):
        if distance_segment(x, y, cx, h - 0.05 * (b - h), cx, h + 0.10 * (b - h)) < 0.035 * (d - g):
            return FEUILLE if clair else ARDOISE
    return None


def icone_planning(cote):
    def en(x, y):
        return anneaux(x, y, 0.10, 0.14, 0.90, 0.90) or planning(x, y, 0.10, 0.14, 0.90, 0.90)
    return png(echantillonner_rgba(cote, cote, en), cote)


def globe(x, y, cx, cy, r):
    """A globe: a blue disc with its parallels and meridians in light."""
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if d > r:
        return None
    if d > 0.90 * r:
        return BLEU
    u, v = (x - cx) / r, (y - cy) / r
    epais = 0.06
    if abs(v) < epais / 2 or abs(u) < epais / 2:
        return FEUILLE
    for p in (-0.5, 0.5):
        if abs(v - p) < epais / 2:
            return FEUILLE
    # The meridians: ellipses through the poles.
    for a in (0.5,):
        if abs((u / a) ** 2 + v ** 2 - 1) < epais * 2.2 / a:
            return FEUILLE
    return BLEU_CLAIR


def icone_net(cote):
    return png(echantillonner_rgba(cote, cote, lambda x, y: globe(x, y, 0.5, 0.5, 0.42)), cote)


def plus(x, y, cx, cy, r):
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if d > r:
        return None
    if d > 0.82 * r:
        return BLANC
    if (abs(x - cx) < 0.16 * r and abs(y - cy) < 0.55 * r) or (
            abs(y - cy) < 0.16 * r and abs(x - cx) < 0.55 * r):
        return BLANC
    return VERT


def icone_ajouter_serveur(cote):
    def en(x, y):
        return plus(x, y, 0.70, 0.72, 0.25) or armoire(x, y, 0.14, 0.06, 0.60, 0.94)
    return png(echantillonner_rgba(cote, cote, en), cote)


def logo(echelle):
    """The mark, then rows of lessons as a week's timetable reads."""
    largeur, hauteur = 132 * echelle, 40 * echelle
    rapport = largeur / hauteur
    cours = [
        [(0.00, 0.34, BLEU), (0.40, 0.62, ORANGE), (0.68, 1.00, BLEU_CLAIR)],
        [(0.00, 0.22, VERT), (0.28, 0.70, BLEU), (0.76, 0.92, ORANGE)],
        [(0.10, 0.48, BLEU_CLAIR), (0.54, 0.80, VERT)],
    ]

    def en(x, y):
        # In units of the height: the mark is a square at the left.
        ux = x * rapport
        c = anneaux(ux, y, 0.08, 0.16, 0.92, 0.92) or planning(ux, y, 0.08, 0.16, 0.92, 0.92)
        if c:
            return c
        debut, fin = 1.12, rapport - 0.04
        for i, rangee in enumerate(cours):
            haut = 0.20 + i * 0.24
            if not (haut <= y <= haut + 0.16):
                continue
            for a, b, couleur in rangee:
                g, d = debut + a * (fin - debut), debut + b * (fin - debut)
                if arrondi(ux, y, g, haut, d, haut + 0.16, 0.05):
                    return couleur
        return None

    return png(echantillonner_rgba(largeur, hauteur, en), largeur, hauteur)


def logo_assistance(echelle):
    cote = 40 * echelle

    def en(x, y):
        return (anneaux(x, y, 0.10, 0.14, 0.90, 0.90, True)
                or planning(x, y, 0.10, 0.14, 0.90, 0.90, True))
    return png(echantillonner_rgba(cote, cote, en), cote)


def cadenas(x, y, cx, cy, l):
    """A padlock of width l centred on (cx, cy)."""
    g, d = cx - l / 2, cx + l / 2
    h, b = cy - l * 0.05, cy + l * 0.70
    if arrondi(x, y, g, h, d, b, 0.10 * l):
        trou = ((x - cx) ** 2 + (y - (h + 0.28 * l)) ** 2) ** 0.5 < 0.09 * l or (
            abs(x - cx) < 0.035 * l and h + 0.28 * l <= y <= h + 0.50 * l)
        return ARDOISE if trou else ORANGE
    # The shackle: a half ring above the body.
    rx, ry = 0.30 * l, 0.40 * l
    u, v = (x - cx) / rx, (y - h) / ry
    if y <= h and 0.72 <= (u * u + v * v) ** 0.5 <= 1.0:
        return ARDOISE
    return None


def accueil(echelle):
    largeur, hauteur = 320 * echelle, 220 * echelle
    rapport = largeur / hauteur

    def en(x, y):
        ux = x * rapport
        c = cadenas(ux, y, rapport * 0.68, 0.50, 0.36)
        if c:
            return c
        return (anneaux(ux, y, 0.22, 0.16, 1.02, 0.88)
                or planning(ux, y, 0.22, 0.16, 1.02, 0.88))

    return png(echantillonner_rgba(largeur, hauteur, en), largeur, hauteur)


def main():
    DOSSIER.mkdir(parents=True, exist_ok=True)
    for echelle, suffixe in ((1, ""), (2, "@2x")):
        images = {
            "IconeConsoleChoixPlanning": icone_planning(48 * echelle),
            "IconeConsoleChoixPlanning64": icone_planning(64 * echelle),
            "IconeNet": icone_net(48 * echelle),
            "IconeNet64": icone_net(64 * echelle),
            "IconeAjouterServeur": icone_ajouter_serveur(48 * echelle),
            "IconeLogoOV": logo(echelle),
            "AssistanceLogoOV": logo_assistance(echelle),
            "AccueilOVNet": accueil(echelle),
        }
        for nom, octets in images.items():
            (DOSSIER / f"{nom}{suffixe}.png").write_bytes(octets)


if __name__ == "__main__":
    main()
