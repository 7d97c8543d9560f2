#!/usr/bin/env python3
"""Tests of the icon font's build scripts: the table readers refuse what
would lose a glyph or make one ambiguous, and the builder makes a font
holding exactly the table's codes, each with the outline its table says,
or fails without writing one.

    test_police.py <source.ttf> <OFL text> <correspondances.txt>

Run by CTest with the interpreter that has fontforge. The icon sets are
the ones the project's correspondances.txt declares.
"""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

POLICE = Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(POLICE))
sys.path.insert(0, str(POLICE / "tests"))
import correspondances  # noqa: E402
import ebauches  # noqa: E402
import table_glyphes  # noqa: E402
from test_police_construite import dessins_communs, empreinte  # noqa: E402

SOURCE = LICENCE = CORRESPONDANCES = None
CARRE = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000">'
         '<rect x="100" y="100" width="800" height="800"/></svg>\n')
ROND = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000">'
        '<circle cx="500" cy="500" r="300"/></svg>\n')
VIDE = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000"></svg>\n'


def sources_du_projet():
    """The [source] sections of the project's table, for a small table of a test."""
    table = correspondances.lire(CORRESPONDANCES)
    texte = ""
    for source in table.sources.values():
        texte += f"[source {source.cle}]\n"
        texte += "".join(f"{champ} {getattr(source, champ)}\n" for champ in correspondances.CHAMPS_SOURCE)
    return texte + "[glyphes]\n"


def lire_texte(texte, lecteur):
    with tempfile.TemporaryDirectory() as dossier:
        chemin = Path(dossier) / "table.txt"
        chemin.write_text(texte, encoding="utf-8")
        return lecteur(chemin)


