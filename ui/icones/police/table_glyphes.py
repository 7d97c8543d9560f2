"""Reads glyphes.txt, the icon font's table of glyphs (code and name, one a
line), for the font builder and the C++ table writer. Refuses a table whose
codes or names repeat, so that neither output can silently lose a glyph."""

import re
from pathlib import Path

PREMIER_CODE_SOURCE = 0xF000
_LIGNE = re.compile(r"^([0-9A-F]{4}) ([A-Za-z0-9_]+)$")


def lire(chemin):
    """The (code, name) pairs in file order."""
    paires = []
    codes, noms = set(), set()
    for numero, ligne in enumerate(Path(chemin).read_text(encoding="utf-8").splitlines(), 1):
        ligne = ligne.strip()
        if not ligne or ligne.startswith("#"):
            continue
        m = _LIGNE.match(ligne)
        if not m:
            raise ValueError(f"{chemin}:{numero}: expected '<HHHH> <name>': {ligne!r}")
        code, nom = int(m.group(1), 16), m.group(2)
        if code in codes:
            raise ValueError(f"{chemin}:{numero}: code {code:04X} appears twice")
        # Names are file names too: refuse two that differ only by case.
        if nom.lower() in noms:
            raise ValueError(f"{chemin}:{numero}: name {nom!r} appears twice")
        codes.add(code)
        noms.add(nom.lower())
        paires.append((code, nom))
    return paires
