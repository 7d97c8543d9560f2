#!/usr/bin/env python3
"""Golden-output and error tests of the declarations generator.

Run with --mettre-a-jour to rewrite the golden files after an intended
change of the generated code (then review the difference)."""

import os
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
GENERATEUR = os.path.join(ICI, "..", "vxdecl.py")
INCLUSION = "tools/vxdecl/tests/Exemple.vxd.h"


def generer(texte_ou_chemin, dossier):
    if os.path.exists(texte_ou_chemin):
        entree = texte_ou_chemin
    else:
        entree = os.path.join(dossier, "Essai.vxd")
        with open(entree, "w", encoding="utf-8") as f:
            f.write(texte_ou_chemin)
    h, cpp = os.path.join(dossier, "x.h"), os.path.join(dossier, "x.cpp")
    souches = os.path.join(dossier, "x.souches.cpp")
    r = subprocess.run([sys.executable, GENERATEUR, entree, h, cpp, "--inclusion", INCLUSION,
                        "--souches", souches], capture_output=True, text=True)
    return r, h, cpp


class SortiesAttendues(unittest.TestCase):
    def test_exemple(self):
        with tempfile.TemporaryDirectory() as d:
            r, h, cpp = generer(os.path.join(ICI, "Exemple.vxd"), d)
            self.assertEqual(r.returncode, 0, r.stderr)
            souches = os.path.join(d, "x.souches.cpp")
            for produit, attendu in ((h, "Exemple.vxd.h.attendu"), (cpp, "Exemple.vxd.cpp.attendu"),
                                     (souches, "Exemple.vxd.souches.cpp.attendu")):
                with open(produit, encoding="utf-8") as f:
                    obtenu = f.read()
                chemin = os.path.join(ICI, attendu)
                if MISE_A_JOUR:
                    with open(chemin, "w", encoding="utf-8") as f:
                        f.write(obtenu)
                with open(chemin, encoding="utf-8") as f:
                    self.assertEqual(obtenu, f.read(), attendu)


class EnregistrementExterne(unittest.TestCase):
    def test_decrit_par_sa_description_cpp(self):
        with tempfile.TemporaryDirectory() as d:
            r, h, cpp = generer(
                "inclure 'a/Enr.h'; type TypeC = record externe; "
                "TTab = array of TypeC; TypeR = record X: TypeC; end; "
                "I = interface(IInterface) ['{11111111-2222-3333-4444-555555555555}'] "
                "procedure P(const A: TypeC); function F: TTab; end;", d)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(h, encoding="utf-8") as f:
                entete = f.read()
            with open(cpp, encoding="utf-8") as f:
                source = f.read()
            self.assertNotIn("struct TypeC", entete)
            self.assertNotIn("TypeInfo_TypeC()", entete + source)
            self.assertIn("virtual void P(const TypeC& A) = 0;", entete)
            self.assertIn("virtual TTab F() = 0;", entete)
            self.assertIn("using TTab = std::vector<TypeC>;", entete)
            self.assertIn("offsetof(TypeR, X), TypeInfoDe<TypeC>()", source)
            self.assertIn("r.TypeElement = TypeInfoDe<TypeC>();", source)

    def test_copie_verifiee_par_le_compilateur(self):
        with tempfile.TemporaryDirectory() as d:
            r, h, _ = generer("type TypeC = record externe; TypeR = record X: Integer; end; "
                              "copie TypeR -> TypeC: X;", d)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(h, encoding="utf-8") as f:
                self.assertIn("void CopierChamps(const TypeR& ASource, TypeC& ACible);", f.read())


class Dependances(unittest.TestCase):
    def test_fichiers_inclus(self):
        with tempfile.TemporaryDirectory() as d:
            entree = os.path.join(ICI, "Exemple.vxd")
            h, cpp, dep = (os.path.join(d, n) for n in ("x.h", "x.cpp", "x.d"))
            r = subprocess.run([sys.executable, GENERATEUR, entree, h, cpp, "--inclusion", INCLUSION,
                                "--dependances", dep], capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(dep, encoding="utf-8") as f:
                self.assertEqual(f.read(), f"{h}: {os.path.join(ICI, 'Externe.vxd')}\n")

    def test_type_inclus_redeclare(self):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "Autre.vxd"), "w", encoding="utf-8") as f:
                f.write("type TypeA = (a1);")
            r, h, _ = generer("inclure 'Autre.vxd.h'; type TypeA = (a2);", d)
            self.assertEqual(r.returncode, 1)
            self.assertIn("type TypeA déclaré deux fois", r.stderr)
            r, h, _ = generer("inclure 'Autre.vxd.h'; type TypeB = set of TypeA;", d)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(h, encoding="utf-8") as f:
                texte = f.read()
            self.assertIn("using TypeB = TEnsemble<TypeA, 0, 0>;", texte)
            self.assertNotIn("enum TypeA", texte)


class Erreurs(unittest.TestCase):
    CAS = [
        ("type T = record A: Inconnu; end;", "type inconnu : Inconnu"),
        ("type T = (a, b); T = (c);", "déclaré deux fois"),
        ("type I = interface(IInterface) ['{1234}'] end;", "GUID mal formé"),
        ("type E = set of 0..300;", "au plus 256 valeurs"),
        ("type T = record A: Integer end;", "« ; » attendu"),
        ("type T = record A: array[string] of Integer; end;", "ne peut servir d'index"),
        ("type T = #;", "caractère inattendu"),
        ("inclure 'absent/Rien.vxd.h'; type T = (a);", "déclarations introuvables : absent/Rien.vxd"),
        ("type I = interface(IInterface) ['{6A1F0D52-3C4B-4E8F-9D17-5B2A6C8E0F31}'] externe; "
         "J = interface(I) ['{6A1F0D52-3C4B-4E8F-9D17-5B2A6C8E0F32}'] end;",
         "l'interface I est déclarée en C++ : ses méthodes sont inconnues"),
        ("type A = record X: Integer; end; B = record X: Integer; end; copie A -> B: Y;",
         "champ inconnu : A.Y"),
        ("type A = record X: Integer; end; B = record Y: Integer; end; copie A <-> B: X;",
         "champ inconnu : B.X"),
        ("type A = record X: Cardinal; end; B = record X: Integer; end; copie A -> B: X;",
         "types différents : A.X (Cardinal) et B.X (Integer)"),
        ("type A = record X, Y: Integer; end; B = record X: Integer; end; copie A -> B: X, Y = X;",
         "champ B.X copié deux fois"),
        ("type A = record X: Integer; end; B = record X: Integer; end; "
         "copie A -> B: X; copie B <-> A: X;", "copie de A vers B déclarée deux fois"),
        ("type A = (a1); B = record X: Integer; end; copie A -> B: X;",
         "A n'est pas un enregistrement"),
        ("type A = record X: Integer; end; copie A = B: X;", "« -> » ou « <-> » attendu"),
    ]

    def test_messages(self):
        for texte, message in self.CAS:
            with self.subTest(texte=texte), tempfile.TemporaryDirectory() as d:
                r, h, _ = generer(texte, d)
                self.assertEqual(r.returncode, 1)
                self.assertIn(message, r.stderr)
                self.assertIn("Essai.vxd:1:", r.stderr)
                self.assertFalse(os.path.exists(h))


if __name__ == "__main__":
    MISE_A_JOUR = "--mettre-a-jour" in sys.argv
    if MISE_A_JOUR:
        sys.argv.remove("--mettre-a-jour")
    unittest.main()
