#!/usr/bin/env python3
"""Writes the structure spy's class-to-source table: every class or struct
whose name starts with T and which is defined at the top of a header of the
tree, with that header's path from the tree's root, as C++ rows
{u"TName", u"dir/File.h"}, sorted by name. The spy looks at the program's
own windows: test folders (whose fixtures reuse short names) are left
out, and so is a name defined in two headers, rather than guessed.

    ecrire_carte_classes.py <root> <output.inc>
"""

import os
import re
import sys
from pathlib import Path

DOSSIERS_EXCLUS = {"build", "sorties", ".git", ".cache", "docs", "scripts", "bench", "testing"}
DEFINITION = re.compile(
    r"^(?:class|struct)\s+(T[A-Za-z0-9_]*)(?:\s+final)?\s*(?::[^;{]*)?\{", re.M)


def entetes(racine):
    for dossier, sous_dossiers, noms in os.walk(racine):
        relatif = Path(dossier).relative_to(racine)
        # Excluded folders are not even walked (the build folder is large).
        sous_dossiers[:] = sorted(
            d for d in sous_dossiers
            if d != "tests" and not (relatif == Path(".") and d in DOSSIERS_EXCLUS))
        for nom in sorted(noms):
            if nom.endswith(".h"):
                yield relatif / nom


def main():
    racine = Path(sys.argv[1]).resolve()
    sortie = Path(sys.argv[2])
    fichiers = {}
    for relatif in entetes(racine):
        texte = (racine / relatif).read_text(encoding="utf-8", errors="replace")
        for nom in DEFINITION.findall(texte):
            fichiers.setdefault(nom, set()).add(relatif.as_posix())
    lignes = [f'{{u"{nom}", u"{next(iter(chemins))}"}},\n'
              for nom, chemins in sorted(fichiers.items()) if len(chemins) == 1]
    contenu = "".join(lignes)
    # Left alone when unchanged, so that nothing is compiled again.
    if sortie.exists() and sortie.read_text(encoding="utf-8") == contenu:
        return
    sortie.parent.mkdir(parents=True, exist_ok=True)
    sortie.write_text(contenu, encoding="utf-8")


if __name__ == "__main__":
    main()
