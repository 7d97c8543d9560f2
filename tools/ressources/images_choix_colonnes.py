#!/usr/bin/env python3
"""Draws the pictures of the column chooser (ui/selection/colonnes/images/*.png),
each with its master at twice the size ("<name>@2x.png") that the image
cache takes above 96 DPI, on a clear background, anti-aliased:

- "Sigma" and "SigmaInactif": the cumul mark, a capital sigma, dark blue
  when the column is cumulated, light grey when it only could be;
- "DeployerPourListe1" to "DeployerPourListe9": the cumul level of a
  column, its digit on a rounded tile, as the strip of six state images
  side by side that the lists take (normal, disabled, pressed, down, mouse
  over, down with the mouse over); "CumulSans" the same strip with a dash
  (a level beyond the ninth);
- "PaletteDesCouleurs": a column whose cells show a colour, four colour
  swatches in a frame.

Run it again after changing a colour or a shape here; the pictures are
committed.

    python3 tools/ressources/images_choix_colonnes.py
"""

from pathlib import Path

from dessin_png import distance_segment, echantillonner_rgba, png

DOSSIER = (Path(__file__).resolve().parent.parent.parent
           / "ui/selection/colonnes/images")

COTE = 16

SIGMA_ACTIF = (0x1F, 0x4E, 0x9A)
SIGMA_INACTIF = (0xB4, 0xB9, 0xC0)

# The level tiles: (tile, digit) per state.
ETATS_NIVEAU = [
    ((0x3A, 0x7B, 0xD5), (0xFF, 0xFF, 0xFF)),  # normal
    ((0xC4, 0xC9, 0xD0), (0xF4, 0xF5, 0xF7)),  # disabled
    ((0x1F, 0x4E, 0x9A), (0xFF, 0xFF, 0xFF)),  # pressed
    ((0x1F, 0x4E, 0x9A), (0xFF, 0xFF, 0xFF)),  # down
    ((0x5C, 0x98, 0xE8), (0xFF, 0xFF, 0xFF)),  # mouse over
    ((0x2A, 0x62, 0xB8), (0xFF, 0xFF, 0xFF)),  # down, mouse over
]

# The seven segments of a digit, in fractions of its box: a top, b top
# right, c bottom right, d bottom, e bottom left, f top left, g middle.
SEGMENTS = {
    "a": ((0, 0), (1, 0)), "b": ((1, 0), (1, 0.5)), "c": ((1, 0.5), (1, 1)),
    "d": ((0, 1), (1, 1)), "e": ((0, 0.5), (0, 1)), "f": ((0, 0), (0, 0.5)),
    "g": ((0, 0.5), (1, 0.5)),
}
CHIFFRES = {
    1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc",
    8: "abcdefg", 9: "gfabcd",
}


def sigma(echelle, couleur):
    cote = COTE * echelle
    traits = [((0.76, 0.22), (0.26, 0.22)), ((0.26, 0.22), (0.54, 0.50)),
              ((0.54, 0.50), (0.26, 0.78)), ((0.26, 0.78), (0.76, 0.78))]
    demi = 0.075

    def en(x, y):
        if any(distance_segment(x, y, *a, *b) <= demi for a, b in traits):
            return couleur + (255,)
        return None

    return png(echantillonner_rgba(cote, cote, en), cote)


def tuile(x, y, couleur):
    """A rounded square nearly the picture's size."""
    g, h, d, b, r = 0.06, 0.06, 0.94, 0.94, 0.22
    cx = min(max(x, g + r), d - r)
    cy = min(max(y, h + r), b - r)
    if ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 <= r:
        return couleur + (255,)
    return None


def niveau(echelle, chiffre):
    """The strip of six states; chiffre None draws a dash."""
    cote = COTE * echelle
    # The digit's box, and its stroke's half width.
    g, h, l, t = 0.34, 0.24, 0.32, 0.52
    demi = 0.065
    if chiffre is None:
        traits = [((0.30, 0.5), (0.70, 0.5))]
    else:
        traits = [((g + a[0] * l, h + a[1] * t), (g + b[0] * l, h + b[1] * t))
                  for a, b in (SEGMENTS[s] for s in CHIFFRES[chiffre])]

    bandes = []
    for fond, trace in ETATS_NIVEAU:
        def en(x, y, fond=fond, trace=trace):
            c = tuile(x, y, fond)
            if c and any(distance_segment(x, y, *a, *b) <= demi for a, b in traits):
                return trace + (255,)
            return c
        bandes.append(echantillonner_rgba(cote, cote, en))
    lignes = [b"".join(bande[y] for bande in bandes) for y in range(cote)]
    return png(lignes, cote * len(ETATS_NIVEAU), cote)


def palette(echelle):
    cote = COTE * echelle
    couleurs = [(0xE0, 0x3A, 0x3A), (0x2E, 0xB8, 0x5C), (0x3A, 0x7B, 0xD5), (0xF2, 0xB1, 0x34)]

    def en(x, y):
        if not (0.06 <= x <= 0.94 and 0.06 <= y <= 0.94):
            return None
        if x < 0.14 or x > 0.86 or y < 0.14 or y > 0.86 or 0.47 < x < 0.53 or 0.47 < y < 0.53:
            return (0x50, 0x55, 0x5C, 255)  # the frame and the gaps
        return couleurs[(x >= 0.5) + 2 * (y >= 0.5)] + (255,)

    return png(echantillonner_rgba(cote, cote, en), cote)


def main():
    DOSSIER.mkdir(parents=True, exist_ok=True)
    for echelle, suffixe in ((1, ""), (2, "@2x")):
        images = {
            "Sigma": sigma(echelle, SIGMA_ACTIF),
            "SigmaInactif": sigma(echelle, SIGMA_INACTIF),
            "CumulSans": niveau(echelle, None),
            "PaletteDesCouleurs": palette(echelle),
        }
        for n in range(1, 10):
            images[f"DeployerPourListe{n}"] = niveau(echelle, n)
        for nom, octets in images.items():
            (DOSSIER / f"{nom}{suffixe}.png").write_bytes(octets)


if __name__ == "__main__":
    main()
