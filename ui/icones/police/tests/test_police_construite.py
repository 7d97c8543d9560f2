#!/usr/bin/env python3
"""Tests of the built icon font's outlines: no two glyphs look alike unless
correspondances.txt says they share an icon, and every glyph below F000
lies on the em the way the others do.

    test_police_construite.py <Ornafont.ttf> <glyphes.txt> <correspondances.txt>

Run by CTest with the interpreter that has fontforge, once the font is built.
"""

import hashlib
import sys
import unittest
from pathlib import Path

POLICE = Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(POLICE))
import correspondances  # noqa: E402
import table_glyphes  # noqa: E402

FICHIER_POLICE = TABLE = CORRESPONDANCES = None


def empreinte(glyphe):
    """A hash of a glyph's outline: its contours' points, in any contour order."""
    contours = sorted(tuple((round(p.x), round(p.y), bool(p.on_curve)) for p in contour)
                      for contour in glyphe.foreground)
    return hashlib.sha256(repr(contours).encode()).hexdigest()


def dessins_communs(police, paires, table):
    """The pairs of glyph names (in table order) whose outlines are the same
    while the correspondence table does not say they share an icon."""
    par_empreinte = {}
    for code, nom in paires:
        par_empreinte.setdefault(empreinte(police[code]), []).append(nom)
    paires_communes = []
    for noms in par_empreinte.values():
        for i, a in enumerate(noms):
            for b in noms[i + 1:]:
                if not table.partagent(a, b):
                    paires_communes.append((a, b))
    return paires_communes


class DessinsDeLaPolice(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import fontforge
        cls.police = fontforge.open(FICHIER_POLICE)
        cls.paires = table_glyphes.lire(TABLE)
        cls.table = correspondances.lire(CORRESPONDANCES)

    @classmethod
    def tearDownClass(cls):
        cls.police.close()

    def test_deux_noms_n_ont_un_meme_dessin_que_si_la_table_le_dit(self):
        communs = dessins_communs(self.police, self.paires, self.table)
        self.assertEqual(communs, [], "glyphs that look the same: "
                         + ", ".join(f"{a} = {b}" for a, b in communs))

    def test_chaque_glyphe_du_projet_tient_dans_l_em(self):
        for code, nom in self.paires:
            if code >= table_glyphes.PREMIER_CODE_SOURCE:
                continue
            with self.subTest(glyphe=nom):
                glyphe = self.police[code]
                self.assertEqual(glyphe.width, 1000)
                x0, y0, x1, y1 = glyphe.boundingBox()
                self.assertGreaterEqual(x0, 0)
                self.assertLessEqual(x1, 1000)
                self.assertGreaterEqual(y0, -143)
                self.assertLessEqual(y1, 857)
                # Neither a speck nor a line: the glyph spans a good part of the em.
                self.assertGreater(max(x1 - x0, y1 - y0), 400)


if __name__ == "__main__":
    FICHIER_POLICE, TABLE, CORRESPONDANCES = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])
