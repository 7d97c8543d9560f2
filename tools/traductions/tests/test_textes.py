#!/usr/bin/env python3
"""Tests of textes.py: what it reads of the sources and the bytes it writes."""

import struct
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import textes  # noqa: E402


class Sources:
    """Source files in a temporary folder."""

    def __init__(self):
        self.dossier = tempfile.TemporaryDirectory()

    def ecrire(self, nom, contenu):
        chemin = Path(self.dossier.name) / nom
        chemin.write_text(contenu, encoding="utf-8")
        return str(chemin)


class Lecture(unittest.TestCase):
    def setUp(self):
        self.sources = Sources()

    def test_litteraux_concatenes_et_echappements(self):
        f = self.sources.ecrire("a.h", (
            '#define VX_RESOURCESTRING(Nom, Texte) ...\n'
            '// VX_RESOURCESTRING(Commentaire, u"ignoré")\n'
            'VX_RESOURCESTRING(A_RS_Un,\n'
            '                  u"Cl\\u00e9 \\"%s\\" "\n'
            '                  u"ligne\\r\\nsuite\\\\fin é\\x41");\n'))
        self.assertEqual(textes.collecter([f]), [("A_RS_Un", 'Clé "%s" ligne\r\nsuite\\fin éA')])

    def test_ordre_des_chemins_puis_du_fichier(self):
        b = self.sources.ecrire("b.h", 'VX_RESOURCESTRING(B_RS_1, u"b");\n')
        a = self.sources.ecrire("a.h", 'VX_RESOURCESTRING(A_RS_2, u"2");\n'
                                       'VX_RESOURCESTRING(A_RS_1, u"1");\n')
        self.assertEqual([n for n, _ in textes.collecter([b, a])], ["A_RS_2", "A_RS_1", "B_RS_1"])

    def test_refus(self):
        cas = [
            ('VX_RESOURCESTRING(A_RS_X, kTexte);\n', "cannot take apart"),
            ('VX_RESOURCESTRING(A_RS_X, u"un");\nVX_RESOURCESTRING(A_RS_X, u"deux");\n',
             "declared again"),
            ('VX_RESOURCESTRING(A_RS_X, u"\\q");\n', "unknown escape"),
        ]
        for source, message in cas:
            f = self.sources.ecrire("x.h", source)
            with self.assertRaisesRegex(textes.ErreurTextes, message):
                textes.collecter([f])

    def test_meme_nom_meme_texte_une_fois(self):
        a = self.sources.ecrire("a.h", 'VX_RESOURCESTRING(A_RS_X, u"un");\n')
        b = self.sources.ecrire("b.h", 'VX_RESOURCESTRING(A_RS_X, u"un");\n')
        self.assertEqual(textes.collecter([a, b]), [("A_RS_X", "un")])


class Ecriture(unittest.TestCase):
    TEXTES = [("U_RS_A", 'é "x" \\ \r\n\t😀'), ("U_RS_Vide", "")]

    def test_texte_drc(self):
        self.assertEqual(textes.texte_drc(self.TEXTES), (
            "#define U_RS_A 00001\r\n"
            "#define U_RS_Vide 00002\r\n"
            "STRINGTABLE\r\nBEGIN\r\n"
            '\tU_RS_A,\tL"\\x00e9 \\"x\\" \\\\ \\r\\n\\t\\xd83d\\xde00"\r\n'
            '\tU_RS_Vide,\tL""\r\n'
            "END\r\n"))

    def test_chaines_francaises(self):
        texte = textes.texte_chaines([("U_RS_A", "a < b & \"c\""), ("U_RS_Vide", "")])
        self.assertIn('<chaine numero="1" cle="U_RS_A">a &lt; b &amp; &quot;c&quot;</chaine>', texte)
        self.assertIn('<chaine numero="2" cle="U_RS_Vide"/>', texte)

    def test_octets_du_module(self):
        octets = textes.module([2024, 1, 0, 5], [(12, b"ab")])
        self.assertEqual(octets, b"VXLANGUE" + struct.pack("<HHHHHH", 1, 2024, 1, 0, 5, 1)
                         + struct.pack("<HI", 12, 2) + b"ab")


if __name__ == "__main__":
    unittest.main()
