"""Reads correspondances.txt: the icon sets packaged by Debian that glyphs
below F000 are taken from, and which icon each such glyph is.

    [source <key>]
    paquet  <Debian package>
    police  <font file>
    noms    <names file: the set's '"<icon>": <hexadecimal code>' lines>
    licence <the set's licence, as the font's licence name lists it>
    notice  <the set's copyright notice, as the font's copyright name carries it>

    [glyphes]
    <glyph name> <key> <icon> [partage <glyph name>]

A glyph name is a name of glyphes.txt. Two glyphs may take one icon only
when one of them says "partage" with the other: an outline shared by
mistake would make two meanings look alike. Refuses what would leave a
glyph ambiguous: a repeated name, an unknown key, a missing field.
"""

import re
from pathlib import Path

CHAMPS_SOURCE = ("paquet", "police", "noms", "licence", "notice")
_SECTION = re.compile(r"^\[(source ([a-z0-9_]+)|glyphes)\]$")
_GLYPHE = re.compile(r"^([A-Za-z0-9_]+)\s+([a-z0-9_]+)\s+(\S+)(?:\s+partage\s+([A-Za-z0-9_]+))?$")
_NOM_ICONE = re.compile(r'"([^"]+)"\s*:\s*([0-9A-Fa-f]+)')


class Source:
    """One icon set: its key, then one attribute per field of CHAMPS_SOURCE."""

    def __init__(self, cle):
        self.cle = cle


class Correspondance:
    def __init__(self, nom, source, icone, partage, ligne):
        self.nom, self.source, self.icone, self.partage, self.ligne = nom, source, icone, partage, ligne


class Table:
    """The sources by key, the glyphs' correspondences by glyph name (file
    order), and the groups of names allowed to share one icon."""

    def __init__(self, sources, glyphes):
        self.sources = sources
        self.glyphes = glyphes
        parent = {nom: nom for nom in glyphes}

        def racine(nom):
            while parent[nom] != nom:
                parent[nom] = parent[parent[nom]]
                nom = parent[nom]
            return nom

        for c in glyphes.values():
            if c.partage:
                parent[racine(c.nom)] = racine(c.partage)
        self._racine = racine

    def partagent(self, nom_a, nom_b):
        """True when the table lets the two glyphs have one outline."""
        if nom_a not in self.glyphes or nom_b not in self.glyphes:
            return False
        return self._racine(nom_a) == self._racine(nom_b)


def lire(chemin):
    sources, glyphes = {}, {}
    section = None
    noms_min = set()
    for numero, ligne in enumerate(Path(chemin).read_text(encoding="utf-8").splitlines(), 1):
        ligne = ligne.strip()
        if not ligne or ligne.startswith("#"):
            continue
        lieu = f"{chemin}:{numero}"
        m = _SECTION.match(ligne)
        if m:
            if m.group(2):
                if m.group(2) in sources:
                    raise ValueError(f"{lieu}: source {m.group(2)!r} appears twice")
                section = sources[m.group(2)] = Source(m.group(2))
            else:
                section = glyphes
            continue
        if section is None:
            raise ValueError(f"{lieu}: expected a section '[source <key>]' or '[glyphes]'")
        if isinstance(section, Source):
            champ, _, valeur = ligne.partition(" ")
            if champ not in CHAMPS_SOURCE or not valeur.strip():
                raise ValueError(f"{lieu}: expected '<{'|'.join(CHAMPS_SOURCE)}> <value>': {ligne!r}")
            setattr(section, champ, valeur.strip())
            continue
        m = _GLYPHE.match(ligne)
        if not m:
            raise ValueError(f"{lieu}: expected '<glyph> <source> <icon> [partage <glyph>]': {ligne!r}")
        nom, cle, icone, partage = m.groups()
        if nom.lower() in noms_min:
            raise ValueError(f"{lieu}: glyph {nom!r} appears twice")
        if cle not in sources:
            raise ValueError(f"{lieu}: unknown source {cle!r}")
        noms_min.add(nom.lower())
        glyphes[nom] = Correspondance(nom, cle, icone, partage, lieu)
    for source in sources.values():
        manquants = [c for c in CHAMPS_SOURCE if not hasattr(source, c)]
        if manquants:
            raise ValueError(f"{chemin}: source {source.cle!r} lacks {', '.join(manquants)}")
    for c in glyphes.values():
        if c.partage and c.partage not in glyphes:
            raise ValueError(f"{c.ligne}: {c.nom} shares with {c.partage!r}, which is not in the table")
    return Table(sources, glyphes)


def codes_des_icones(fichier_noms):
    """The icon names of a names file, with their codes."""
    return {m.group(1): int(m.group(2), 16)
            for m in _NOM_ICONE.finditer(Path(fichier_noms).read_text(encoding="utf-8"))}