class LectureDeLaTable(unittest.TestCase):
    def test_paires_dans_l_ordre_du_fichier(self):
        self.assertEqual(lire_texte("# commentaire\n\nE901 b\nE900 a\nF188 bug\n", table_glyphes.lire),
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
                    lire_texte(texte, table_glyphes.lire)


SOURCE_X = ("[source x]\npaquet p\npolice /f.ttf\nnoms /n.scss\nlicence L\nnotice N\n")


class LectureDesCorrespondances(unittest.TestCase):
    def test_sources_et_glyphes(self):
        table = lire_texte(SOURCE_X + "[glyphes]\n# c\nplat x food\nrepas x food partage plat\n"
                           "dessert x cake\n", correspondances.lire)
        self.assertEqual(table.sources["x"].police, "/f.ttf")
        self.assertEqual(table.sources["x"].licence, "L")
        self.assertEqual(list(table.glyphes), ["plat", "repas", "dessert"])
        self.assertEqual((table.glyphes["repas"].source, table.glyphes["repas"].icone), ("x", "food"))
        self.assertTrue(table.partagent("plat", "repas"))
        self.assertTrue(table.partagent("repas", "plat"))
        self.assertFalse(table.partagent("plat", "dessert"))
        self.assertFalse(table.partagent("plat", "inconnu"))

    def test_refuse_ce_qui_rendrait_un_glyphe_ambigu(self):
        for texte, motif in (
                ("plat x food\n", "expected a section"),
                (SOURCE_X + "[glyphes]\nplat y food\n", "unknown source 'y'"),
                (SOURCE_X + "[glyphes]\nplat x food\nPlat x cake\n", "'Plat' appears twice"),
                (SOURCE_X + "[glyphes]\nplat x\n", "expected '<glyph>"),
                (SOURCE_X + "[glyphes]\nplat x food partage\n", "expected '<glyph>"),
                (SOURCE_X + "[glyphes]\nplat x food partage repas\n", "'repas', which is not in the table"),
                (SOURCE_X.replace("notice N\n", ""), "source 'x' lacks notice"),
                (SOURCE_X + "auteur A\n", "expected '<paquet"),
                (SOURCE_X + SOURCE_X, "source 'x' appears twice")):
            with self.subTest(texte=texte):
                with self.assertRaisesRegex(ValueError, motif):
                    lire_texte(texte, correspondances.lire)

    def test_noms_des_icones(self):
        self.assertEqual(lire_texte('$x: (\n    "account": F004,\n    "10k": e951,\n);\n',
                                    correspondances.codes_des_icones),
                         {"account": 0xF004, "10k": 0xE951})


class ConstructionDeLaPolice(unittest.TestCase):
    def construire(self, dossier, table, svg, glyphes_icones="", options=()):
        (dossier / "glyphes").mkdir(exist_ok=True)
        (dossier / "glyphes.txt").write_text(table, encoding="utf-8")
        (dossier / "correspondances.txt").write_text(sources_du_projet() + glyphes_icones,
                                                      encoding="utf-8")
        for nom, texte in svg.items():
            (dossier / "glyphes" / f"{nom}.svg").write_text(texte, encoding="utf-8")
        sortie = dossier / "Ornafont.ttf"
        resultat = subprocess.run(
            [sys.executable, str(POLICE / "construire_police.py"), *options,
             str(dossier / "glyphes.txt"), str(dossier / "glyphes"),
             str(dossier / "correspondances.txt"), SOURCE, LICENCE, str(sortie)],
            capture_output=True, text=True, env={**os.environ, "SOURCE_DATE_EPOCH": "0"})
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

    def test_une_icone_est_prise_a_son_jeu_et_posee_sur_l_em(self):
        import fontforge
        table = correspondances.lire(CORRESPONDANCES)
        with tempfile.TemporaryDirectory() as d:
            cas = []
            for i, cle in enumerate(sorted(table.sources)):
                source = table.sources[cle]
                icone = next(c.icone for c in table.glyphes.values() if c.source == cle)
                cas.append((0xE900 + i, f"icone_{cle}", source, icone))
            resultat, sortie = self.construire(
                Path(d), "".join(f"{code:04X} {nom}\n" for code, nom, _, _ in cas), {},
                "".join(f"{nom} {source.cle} {icone}\n" for _, nom, source, icone in cas))
            self.assertEqual(resultat.returncode, 0, resultat.stderr)
            police = fontforge.open(str(sortie))
            for code, nom, source, icone in cas:
                with self.subTest(source=source.cle, icone=icone):
                    jeu = fontforge.open(source.police)
                    modele = jeu[correspondances.codes_des_icones(source.noms)[icone]]
                    # The set's em square maps onto ours: x scaled from 0, y
                    # from the set's descent onto ours (-143).
                    k = 1000 / jeu.em
                    attendu = [k * modele.boundingBox()[0], k * (modele.boundingBox()[1] + jeu.descent) - 143,
                               k * modele.boundingBox()[2], k * (modele.boundingBox()[3] + jeu.descent) - 143]
                    jeu.close()
                    glyphe = police[code]
                    self.assertEqual(glyphe.glyphname, nom)
                    self.assertEqual(glyphe.width, 1000)
                    for obtenu, voulu in zip(glyphe.boundingBox(), attendu):
                        self.assertAlmostEqual(obtenu, voulu, delta=1.5)
            police.close()

    def test_ce_qui_laisserait_un_glyphe_sans_dessin_ou_ambigu_fait_echouer_sans_rien_ecrire(self):
        une_icone = next(iter(correspondances.lire(CORRESPONDANCES).glyphes.values()))
        icone = f"{une_icone.source} {une_icone.icone}"
        for table, svg, icones, motif in (
                ("E900 carre\nE901 absent\n", {"carre": CARRE}, "",
                 r"no outline for U\+E901 absent: .*absent.svg is missing"),
                ("E900 vide\n", {"vide": VIDE}, "", "empty outline"),
                ("F00F inconnu\n", {}, "", r"no outline at U\+F00F"),
                ("E900 carre\nE901 brouillon\n", {"carre": CARRE, "brouillon": ebauches.ebauche(0xE901)}, "",
                 r"U\+E901 brouillon: .*brouillon.svg is a placeholder"),
                ("E900 carre\n", {"carre": CARRE}, f"carre {icone}\n", r"U\+E900 carre has two outlines"),
                ("E900 carre\n", {"carre": CARRE, "rond": ROND}, "", "rond.svg names no glyph"),
                ("E900 carre\n", {"carre": CARRE}, f"rond {icone}\n", "rond is no glyph below F000"),
                ("E900 carre\n", {}, f"carre {une_icone.source} pas-une-icone\n", "no icon 'pas-une-icone'"),
                ("E900 a\nE901 b\n", {}, f"a {icone}\nb {icone}\n", "a and b take the same icon")):
            with self.subTest(table=table, icones=icones), tempfile.TemporaryDirectory() as d:
                resultat, sortie = self.construire(Path(d), table, svg, icones)
                self.assertNotEqual(resultat.returncode, 0)
                self.assertRegex(resultat.stderr, motif)
                self.assertFalse(sortie.exists())
                self.assertEqual(list(Path(d).glob("*.ttf")), [])

    def test_un_partage_entre_deux_icones_differentes_est_refuse(self):
        glyphes = list(correspondances.lire(CORRESPONDANCES).glyphes.values())
        a = glyphes[0]
        b = next(c for c in glyphes if (c.source, c.icone) != (a.source, a.icone))
        with tempfile.TemporaryDirectory() as d:
            resultat, sortie = self.construire(
                Path(d), "E900 a\nE901 b\n", {},
                f"a {a.source} {a.icone}\nb {b.source} {b.icone} partage a\n")
            self.assertNotEqual(resultat.returncode, 0)
            self.assertRegex(resultat.stderr, "b shares with a, which takes another icon")
            self.assertFalse(sortie.exists())

    def test_deux_glyphes_partagent_une_icone_quand_la_table_le_dit(self):
        import fontforge
        c = next(iter(correspondances.lire(CORRESPONDANCES).glyphes.values()))
        with tempfile.TemporaryDirectory() as d:
            resultat, sortie = self.construire(
                Path(d), "E900 a\nE901 b\nE902 carre\nE903 carre_bis\n", {"carre": CARRE, "carre_bis": CARRE},
                f"a {c.source} {c.icone}\nb {c.source} {c.icone} partage a\n")
            self.assertEqual(resultat.returncode, 0, resultat.stderr)
            police = fontforge.open(str(sortie))
            table = correspondances.lire(Path(d) / "correspondances.txt")
            # The shared icon is allowed; two SVGs drawn alike are not.
            self.assertEqual(dessins_communs(police, table_glyphes.lire(Path(d) / "glyphes.txt"), table),
                             [("carre", "carre_bis")])
            police.close()

    def test_les_memes_sources_donnent_les_memes_octets(self):
        c = next(iter(correspondances.lire(CORRESPONDANCES).glyphes.values()))
        octets = []
        for _ in range(2):
            with tempfile.TemporaryDirectory() as d:
                resultat, sortie = self.construire(Path(d), "E900 carre\nE901 icone\nF188 bug\n",
                                                   {"carre": CARRE}, f"icone {c.source} {c.icone}\n")
                self.assertEqual(resultat.returncode, 0, resultat.stderr)
                octets.append(sortie.read_bytes())
        self.assertEqual(octets[0], octets[1])

    def test_la_police_des_ebauches_donne_a_chaque_code_son_ebauche(self):
        import fontforge
        with tempfile.TemporaryDirectory() as d:
            # Neither outline is looked at: one is missing, the other a placeholder.
            resultat, sortie = self.construire(Path(d), "E900 carre\nE9AB autre\nF188 bug\n",
                                               {"carre": CARRE}, options=["--ebauches"])
            self.assertEqual(resultat.returncode, 0, resultat.stderr)
            police = fontforge.open(str(sortie))
            # Each is the outline of the placeholder's SVG, as the builder
            # would import it whole.
            modeles = fontforge.font()
            modeles.em, modeles.ascent, modeles.descent = 1000, 857, 143
            modeles.is_quadratic = police.is_quadratic
            for code in (0xE900, 0xE9AB):
                with self.subTest(code=f"{code:04X}"):
                    svg = Path(d) / f"{code:04X}.svg"
                    svg.write_text(ebauches.ebauche(code), encoding="utf-8")
                    modele = modeles.createChar(code, f"u{code:04X}")
                    modele.importOutlines(str(svg))
                    modele.removeOverlap()
                    modele.correctDirection()
                    modele.round()
                    self.assertEqual(empreinte(police[code]), empreinte(modele))
                    # The frame, 820 wide and stroked 60, bounds it.
                    self.assertEqual(police[code].boundingBox(), (60, -83, 940, 797))
            self.assertNotEqual(empreinte(police[0xE900]), empreinte(police[0xE9AB]))
            self.assertEqual(police[0xF188].glyphname, "bug")
            modeles.close()
            police.close()

    def test_la_licence_et_les_droits_nomment_chaque_jeu(self):
        import fontforge
        c = next(iter(correspondances.lire(CORRESPONDANCES).glyphes.values()))
        source = correspondances.lire(CORRESPONDANCES).sources[c.source]
        with tempfile.TemporaryDirectory() as d:
            resultat, sortie = self.construire(Path(d), "E900 icone\n", {}, f"icone {c.source} {c.icone}\n")
            self.assertEqual(resultat.returncode, 0, resultat.stderr)
            police = fontforge.open(str(sortie))
            noms = {nom: texte for _, nom, texte in police.sfnt_names}
            police.close()
        self.assertIn(source.notice, noms["Copyright"])
        self.assertIn("Copyright Dave Gandy", noms["Copyright"])
        self.assertIn(source.licence, noms["License"])
        self.assertIn("Font Awesome", noms["License"])
        self.assertIn("SIL OPEN FONT LICENSE", noms["License"])


class Ebauches(unittest.TestCase):
    def test_une_ebauche_pour_chaque_glyphe_sans_dessin_ni_icone(self):
        with tempfile.TemporaryDirectory() as d:
            d = Path(d)
            (d / "glyphes").mkdir()
            (d / "glyphes.txt").write_text("E900 dessine\nE901 pris\nE902 nouveau\nF188 bug\n", encoding="utf-8")
            (d / "glyphes" / "dessine.svg").write_text(CARRE, encoding="utf-8")
            (d / "correspondances.txt").write_text(SOURCE_X + "[glyphes]\npris x food\n", encoding="utf-8")
            resultat = subprocess.run([sys.executable, str(POLICE / "ebauches.py"), str(d / "glyphes.txt"),
                                       str(d / "glyphes"), str(d / "correspondances.txt")],
                                      capture_output=True, text=True)
            self.assertEqual(resultat.returncode, 0, resultat.stderr)
            self.assertEqual(sorted(p.name for p in (d / "glyphes").iterdir()), ["dessine.svg", "nouveau.svg"])
            self.assertEqual((d / "glyphes" / "dessine.svg").read_text(encoding="utf-8"), CARRE)
            self.assertEqual((d / "glyphes" / "nouveau.svg").read_text(encoding="utf-8"), ebauches.ebauche(0xE902))

    def test_une_ebauche_se_reconnait_a_sa_marque(self):
        self.assertTrue(ebauches.est_ebauche(ebauches.ebauche(0xE901)))
        self.assertFalse(ebauches.est_ebauche(CARRE))
        # The marker counts on the svg element only, not in a comment or on a shape.
        self.assertFalse(ebauches.est_ebauche(CARRE.replace("<rect", "<!-- data-ebauche= --><rect")))
        self.assertFalse(ebauches.est_ebauche(CARRE.replace("<rect", '<rect data-ebauche="x"')))


if __name__ == "__main__":
    SOURCE, LICENCE, CORRESPONDANCES = sys.argv[1], sys.argv[2], sys.argv[3]
    unittest.main(argv=sys.argv[:1])
