#!/usr/bin/env python3
"""Draws the pictures of the support actions (support/actions/images/*.png)
and the maker's mark of the support window's footer
(console/principale/images/AssistanceLogoVelmont.png), each with its master
at twice the size ("<name>@2x.png") that the image cache takes above
96 DPI, anti-aliased on a clear background:

- the answers' pictures (32 x 32, white: they stand on the answers' dark
  buttons): "AssistanceForum" (two speech bubbles), "AssistanceAide" (an
  open book), "AssistanceFAQ" (a question mark in a ring), "AssistanceTuto"
  (a screen with a play sign), "AssistanceDocumentation" (a sheet of
  text), "AssistanceRGPD" (a shield with a padlock);
- the services' pictures (24 x 24, in the window's title colour on the
  light buttons): "AssistanceEmail" (an envelope), "AssistanceTel" (a
  telephone handset), "AssistanceTelechargement" (an arrow into a tray);
- "AssistanceLogoVelmont" (28 x 28, light on the dark footer): a V in a
  ring.

Run it again after changing a colour or a shape here; the pictures are
committed.

    python3 tools/ressources/images_assistance.py
"""

import math
from pathlib import Path

from dessin_png import distance_segment, echantillonner_rgba, png
from images_console import arrondi

RACINE = Path(__file__).resolve().parent.parent.parent
DOSSIER_ACTIONS = RACINE / "support/actions/images"
DOSSIER_CONSOLE = RACINE / "console/principale/images"

BLANC = (0xFF, 0xFF, 0xFF, 255)
TITRE = (0x59, 0x54, 0x51, 255)
CLAIR = (0xE4, 0xEA, 0xF2, 255)


def trait(x, y, points, epaisseur):
    """Whether (x, y) is within epaisseur / 2 of the polyline."""
    return any(distance_segment(x, y, *points[i], *points[i + 1]) <= epaisseur / 2
               for i in range(len(points) - 1))


def anneau(x, y, cx, cy, r, epaisseur):
    return abs(math.hypot(x - cx, y - cy) - r) <= epaisseur / 2


def disque(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) <= r


def bulle(x, y, g, h, d, b, queue_gauche):
    """A rounded speech bubble with its tail under one corner."""
    if arrondi(x, y, g, h, d, b, 0.25 * (b - h)):
        return True
    # The tail: a small triangle under the bubble.
    if b <= y <= b + 0.12:
        pied = g + 0.2 * (d - g) if queue_gauche else d - 0.2 * (d - g)
        largeur = 0.12 * (1 - (y - b) / 0.12)
        return abs(x - pied) <= largeur / 2 + 0.02 and (
            x <= pied + 0.06 if queue_gauche else x >= pied - 0.06)
    return False


def forum(x, y):
    if bulle(x, y, 0.04, 0.12, 0.62, 0.52, True):
        # A gap round the front bubble keeps the two apart.
        if arrondi(x, y, 0.30, 0.36, 0.98, 0.78, 0.12):
            return None
        return BLANC
    if bulle(x, y, 0.36, 0.40, 0.94, 0.74, False):
        return BLANC
    return None


def livre(x, y):
    # Two pages opening from the spine, their lower edges a V.
    gauche = 0.06 <= x <= 0.48 and 0.18 + 0.10 * (0.48 - x) <= y <= 0.80 + 0.08 * (0.48 - x)
    droite = 0.52 <= x <= 0.94 and 0.18 + 0.10 * (x - 0.52) <= y <= 0.80 + 0.08 * (x - 0.52)
    if gauche or droite:
        # Lines of text on each page.
        for ligne in (0.34, 0.48, 0.62):
            if abs(y - ligne - 0.10 * abs(x - 0.5)) < 0.025 and 0.14 < abs(x - 0.5) * 2 < 0.74:
                return None
        return BLANC
    return None


def faq(x, y):
    if anneau(x, y, 0.5, 0.5, 0.42, 0.09):
        return BLANC
    # The question mark: an arc, a stem, a dot.
    arc = [(0.5 + 0.14 * math.cos(a), 0.38 + 0.13 * math.sin(a))
           for a in [math.pi * (1.0 + i / 10 * 1.5) for i in range(11)]]
    if trait(x, y, arc + [(0.5, 0.56), (0.5, 0.60)], 0.09):
        return BLANC
    if disque(x, y, 0.5, 0.72, 0.055):
        return BLANC
    return None


