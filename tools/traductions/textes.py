#!/usr/bin/env python3
"""Writes the program's translatable texts, read from the resource strings
declared in its sources (VX_RESOURCESTRING(Name, u"text" ...)):

- the DRC text: each name with its identifier, then the string table of the
  French texts, as the translation dictionary reads it
  (application/localisation/LectureTraductions.h);
- the French language module: a module file (docs/formats/module-langues.md)
  holding one "CHAINES" text, language 12 (French), whose elements are the
  same texts, numbered with the same identifiers.

    textes.py <list of sources> <version header> <out.drc> <out module>

The list names one source per line. Identifiers follow the sources' order
(sorted paths), then the order in each file, from 1. A name declared twice
with two texts, a declaration the reader cannot take apart, or more than
99999 names stop the build.
"""

import re
import struct
import sys
from pathlib import Path

DECLARATION = re.compile(r"\bVX_RESOURCESTRING\s*\(")
CORPS = re.compile(r'\s*([A-Za-z_][A-Za-z0-9_]*)\s*,\s*((?:u"(?:[^"\\\n]|\\.)*"\s*)+)\)', re.S)
LITTERAL = re.compile(r'u"((?:[^"\\\n]|\\.)*)"', re.S)
ECHAPPEMENTS_SIMPLES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"', "'": "'",
                        "?": "?", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}
LANGUE_FRANCAIS = 12


class ErreurTextes(Exception):
    pass


def decoder_litteral(texte, ou):
    """The value of the inside of a C++ u"..." literal (source in UTF-8)."""
    resultat, i = [], 0
    while i < len(texte):
        c = texte[i]
        if c != "\\":
            resultat.append(c)
            i += 1
            continue
        e = texte[i + 1]
        if e in ECHAPPEMENTS_SIMPLES:
            resultat.append(ECHAPPEMENTS_SIMPLES[e])
            i += 2
        elif e in "uU":
            n = 4 if e == "u" else 8
            resultat.append(chr(int(texte[i + 2:i + 2 + n], 16)))
            i += 2 + n
        elif e == "x":
            m = re.match(r"[0-9A-Fa-f]+", texte[i + 2:])
            if not m:
                raise ErreurTextes(f"{ou}: \\x without digits")
            resultat.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", texte[i + 1:])
            resultat.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            raise ErreurTextes(f"{ou}: unknown escape \\{e}")
    return "".join(resultat)


def declarations(chemin, texte):
    """(name, text) of each declaration of the file, in order."""
    for m in DECLARATION.finditer(texte):
        ligne = texte.count("\n", 0, m.start()) + 1
        debut_ligne = texte.rfind("\n", 0, m.start()) + 1
        if texte[debut_ligne:m.start()].lstrip().startswith(("#define", "//")):
            continue
        corps = CORPS.match(texte, m.end())
        if not corps:
            raise ErreurTextes(f"{chemin}:{ligne}: a resource string the reader cannot take apart")
        valeur = "".join(decoder_litteral(l, f"{chemin}:{ligne}")
                         for l in LITTERAL.findall(corps.group(2)))
        yield corps.group(1), valeur


def collecter(sources):
    textes = {}
    for chemin in sorted(sources):
        for nom, valeur in declarations(chemin, Path(chemin).read_text(encoding="utf-8")):
            if nom in textes and textes[nom] != valeur:
                raise ErreurTextes(f"{chemin}: {nom} declared again with another text")
            textes.setdefault(nom, valeur)
    if len(textes) > 99999:
        raise ErreurTextes("more than 99999 resource strings")
    return list(textes.items())


def unites_utf16(texte):
    octets = texte.encode("utf-16-le")
    return [octets[i] | octets[i + 1] << 8 for i in range(0, len(octets), 2)]


def echapper_drc(texte):
    sortie = []
    for u in unites_utf16(texte):
        c = chr(u)
        if c == "\\":
            sortie.append("\\\\")
        elif c == '"':
            sortie.append('\\"')
        elif c == "\r":
            sortie.append("\\r")
        elif c == "\n":
            sortie.append("\\n")
        elif c == "\t":
            sortie.append("\\t")
        elif 32 <= u < 127:
            sortie.append(c)
        else:
            sortie.append(f"\\x{u:04x}")
    return "".join(sortie)


def texte_drc(textes):
    lignes = [f"#define {nom} {numero:05d}" for numero, (nom, _) in enumerate(textes, 1)]
    lignes += ["STRINGTABLE", "BEGIN"]
    lignes += [f'\t{nom},\tL"{echapper_drc(valeur)}"' for nom, valeur in textes]
    lignes.append("END")
    return "\r\n".join(lignes) + "\r\n"


def echapper_xml(texte):
    return (texte.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def texte_chaines(textes):
    lignes = ['<?xml version="1.0" encoding="utf-8"?>', f'<chaines langue="{LANGUE_FRANCAIS}">']
    for numero, (nom, valeur) in enumerate(textes, 1):
        if valeur:
            lignes.append(f'<chaine numero="{numero}" cle="{nom}">{echapper_xml(valeur)}</chaine>')
        else:
            lignes.append(f'<chaine numero="{numero}" cle="{nom}"/>')
    lignes.append("</chaines>")
    return "\n".join(lignes) + "\n"


def version_produit(entete):
    m = re.search(r"kVersionProduit\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}",
                  Path(entete).read_text(encoding="utf-8"))
    if not m:
        raise ErreurTextes(f"{entete}: no kVersionProduit")
    return [int(n) for n in m.groups()]


def module(version, langues):
    """The module file: marker, format 1, version, then each language."""
    octets = bytearray(b"VXLANGUE")
    octets += struct.pack("<H4HH", 1, *version, len(langues))
    for langue, chaines in langues:
        octets += struct.pack("<HI", langue, len(chaines)) + chaines
    return bytes(octets)


def ecrire_si_change(chemin, octets):
    chemin = Path(chemin)
    chemin.parent.mkdir(parents=True, exist_ok=True)
    if not chemin.exists() or chemin.read_bytes() != octets:
        chemin.write_bytes(octets)


def main(arguments):
    if len(arguments) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    liste, entete, sortie_drc, sortie_module = arguments
    try:
        sources = [l for l in Path(liste).read_text(encoding="utf-8").splitlines() if l.strip()]
        textes = collecter(sources)
        version = version_produit(entete)
    except ErreurTextes as e:
        print(f"textes.py: {e}", file=sys.stderr)
        return 1
    ecrire_si_change(sortie_drc, texte_drc(textes).encode("ascii"))
    chaines = texte_chaines(textes).encode("utf-8")
    ecrire_si_change(sortie_module, module(version, [(LANGUE_FRANCAIS, chaines)]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
