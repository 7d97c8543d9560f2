#!/usr/bin/env python3
"""Draws the diodes of the web server's banner
(console/serveurhttp/bandeau/images/*.png): "DiodeRouge24", "DiodeVerte24"
and "DiodeGris24", a lit disc with a darker ring and a highlight, 24 pixels
at 96 DPI, each with its master at twice the size ("<name>@2x.png") that
the image cache takes above 96 DPI, on a clear background, anti-aliased
as the bar of servers' diodes are.

Run it again after changing a colour or the shape here; the pictures are
committed.

    python3 tools/ressources/diodes_bandeau_serveur_http.py
"""

from pathlib import Path

from dessin_png import echantillonner_rgba, png

DOSSIER = (Path(__file__).resolve().parent.parent.parent
           / "console/serveurhttp/bandeau/images")

COTE = 24
DIODES = [("DiodeRouge24", (0xE0, 0x3A, 0x3A)), ("DiodeVerte24", (0x2E, 0xB8, 0x5C)),
          ("DiodeGris24", (0x9A, 0xA1, 0xAA))]


def diode(echelle, couleur):
    cote = COTE * echelle
    clair = tuple(min(255, c + 70) for c in couleur)
    sombre = tuple(c * 6 // 10 for c in couleur)

    def en(x, y):
        d = ((x - 0.5) ** 2 + (y - 0.5) ** 2) ** 0.5
        if d > 0.44:
            return None
        if d > 0.36:
            return sombre + (255,)
        # A highlight towards the top left.
        reflet = ((x - 0.38) ** 2 + (y - 0.36) ** 2) ** 0.5 < 0.12
        return (clair if reflet else couleur) + (255,)

    return png(echantillonner_rgba(cote, cote, en), cote)


def main():
    DOSSIER.mkdir(parents=True, exist_ok=True)
    for echelle, suffixe in ((1, ""), (2, "@2x")):
        for nom, couleur in DIODES:
            (DOSSIER / f"{nom}{suffixe}.png").write_bytes(diode(echelle, couleur))


if __name__ == "__main__":
    main()
