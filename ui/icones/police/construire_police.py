#!/usr/bin/env python3
"""Builds the icon font "Ornafont" (TrueType) from the glyph table, the
project's SVG outlines, the icons that correspondances.txt names and the
source font of the codes from F000 on.

    construire_police.py [--ebauches] <glyphes.txt> <svg folder> <correspondances.txt>
                         <source.ttf> <OFL text> <out.ttf>

Runs on python3-fontforge, at build time only. Fails, and writes nothing,
when a table code would end up without an outline, with a placeholder's
outline, or with two possible ones, so that such a font can never be built.

With --ebauches every glyph below F000 is instead the placeholder that
ebauches.py writes for its code: the reference the tests compare the real
glyphs with.
"""

import argparse
import os
import sys
import tempfile
from pathlib import Path

import fontforge
import psMat

# The build must leave the source tree as it was: no bytecode beside it.
sys.dont_write_bytecode = True
import correspondances  # noqa: E402
import ebauches  # noqa: E402
import table_glyphes  # noqa: E402

FAMILLE = "Ornafont"
EM = 1000
# The source font's proportions (1536 up, 256 down on 1792) on a 1000-unit
# em: an SVG's 1000 x 1000 view box then covers exactly the em, top at the
# ascent, as the source glyphs do; an icon set's em square is placed on it
# the same way.
ASCENT = 857
DESCENT = 143
VERSION = "Version 1.000"
NOTICE_SOURCE = "Glyphs U+F000 to U+F2D4 from Font Awesome 4.7:"
NOTICE_PROJET = ("The other glyphs from U+E900 to U+EA4C: Copyright 2026 the console's "
                 "developers, under the SIL Open Font License 1.1.")
LICENCE_SOURCE = ("Glyphs U+F000 to U+F2D4: Font Awesome 4.7 (fonts-font-awesome), "
                  "under the SIL Open Font License 1.1")
LICENCE_PROJET = ("the other glyphs from U+E900 to U+EA4C: drawn by the console's "
                  "developers, under the SIL Open Font License 1.1")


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


class IconesSources:
    """The icon sets' fonts and names, opened once each, when first needed."""

    def __init__(self, table):
        self.table = table
        self._polices, self._codes = {}, {}

    def code(self, correspondance):
        cle = correspondance.source
        if cle not in self._codes:
            fichier = self.table.sources[cle].noms
            if not Path(fichier).is_file():
                echec(f"{fichier} is missing (package {self.table.sources[cle].paquet})")
            self._codes[cle] = correspondances.codes_des_icones(fichier)
        code = self._codes[cle].get(correspondance.icone)
        if code is None:
            echec(f"{correspondance.ligne}: {correspondance.nom}: no icon "
                  f"{correspondance.icone!r} in {self.table.sources[cle].noms}")
        return code

    def police(self, cle):
        if cle not in self._polices:
            fichier = self.table.sources[cle].police
            if not Path(fichier).is_file():
                echec(f"{fichier} is missing (package {self.table.sources[cle].paquet})")
            self._polices[cle] = fontforge.open(fichier)
        return self._polices[cle]

    def fermer(self):
        for police in self._polices.values():
            police.close()


def plan_des_glyphes(paires_projet, dossier, table, icones):
    """Where each glyph below F000 takes its outline: ("svg", path) or
    ("icone", correspondence). Fails on a glyph with none, with both, with
    a placeholder, and on an SVG or a correspondence the table does not
    name."""
    noms = {nom for _, nom in paires_projet}
    for svg in sorted(Path(dossier).glob("*.svg")):
        if svg.stem not in noms:
            echec(f"{svg} names no glyph below F000 of the table")
    for nom, c in table.glyphes.items():
        if nom not in noms:
            echec(f"{c.ligne}: {nom} is no glyph below F000 of the table")
    plan = []
    for code, nom in paires_projet:
        svg = Path(dossier) / f"{nom}.svg"
        c = table.glyphes.get(nom)
        if c and svg.exists():
            echec(f"U+{code:04X} {nom} has two outlines, {svg} and {c.ligne}: keep one")
        if c:
            plan.append((code, nom, "icone", c))
        elif not svg.is_file():
            echec(f"no outline for U+{code:04X} {nom}: {svg} is missing "
                  "and correspondances.txt does not name it")
        elif ebauches.est_ebauche(svg.read_text(encoding="utf-8")):
            echec(f"U+{code:04X} {nom}: {svg} is a placeholder ({ebauches.MARQUE}): "
                  "draw it, or name an icon for it in correspondances.txt")
        else:
            plan.append((code, nom, "svg", svg))
    verifier_partages(table, icones)
    return plan