def tutoriel(x, y):
    if arrondi(x, y, 0.04, 0.14, 0.96, 0.74, 0.08):
        # The play sign cut out of the screen.
        u = (x - 0.40) / 0.26
        if 0 <= u <= 1 and abs(y - 0.44) <= 0.15 * (1 - u):
            return None
        return BLANC
    if trait(x, y, [(0.30, 0.88), (0.70, 0.88)], 0.07) or trait(x, y, [(0.5, 0.74), (0.5, 0.88)], 0.07):
        return BLANC
    return None


def documentation(x, y):
    # A sheet with its top right corner folded.
    if 0.16 <= x <= 0.84 and 0.06 <= y <= 0.94 and (x - 0.62) <= (y - 0.06):
        if 0.62 <= x and y <= 0.28 and (x - 0.62) >= (y - 0.06) - 0.05:
            return None
        for ligne in (0.42, 0.56, 0.70, 0.84):
            if abs(y - ligne) < 0.03 and 0.26 <= x <= (0.74 if ligne < 0.8 else 0.56):
                return None
        return BLANC
    return None


def rgpd(x, y):
    # A shield: straight top, sides curving down to a point.
    if 0.10 <= y <= 0.94:
        v = (y - 0.10) / 0.84
        demi = 0.38 if v < 0.45 else 0.38 * math.cos((v - 0.45) / 0.55 * math.pi / 2)
        if abs(x - 0.5) <= demi:
            # The padlock cut out of it.
            if arrondi(x, y, 0.36, 0.44, 0.64, 0.66, 0.03):
                return None
            if y < 0.44 and anneau(x, y, 0.5, 0.44, 0.09, 0.05):
                return None
            return BLANC
    return None


def enveloppe(x, y):
    if arrondi(x, y, 0.06, 0.20, 0.94, 0.80, 0.06):
        if trait(x, y, [(0.10, 0.26), (0.5, 0.56), (0.90, 0.26)], 0.08):
            return None
        return TITRE
    return None


def telephone(x, y):
    # A handset: two rounded ends joined by a curved grip.
    if arrondi(x, y, 0.08, 0.08, 0.36, 0.34, 0.08) or arrondi(x, y, 0.66, 0.66, 0.92, 0.92, 0.08):
        return TITRE
    if anneau(x, y, 0.84, 0.16, 0.62, 0.16) and x <= 0.62 and y >= 0.24:
        return TITRE
    if anneau(x, y, 0.84, 0.16, 0.62, 0.16) and x <= 0.74 and y >= 0.30:
        return TITRE
    return None


def telechargement(x, y):
    if trait(x, y, [(0.5, 0.06), (0.5, 0.58)], 0.12):
        return TITRE
    if trait(x, y, [(0.26, 0.38), (0.5, 0.62), (0.74, 0.38)], 0.12):
        return TITRE
    if trait(x, y, [(0.10, 0.64), (0.10, 0.90), (0.90, 0.90), (0.90, 0.64)], 0.10):
        return TITRE
    return None


def logo_velmont(x, y):
    if anneau(x, y, 0.5, 0.5, 0.42, 0.08):
        return CLAIR
    if trait(x, y, [(0.30, 0.30), (0.5, 0.72), (0.70, 0.30)], 0.12):
        return CLAIR
    return None


ACTIONS = {
    "AssistanceForum": (forum, 32),
    "AssistanceAide": (livre, 32),
    "AssistanceFAQ": (faq, 32),
    "AssistanceTuto": (tutoriel, 32),
    "AssistanceDocumentation": (documentation, 32),
    "AssistanceRGPD": (rgpd, 32),
    "AssistanceEmail": (enveloppe, 24),
    "AssistanceTel": (telephone, 24),
    "AssistanceTelechargement": (telechargement, 24),
}


def main():
    DOSSIER_ACTIONS.mkdir(parents=True, exist_ok=True)
    for echelle, suffixe in ((1, ""), (2, "@2x")):
        for nom, (forme, cote) in ACTIONS.items():
            c = cote * echelle
            (DOSSIER_ACTIONS / f"{nom}{suffixe}.png").write_bytes(png(echantillonner_rgba(c, c, forme), c))
        c = 28 * echelle
        (DOSSIER_CONSOLE / f"AssistanceLogoVelmont{suffixe}.png").write_bytes(
            png(echantillonner_rgba(c, c, logo_velmont), c))


if __name__ == "__main__":
    main()
