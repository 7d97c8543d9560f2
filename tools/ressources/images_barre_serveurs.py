#!/usr/bin/env python3
"""Draws the pictures of the bar of servers (console/barre/images/*.png),
each with its master at twice the size ("<name>@2x.png") that the image
cache takes above 96 DPI, on a clear background, anti-aliased:

- the scroll arrows "ConsoleFlecheHautPlanning" and "ConsoleFlecheBasPlanning":
  a chevron, as the strip of six state images side by side that the flat
  image button takes (normal, disabled, pressed, down, mouse over, down
  with the mouse over), light on the bar's dark colour;
- the state diodes "DiodeVerte", "DiodeRouge" and "DiodeGris" (a stopped
  service, in the plannings list): a lit disc with a ring;
- the tiles' pictures "Serveur" (one server cabinet) and "ServeursDistants"
  (two cabinets and a link: the list of remote servers).

Run it again after changing a colour or a shape here; the pictures are
committed.

    python3 tools/ressources/images_barre_serveurs.py
"""

from pathlib import Path

from dessin_png import distance_segment, echantillonner_rgba, png

DOSSIER = Path(__file__).resolve().parent.parent.parent / "console/barre/images"

# The arrows: one state is LARGEUR_FLECHE x HAUTEUR_FLECHE at 96 DPI.
LARGEUR_FLECHE = 28
HAUTEUR_FLECHE = 16
EPAISSEUR_FLECHE = 3.0
COULEURS_FLECHE = [
    (0xE4, 0xEA, 0xF2),  # normal
    (0x7E, 0x8A, 0x98),  # disabled
    (0xFF, 0xFF, 0xFF),  # pressed
    (0xFF, 0xFF, 0xFF),  # down
    (0xFF, 0xFF, 0xFF),  # mouse over
    (0xFF, 0xFF, 0xFF),  # down, mouse over
]

COTE_DIODE = 12
DIODES = [("DiodeVerte", (0x2E, 0xB8, 0x5C)), ("DiodeRouge", (0xE0, 0x3A, 0x3A)),
          ("DiodeGris", (0x9A, 0xA1, 0xAA))]

COTE_SERVEUR = 48


def fleche(echelle, vers_le_haut):
    largeur, hauteur = LARGEUR_FLECHE * echelle, HAUTEUR_FLECHE * echelle
    haut, bas = (0.28, 0.72) if vers_le_haut else (0.72, 0.28)
    traits = [((0.30, bas), (0.50, haut)), ((0.50, haut), (0.70, bas))]
    demi = EPAISSEUR_FLECHE * echelle / 2

    def forme(px, py):
        return any(distance_segment(px * largeur, py * hauteur, a[0] * largeur, a[1] * hauteur,
                                    b[0] * largeur, b[1] * hauteur) <= demi for a, b in traits)

    bandes = []
    for couleur in COULEURS_FLECHE:
        bandes.append(echantillonner_rgba(largeur, hauteur,
                                     lambda x, y, c=couleur: c + (255,) if forme(x, y) else None))
    lignes = [b"".join(bande[y] for bande in bandes) for y in range(hauteur)]
    return png(lignes, largeur * len(COULEURS_FLECHE), hauteur)


def diode(echelle, couleur):
    cote = COTE_DIODE * echelle
    clair = tuple(min(255, c + 70) for c in couleur)
    sombre = tuple(c * 6 // 10 for c in couleur)

    def en(x, y):
        d = ((x - 0.5) ** 2 + (y - 0.5) ** 2) ** 0.5
        if d > 0.46:
            return None
        if d > 0.36:
            return sombre + (255,)
        # A highlight towards the top left.
        reflet = ((x - 0.38) ** 2 + (y - 0.36) ** 2) ** 0.5 < 0.13
        return (clair if reflet else couleur) + (255,)

    return png(echantillonner_rgba(cote, cote, en), cote)


def dans(x, y, g, h, d, b):
    return g <= x <= d and h <= y <= b


def armoire(x, y, g, h, d, b):
    """A server cabinet in the box (g, h, d, b): the case, three drive bays
    and their lights. A colour or None."""
    if not dans(x, y, g, h, d, b):
        return None
    l, t = d - g, b - h
    u, v = (x - g) / l, (y - h) / t
    if u < 0.07 or u > 0.93 or v < 0.04 or v > 0.96:
        return (0x2B, 0x3A, 0x4C, 255)  # the case's edge
    for i in range(3):
        haut = 0.10 + i * 0.22
        if dans(u, v, 0.16, haut, 0.84, haut + 0.15):
            if dans(u, v, 0.66, haut + 0.05, 0.76, haut + 0.10):
                return (0x4C, 0xE0, 0x7A, 255)  # a drive's light
            return (0x3C, 0x50, 0x68, 255)
    return (0xC9, 0xD4, 0xE0, 255)  # the case's face


def serveur(echelle):
    cote = COTE_SERVEUR * echelle
    return png(echantillonner_rgba(cote, cote, lambda x, y: armoire(x, y, 0.27, 0.06, 0.73, 0.94)),
               cote)


def serveurs_distants(echelle):
    cote = COTE_SERVEUR * echelle

    def en(x, y):
        for boite in ((0.06, 0.14, 0.40, 0.86), (0.60, 0.14, 0.94, 0.86)):
            c = armoire(x, y, *boite)
            if c:
                return c
        if distance_segment(x, y, 0.40, 0.50, 0.60, 0.50) < 0.035:
            return (0xF2, 0xB1, 0x34, 255)  # the link
        return None

    return png(echantillonner_rgba(cote, cote, en), cote)


def main():
    DOSSIER.mkdir(parents=True, exist_ok=True)
    for echelle, suffixe in ((1, ""), (2, "@2x")):
        images = {
            "ConsoleFlecheHautPlanning": fleche(echelle, True),
            "ConsoleFlecheBasPlanning": fleche(echelle, False),
            "Serveur": serveur(echelle),
            "ServeursDistants": serveurs_distants(echelle),
        }
        for nom, couleur in DIODES:
            images[nom] = diode(echelle, couleur)
        for nom, octets in images.items():
            (DOSSIER / f"{nom}{suffixe}.png").write_bytes(octets)


if __name__ == "__main__":
    main()