def verifier_partages(table, icones):
    """Two glyphs take one icon only when the table says they share it."""
    par_icone = {}
    for c in table.glyphes.values():
        par_icone.setdefault((c.source, icones.code(c)), []).append(c)
    for c in table.glyphes.values():
        if c.partage:
            autre = table.glyphes[c.partage]
            if (autre.source, icones.code(autre)) != (c.source, icones.code(c)):
                echec(f"{c.ligne}: {c.nom} shares with {autre.nom}, which takes another icon")
    for groupe in par_icone.values():
        for autre in groupe[1:]:
            if not table.partagent(groupe[0].nom, autre.nom):
                echec(f"{autre.ligne}: {groupe[0].nom} and {autre.nom} take the same icon "
                      f"({autre.source} {autre.icone}): say 'partage' if they are to look alike")


def importer_svg(police, code, nom, svg):
    glyphe = police.createChar(code, nom)
    glyphe.importOutlines(str(svg))
    glyphe.removeOverlap()
    glyphe.correctDirection()
    glyphe.round()
    glyphe.width = EM
    if glyphe.foreground.isEmpty():
        echec(f"{svg} gives an empty outline")


def importer_icone(police, code, nom, c, icones):
    source = icones.police(c.source)
    code_source = icones.code(c)
    if code_source not in source:
        echec(f"{c.ligne}: {nom}: {icones.table.sources[c.source].police} has no glyph "
              f"for {c.icone!r} (U+{code_source:04X})")
    modele = source[code_source]
    modele.unlinkRef()
    # The icon's em square onto ours: centred across, its descent onto ours.
    trace = modele.foreground.dup()
    trace.transform(psMat.compose(
        psMat.translate((source.em - modele.width) / 2, source.descent),
        psMat.compose(psMat.scale(EM / source.em), psMat.translate(0, -DESCENT))))
    glyphe = police.createChar(code, nom)
    glyphe.foreground = trace
    glyphe.round()
    glyphe.width = EM
    if glyphe.foreground.isEmpty():
        echec(f"{c.ligne}: {nom}: icon {c.icone!r} gives an empty outline")


def ajouter_glyphes_projet(police, plan, icones):
    for code, nom, sorte, origine in plan:
        if sorte == "svg":
            importer_svg(police, code, nom, origine)
        else:
            importer_icone(police, code, nom, origine, icones)


def ajouter_ebauches(police, paires_projet):
    # Each distinct part (the frame, a digit in its place) is drawn once:
    # expanding the strokes is what takes time, and 333 placeholders share
    # 49 parts.
    brouillon = fontforge.font()
    brouillon.em, brouillon.ascent, brouillon.descent = EM, ASCENT, DESCENT
    brouillon.is_quadratic = police.is_quadratic
    traces = {}
    with tempfile.TemporaryDirectory() as dossier:
        svg = Path(dossier) / "partie.svg"
        for code, nom in paires_projet:
            glyphe = police.createChar(code, nom)
            for partie in ebauches.parties(code):
                if partie not in traces:
                    svg.write_text(partie, encoding="utf-8")
                    modele = brouillon.createChar(-1, f"partie{len(traces)}")
                    modele.importOutlines(str(svg))
                    traces[partie] = modele.foreground.dup()
                glyphe.foreground += traces[partie]
            glyphe.removeOverlap()
            glyphe.correctDirection()
            glyphe.round()
            glyphe.width = EM
    brouillon.close()


def sources_employees(table):
    cles = []
    for c in table.glyphes.values():
        if c.source not in cles:
            cles.append(c.source)
    return [table.sources[cle] for cle in sorted(cles)]


