#!/usr/bin/env python3
"""Writes a placeholder outline for every glyph of the table below F000
that has neither an SVG nor a line in correspondances.txt: a framed square
showing the code's last three hexadecimal digits, a starting file for a
glyph being added. Never overwrites an existing file.

The placeholder carries the marker attribute data-ebauche on its svg
element, and the font builder refuses a glyph whose SVG carries it: a
placeholder is a step while drawing, never a glyph of the font. Remove the
marker when the drawing replaces the placeholder.

    ebauches.py <glyphes.txt> <svg folder> <correspondances.txt>
"""

import re
import sys
from pathlib import Path

# The build must leave the source tree as it was: no bytecode beside it.
sys.dont_write_bytecode = True
import correspondances  # noqa: E402
import table_glyphes  # noqa: E402

MARQUE = "data-ebauche"
_MARQUE = re.compile(r"<svg\b[^>]*\s" + MARQUE + r"\s*=", re.S)

# Seven segments: a top, b top right, c bottom right, d bottom, e bottom
# left, f top left, g middle.
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc",
    "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg",
    "A": "abcefg", "B": "cdefg", "C": "adef", "D": "bcdeg", "E": "adefg", "F": "aefg",
}
LARGEUR, HAUTEUR, ECART, HAUT = 170, 340, 75, 330


def est_ebauche(texte_svg):
    """True when an SVG's text is a placeholder (its svg element carries the marker)."""
    return _MARQUE.search(texte_svg) is not None


def chiffre(x, caractere):
    y0, y1, y2 = HAUT, HAUT + HAUTEUR // 2, HAUT + HAUTEUR
    x0, x1 = x, x + LARGEUR
    traits = {
        "a": (x0, y0, x1, y0), "b": (x1, y0, x1, y1), "c": (x1, y1, x1, y2),
        "d": (x0, y2, x1, y2), "e": (x0, y1, x0, y2), "f": (x0, y0, x0, y1),
        "g": (x0, y1, x1, y1),
    }
    return " ".join(f"M{a} {b}L{c} {d}" for a, b, c, d in (traits[s] for s in SEGMENTS[caractere]))


def _svg(elements, marque=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000"{marque}>\n'
            + "".join(f"  {e}\n" for e in elements) + "</svg>\n")


def _cadre():
    return '<rect x="90" y="90" width="820" height="820" rx="90" fill="none" stroke="#000" stroke-width="60"/>'


def _traits(traits):
    return f'<path d="{traits}" fill="none" stroke="#000" stroke-width="56" stroke-linecap="round"/>'


def _traits_chiffres(code):
    chiffres = f"{code:04X}"[1:]
    debut = (1000 - (3 * LARGEUR + 2 * ECART)) // 2
    return [chiffre(debut + i * (LARGEUR + ECART), c) for i, c in enumerate(chiffres)]


def ebauche(code):
    """The placeholder SVG of a code."""
    return _svg([f"<!-- placeholder for U+{code:04X}: still to draw -->", _cadre(),
                 _traits(" ".join(_traits_chiffres(code)))], f' {MARQUE}="U+{code:04X}"')


def parties(code):
    """The placeholder of a code as separate SVGs (the frame, then each
    digit in its place) whose outlines together are the placeholder's: few
    distinct parts, that a builder of many placeholders draws once each."""
    return [_svg([_cadre()])] + [_svg([_traits(t)]) for t in _traits_chiffres(code)]


def main(arguments):
    if len(arguments) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    table, dossier, fichier_correspondances = arguments
    pris = correspondances.lire(fichier_correspondances).glyphes
    for code, nom in table_glyphes.lire(table):
        if code >= table_glyphes.PREMIER_CODE_SOURCE or nom in pris:
            continue
        chemin = Path(dossier) / f"{nom}.svg"
        if not chemin.exists():
            chemin.write_text(ebauche(code), encoding="utf-8")
            print(f"placeholder written: {chemin}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
