#!/usr/bin/env python3
"""Builds the icon font "Ornafont" (TrueType) from the glyph table, the
project's SVG outlines and the source font of the codes from F000 on.

    construire_police.py <glyphes.txt> <svg folder> <source.ttf> <OFL text> <out.ttf>

Runs on python3-fontforge, at build time only. Fails, and writes nothing,
when a table code would end up without an outline, so that a font missing
a glyph can never be built.
"""

import os
import sys
from pathlib import Path

import fontforge

# The build must leave the source tree as it was: no bytecode beside it.
sys.dont_write_bytecode = True
import table_glyphes  # noqa: E402

FAMILLE = "Ornafont"
EM = 1000
# The source font's proportions (1536 up, 256 down on 1792) on a 1000-unit
# em: an SVG's 1000 x 1000 view box then covers exactly the em, top at the
# ascent, as the source glyphs do.
ASCENT = 857
DESCENT = 143
VERSION = "Version 1.000"
NOTICE_PROJET = ("Glyphs U+E900 to U+EA4C: Copyright 2026 the console's developers, "
                 "under the same licence.")


def echec(message):
    print(f"construire_police: {message}", file=sys.stderr)
    sys.exit(1)


def garder_glyphes_source(police, paires_source):
    """Keeps only the source glyphs the table names, renamed after it."""
    voulus = {code: nom for code, nom in paires_source}
    for code in voulus:
        if code not in police or police[code].foreground.isEmpty():
            echec(f"the source font has no outline at U+{code:04X}")
    for glyphe in list(police.glyphs()):
        if glyphe.glyphname == ".notdef":
            continue
        if glyphe.unicode not in voulus:
            police.removeGlyph(glyphe)
        else:
            # No second code may point at a kept glyph: the font holds
            # exactly the table's codes.
            glyphe.altuni = None
    # Through temporary names: a table name may be a source name of
    # another kept glyph.
    for code in voulus:
        police[code].glyphname = f"tmp{code:04X}"
    for code, nom in voulus.items():
        police[code].glyphname = nom


def ajouter_glyphes_svg(police, paires_projet, dossier):
    for code, nom in paires_projet:
        svg = Path(dossier) / f"{nom}.svg"
        if not svg.is_file():
            echec(f"no outline for U+{code:04X}: {svg} is missing")
        glyphe = police.createChar(code, nom)
        glyphe.importOutlines(str(svg))
        glyphe.removeOverlap()
        glyphe.correctDirection()
        glyphe.round()
        glyphe.width = EM
        if glyphe.foreground.isEmpty():
            echec(f"{svg} gives an empty outline")


def nommer(police, source_copyright, licence):
    police.familyname = FAMILLE
    police.fontname = FAMILLE
    police.fullname = FAMILLE
    police.version = VERSION
    copyright_ = f"{source_copyright} {NOTICE_PROJET}"
    police.copyright = copyright_
    # Only this font's own names: the source's vendor, URLs and trademark
    # notice do not describe a modified version.
    police.sfnt_names = (
        ("English (US)", "Copyright", copyright_),
        ("English (US)", "Family", FAMILLE),
        ("English (US)", "SubFamily", "Regular"),
        ("English (US)", "UniqueID", f"{FAMILLE};{VERSION}"),
        ("English (US)", "Fullname", FAMILLE),
        ("English (US)", "Version", VERSION),
        ("English (US)", "PostScriptName", FAMILLE),
        ("English (US)", "Descriptor",
         "Icon font of the administration console. Glyphs U+F000 to U+F2D4 "
         "come from Debian's fonts-font-awesome, under the SIL Open Font "
         "License 1.1, with their family renamed."),
        ("English (US)", "License", licence),
    )


def main(arguments):
    if len(arguments) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    table, dossier_svg, source, fichier_licence, sortie = arguments
    paires = table_glyphes.lire(table)
    paires_source = [(c, n) for c, n in paires if c >= table_glyphes.PREMIER_CODE_SOURCE]
    paires_projet = [(c, n) for c, n in paires if c < table_glyphes.PREMIER_CODE_SOURCE]
    licence = Path(fichier_licence).read_text(encoding="utf-8").strip()

    police = fontforge.open(source)
    source_copyright = police.copyright.strip()
    if not source_copyright:
        echec(f"{source} carries no copyright notice")
    police.em = EM
    police.ascent = ASCENT
    police.descent = DESCENT
    garder_glyphes_source(police, paires_source)
    ajouter_glyphes_svg(police, paires_projet, dossier_svg)
    for glyphe in police.glyphs():
        glyphe.unlinkRef()
    nommer(police, source_copyright, licence)
    police.os2_winascent = ASCENT
    police.os2_windescent = DESCENT
    police.hhea_ascent = ASCENT
    police.hhea_descent = -DESCENT
    police.os2_typoascent = ASCENT
    police.os2_typodescent = -DESCENT
    police.os2_typolinegap = 0
    police.hhea_linegap = 0

    # Written beside, then renamed: a failed build leaves no font behind.
    chemin = Path(sortie)
    chemin.parent.mkdir(parents=True, exist_ok=True)
    provisoire = chemin.with_name(chemin.name + ".tmp.ttf")
    police.generate(str(provisoire), flags=("omit-instructions", "no-FFTM-table"))
    police.close()
    os.replace(provisoire, chemin)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
