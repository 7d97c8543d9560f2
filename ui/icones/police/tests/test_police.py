#!/usr/bin/env python3
"""Tests of the icon font's build scripts: the table reader refuses what
would lose a glyph, and the builder makes a font holding exactly the
table's codes or fails without writing one.

    test_police.py <source.ttf> <OFL text>

Run by CTest with the interpreter that has fontforge.
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

POLICE = Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(POLICE))
import table_glyphes  # noqa: E402

SOURCE = LICENCE = None
CARRE = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000">'
         '<rect x="100" y="100" width="800" height="800"/></svg>\n')
VIDE = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000"></svg>\n'


class LectureDeLaTable(unittest.TestCase):
    def lire(self, texte):
        with tempfile.TemporaryDirectory() as dossier:
            chemin = Path(dossier) / "glyphes.txt"
            chemin.write_text(texte, encoding="utf-8")
            return table_glyphes.lire(chemin)

    def test_paires_dans_l_ordre_du_fichier(self):
        self.assertEqual(self.lire("# commentaire\n\nE901 b\nE900 a\nF188 bug\n"),
                         [(0xE901, "b"), (0xE900, "a"), (0xF188, "bug")])

    def test_refuse_ce_qui_perdrait_un_glyphe(self):
        for texte, motif in (("E900 a\nE900 b\n", "E900 appears twice"),
                             ("E900 a\nE901 a\n", "'a' appears twice"),
                             ("E900 Ab\nE901 aB\n", "appears twice"),
                             ("E900\n", "expected"),
                             ("e900 a\n", "expected"),
                             ("E900 a-b\n", "expected")):
            with self.subTest(texte=texte):
                with self.assertRaisesRegex(ValueError, motif):
                    self.lire(texte)


class ConstructionDeLaPolice(unittest.TestCase):
    def construire(self, dossier, table, svg):
        (dossier / "glyphes").mkdir()
        (dossier / "glyphes.txt").write_text(table, encoding="utf-8")
        for nom, texte in svg.items():
            (dossier / "glyphes" / f"{nom}.svg").write_text(texte, encoding="utf-8")
        sortie = dossier / "Ornafont.ttf"
        resultat = subprocess.run(
            [sys.executable, str(POLICE / "construire_police.py"), str(dossier / "glyphes.txt"),
             str(dossier / "glyphes"), SOURCE, LICENCE, str(sortie)],
            capture_output=True, text=True)
        return resultat, sortie

    def test_exactement_les_codes_de_la_table(self):
        import fontforge
        with tempfile.TemporaryDirectory() as d:
            resultat, sortie = self.construire(Path(d), "E900 carre\nF188 bug\nF059 question_sign\n",
                                               {"carre": CARRE})
            self.assertEqual(resultat.returncode, 0, resultat.stderr)
            police = fontforge.open(str(sortie))
            codes = sorted(g.unicode for g in police.glyphs() if g.unicode >= 0)
            self.assertEqual(codes, [0xE900, 0xF059, 0xF188])
            self.assertEqual(police[0xE900].glyphname, "carre")
            self.assertEqual(police[0xF188].glyphname, "bug")
            self.assertEqual(police.familyname, "Ornafont")
            # The square spans 800 of the 1000 units, its top at 900 from the view box's top.
            self.assertEqual(police[0xE900].boundingBox(), (100, -43, 900, 757))
            police.close()

    def test_un_glyphe_sans_dessin_fait_echouer_sans_rien_ecrire(self):
        for table, svg, motif in (("E900 carre\nE901 absent\n", {"carre": CARRE}, "absent.svg is missing"),
                                  ("E900 vide\n", {"vide": VIDE}, "empty outline"),
                                  ("F00F inconnu\n", {}, "no outline at U\\+F00F")):
            with self.subTest(table=table), tempfile.TemporaryDirectory() as d:
                resultat, sortie = self.construire(Path(d), table, svg)
                self.assertNotEqual(resultat.returncode, 0)
                self.assertRegex(resultat.stderr, motif)
                self.assertFalse(sortie.exists())
                self.assertEqual(list(Path(d).glob("*.ttf")), [])


if __name__ == "__main__":
    SOURCE, LICENCE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