def nommer(police, source_copyright, licence, sources):
    police.familyname = FAMILLE
    police.fontname = FAMILLE
    police.fullname = FAMILLE
    police.version = VERSION
    copyright_ = " ".join([f"{NOTICE_SOURCE} {source_copyright}"]
                          + [s.notice for s in sources] + [NOTICE_PROJET])
    police.copyright = copyright_
    # Every licence the glyphs come under, then the text of the one the
    # font as a whole is under.
    licences = "; ".join([LICENCE_SOURCE]
                         + [f"glyphs below U+F000 from {s.licence}" for s in sources]
                         + [LICENCE_PROJET])
    licence_nom = (f"This font's glyphs come under these licences. {licences}. Their texts "
                   f"are in the console's docs/licences/. The font is under the SIL Open "
                   f"Font License 1.1:\n\n{licence}")
    # Only this font's own names: the sources' vendors, URLs and trademark
    # notices do not describe a modified version.
    police.sfnt_names = (
        ("English (US)", "Copyright", copyright_),
        ("English (US)", "Family", FAMILLE),
        ("English (US)", "SubFamily", "Regular"),
        ("English (US)", "UniqueID", f"{FAMILLE};{VERSION}"),
        ("English (US)", "Fullname", FAMILLE),
        ("English (US)", "Version", VERSION),
        ("English (US)", "PostScriptName", FAMILLE),
        ("English (US)", "Descriptor",
         "Icon font of the administration console. Glyphs U+F000 to U+F2D4 come from "
         "Debian's fonts-font-awesome, most glyphs below U+F000 from the icon sets of "
         "Debian's " + " and ".join(s.paquet for s in sources) + ", the others are the "
         "console's own."),
        ("English (US)", "License", licence_nom),
    )


def lire_arguments(arguments):
    analyse = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    analyse.add_argument("--ebauches", action="store_true")
    for nom in ("table", "dossier_svg", "correspondances", "source", "licence", "sortie"):
        analyse.add_argument(nom)
    return analyse.parse_args(arguments)


def main(arguments):
    args = lire_arguments(arguments)
    try:
        paires = table_glyphes.lire(args.table)
        table = correspondances.lire(args.correspondances)
    except ValueError as erreur:
        echec(str(erreur))
    paires_source = [(c, n) for c, n in paires if c >= table_glyphes.PREMIER_CODE_SOURCE]
    paires_projet = [(c, n) for c, n in paires if c < table_glyphes.PREMIER_CODE_SOURCE]
    licence = Path(args.licence).read_text(encoding="utf-8").strip()
    icones = IconesSources(table)
    plan = None if args.ebauches else plan_des_glyphes(paires_projet, args.dossier_svg, table, icones)

    police = fontforge.open(args.source)
    source_copyright = police.copyright.strip()
    if not source_copyright:
        echec(f"{args.source} carries no copyright notice")
    police.em = EM
    police.ascent = ASCENT
    police.descent = DESCENT
    garder_glyphes_source(police, paires_source)
    if args.ebauches:
        ajouter_ebauches(police, paires_projet)
    else:
        ajouter_glyphes_projet(police, plan, icones)
    icones.fermer()
    for glyphe in police.glyphs():
        glyphe.unlinkRef()
    nommer(police, source_copyright, licence, sources_employees(table))
    police.os2_winascent = ASCENT
    police.os2_windescent = DESCENT
    police.hhea_ascent = ASCENT
    police.hhea_descent = -DESCENT
    police.os2_typoascent = ASCENT
    police.os2_typodescent = -DESCENT
    police.os2_typolinegap = 0
    police.hhea_linegap = 0

    # Written beside, then renamed: a failed build leaves no font behind.
    chemin = Path(args.sortie)
    chemin.parent.mkdir(parents=True, exist_ok=True)
    provisoire = chemin.with_name(chemin.name + ".tmp.ttf")
    police.generate(str(provisoire), flags=("omit-instructions", "no-FFTM-table"))
    police.close()
    os.replace(provisoire, chemin)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
