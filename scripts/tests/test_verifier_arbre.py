#!/usr/bin/env python3
"""The layer check finds what it must and nothing else."""

import importlib.util
import sys
import unittest
from pathlib import Path

_chemin = Path(__file__).resolve().parent.parent / "verifier-arbre.py"
_spec = importlib.util.spec_from_file_location("verifier_arbre", _chemin)
verifier_arbre = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(verifier_arbre)


def offenses(chemin, *lignes):
    return [n for n, _ in verifier_arbre.offenses_couches(chemin, list(lignes))]


class Couches(unittest.TestCase):
    def test_en_tetes(self):
        cas = [
            # file, included line, offence expected
            ("transport/canaux/X.cpp", "#include <unistd.h>", True),
            ("transport/canaux/X.cpp", "#  include <sys/socket.h>", True),
            ("foundation/text/X.h", "#include <netinet/in.h>", True),
            ("serialisation/X.cpp", "#include <linux/limits.h>", True),
            ("transport/canaux/X.cpp", "#include <vector>", False),
            ("transport/canaux/X.cpp", "#include <cerrno>", False),
            ("foundation/text/X.cpp", "#include <unicode/ucol.h>", False),
            ("transport/chiffrement/X.cpp", "#include <openssl/evp.h>", False),
            ("platform/reseau/X.cpp", "#include <sys/socket.h>", False),
            ("transport/tests/XTest.cpp", "#include <sys/socket.h>", False),
            ("serialisation/fuzz/FuzzX.cpp", "#include <unistd.h>", False),
            ("bench/BenchX.cpp", "#include <unistd.h>", False),
            ("testing/X.h", "#include <sys/xattr.h>", False),
            ("foundation/X.cpp", '#include "foundation/core/X.h"', False),
            ("foundation/X.cpp", '#include "platform/fichiers/X.h"', False),
            ("foundation/X.cpp", '#include "serialisation/X.h"', True),
            ("platform/X.cpp", '#include "foundation/core/X.h"', True),
            ("transport/X.cpp", '#include "invocation/X.h"', True),
            ("invocation/X.cpp", '#include "transport/X.h"', False),
            ("foundation/X.cpp", '#include "testing/DossierTemporaire.h"', True),
            ("foundation/tests/XTest.cpp", '#include "testing/DossierTemporaire.h"', False),
            ("foundation/tests/XTest.cpp", '#include "transport/X.h"', True),
            ("testing/X.h", '#include "serialisation/X.h"', True),
            ("testing/serveur_essai/main.cpp", '#include "invocation/X.h"', False),
            ("foundation/X.cpp", '#include "foundation/types/X.vxd.h"', False),
            ("foundation/X.cpp", "// #include <unistd.h> is not an inclusion", False),
            ("ui/window/X.cpp", "#include <QImage>", False),
            ("ui/window/X.h", "#include <QtGui/QPainter>", False),
            ("foundation/text/X.h", "#include <QString>", True),
            ("invocation/X.cpp", "#include <QtCore/QObject>", True),
            ("database/X.h", "#include <QVariant>", True),
            ("ui/window/X.cpp", '#include "database/X.h"', False),
            ("testing/MainTestsQt.cpp", "#include <QApplication>", False),
            ("transport/tests/XTest.cpp", "#include <QImage>", False),
            ("ui/window/X.cpp", '#include "invocation/X.h"', False),
            ("invocation/X.cpp", '#include "ui/window/Canvas.h"', True),
            ("ui/window/X.cpp", "#include <unistd.h>", True),
            ("users/X.cpp", '#include "application/actualisation/X.h"', False),
            ("users/X.cpp", '#include "database/X.h"', False),
            ("application/X.cpp", '#include "users/X.h"', True),
            ("users/X.cpp", '#include "ui/window/X.h"', True),
            ("users/X.h", "#include <QString>", True),
            ("ui/window/X.cpp", '#include "ui/drawing/couleurs/X.h"', True),
            ("ui/window/tests/XTest.cpp", '#include "ui/drawing/X.h"', True),
            ("ui/drawing/X.cpp", '#include "ui/window/Canvas.h"', False),
            ("ui/drawing/X.cpp", '#include "ui/controls/messages/X.h"', True),
            ("ui/controls/X.cpp", '#include "ui/drawing/X.h"', False),
            ("ui/controls/X.cpp", "#include <QThread>", False),
            ("ui/drawing/X.cpp", '#include "users/X.h"', False),
            ("users/X.cpp", '#include "ui/controls/X.h"', True),
            ("ui/controls/X.cpp", '#include "ui/html/HTMLUtils.h"', False),
            ("ui/html/X.cpp", '#include "ui/controls/X.h"', True),
            ("mail/ecrans/X.cpp", '#include "ui/forms/fiches/VXSkinForm.h"', False),
            ("mail/ecrans/X.cpp", "#include <QWidget>", False),
            ("mail/ecrans/X.cpp", '#include "mail/protection/X.h"', False),
            ("mail/ecrans/X.cpp", '#include "console/X.h"', True),
            ("mail/protection/X.cpp", '#include "mail/ecrans/X.h"', True),
            ("mail/protection/X.cpp", '#include "ui/forms/X.h"', True),
            ("mail/X.h", "#include <QString>", True),
            ("ui/forms/X.cpp", '#include "mail/ecrans/X.h"', True),
        ]
        for chemin, ligne, attendue in cas:
            with self.subTest(chemin=chemin, ligne=ligne):
                self.assertEqual(offenses(chemin, ligne) == [1], attendue)

    def test_numero_de_ligne(self):
        self.assertEqual(offenses("transport/X.cpp", "#include <vector>", "", "#include <poll.h>"),
                         [3])


def lignes_offensantes(fonction, chemin, *lignes):
    return [n for n, _ in fonction(chemin, list(lignes))]


class Octets(unittest.TestCase):
    def test_decalages(self):
        cas = [
            # file, line, offence expected
            ("application/X.cpp", "r = (octets[0] << 8) | octets[1];", True),
            ("database/X.cpp", "v = static_cast<std::uint32_t>(o[3]) << 24;", True),
            ("transport/X.cpp", "a.sin_port = static_cast<std::uint16_t>((p >> 8) | (p << 8));",
             True),
            ("transport/X.cpp", "B = (s << 8) | (s >> 8);", True),
            ("ui/html/X.cpp", "return RGB(static_cast<std::uint8_t>(ARgb >> 16), 0, 0);", True),
            ("users/X.cpp", "o.push_back(static_cast<Octet>(n >> 8));", True),
            ("application/X.cpp", "r = GrandBoutiste::Lire16(octets);", False),
            ("foundation/X.cpp", "masque = 1u << 8;", False),
            ("foundation/X.cpp", "AValeur >>= 4;", False),
            ("foundation/X.cpp", "flux << octets[0] << u8\" \";", False),
            ("foundation/X.cpp", "// (octets[0] << 8) | octets[1] was the old way", False),
            ("platform/octets/GrandBoutiste.h", "return (AOctets[0] << 8) | AOctets[1];", False),
            ("transport/tests/XTest.cpp", "v = o[0] | o[1] << 8;", False),
            ("serialisation/formatters/Base64Lignes.cpp", "n = (AOctets[i] << 16);", False),
        ]
        for chemin, ligne, attendue in cas:
            with self.subTest(chemin=chemin, ligne=ligne):
                self.assertEqual(
                    lignes_offensantes(verifier_arbre.offenses_octets, chemin, ligne) == [1],
                    attendue)


class SocketsEssais(unittest.TestCase):
    def test_sockets_faites_a_la_main(self):
        cas = [
            ("invocation/tests/OutilsReseauTcp.h",
             "FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);", True),
            ("transport/tests/XTest.cpp", "int s = socket(AF_INET, SOCK_STREAM, 0);", True),
            ("database/fuzz/FuzzX.cpp", "::socketpair(AF_UNIX, SOCK_STREAM, 0, s);", True),
            ("invocation/tests/XTest.cpp", "FEcoute = tests::EcouteTcpBoucle(Port);", False),
            ("transport/tests/XTest.cpp", "TSocketLente socket(2500);", False),
            ("transport/tests/XTest.cpp", "auto s = serveur.socket(AF_INET);", False),
            ("testing/PairsBruts.h", "return ::socket(AF_UNIX, SOCK_STREAM, 0);", False),
            ("platform/tests/ReseauTest.cpp", "int s = ::socket(AF_INET, SOCK_DGRAM, 0);", False),
            ("transport/tcp/X.cpp", "s = ::socket(AF_INET, SOCK_STREAM, 0);", False),
        ]
        for chemin, ligne, attendue in cas:
            with self.subTest(chemin=chemin, ligne=ligne):
                self.assertEqual(
                    lignes_offensantes(verifier_arbre.offenses_sockets_essais, chemin, ligne)
                    == [1], attendue)


    def test_tubes_et_fermetures_a_la_main(self):
        cas = [
            ("foundation/tests/XTest.cpp", "ASSERT_EQ(::pipe(tube), 0);", True),
            ("database/tests/XTest.cpp", "if (::pipe2(t, O_CLOEXEC) != 0) return;", True),
            ("transport/tests/XTest.cpp", "if (pipe(LEntree) != 0) throw 1;", True),
            ("invocation/tests/OutilsX.h", "if (FSortie >= 0) ::close(FSortie);", True),
            ("transport/tests/XTest.cpp", "close(FEcriture);", True),
            ("users/fuzz/FuzzX.cpp", "::close (d);", True),
            ("application/tests/XTest.cpp", "ASSERT_EQ(tests::CreerTubeBrut(tube), 0);", False),
            ("application/tests/XTest.cpp", "tube.Lecture.Reinitialiser();", False),
            ("application/tests/XTest.cpp", "fichier.close();", False),
            ("application/tests/XTest.cpp", "flux->close();", False),
            ("application/tests/XTest.cpp", "std::fclose(f);", False),
            ("application/tests/XTest.cpp", "Canal::close(c);", False),
            ("application/tests/XTest.cpp", "// the child does ::close(tube[0]) first", False),
            ("testing/TubesBruts.h", "if (::pipe2(t, ADrapeaux) != 0) {", False),
            ("platform/tests/TubesTest.cpp", "::close(d);", False),
            ("transport/canaux/X.cpp", "::close(d);", False),
        ]
        for chemin, ligne, attendue in cas:
            with self.subTest(chemin=chemin, ligne=ligne):
                self.assertEqual(
                    lignes_offensantes(verifier_arbre.offenses_sockets_essais, chemin, ligne)
                    == [1], attendue)


class Cycles(unittest.TestCase):
    # A library whose sub-folders a/ and b/ sit on c/, and a second one.
    ARBRE = {
        "lib/a/A.h": ['#include "lib/c/C.h"'],
        "lib/b/B.cpp": ['#include "lib/a/A.h"', '#include "lib/c/C.h"'],
        "lib/c/C.h": ["#include <vector>"],
        "lib/tests/XTest.cpp": ['#include "lib/b/B.h"'],
        "autre/x/X.h": ['#include "lib/b/B.h"'],
    }

    def offenses(self, ajouts, connus=None):
        sources = {chemin: list(lignes) for chemin, lignes in self.ARBRE.items()}
        for chemin, ligne in ajouts:
            sources.setdefault(chemin, []).append(ligne)
        return [(chemin, numero)
                for chemin, numero, _ in verifier_arbre.offenses_cycles(sources, connus or {})]

    def test_aretes_qui_ferment_un_cycle(self):
        cas = [
            # added include, offences expected
            (("lib/c/C2.cpp", '#include "lib/a/A.h"'), [("lib/a/A.h", 1), ("lib/c/C2.cpp", 1)]),
            (("lib/c/C.h", "inclure 'lib/b/B.vxd.h';"),
             [("lib/a/A.h", 1), ("lib/b/B.cpp", 1), ("lib/b/B.cpp", 2), ("lib/c/C.h", 2)]),
            (("lib/C.h", '#include "lib/a/A.h"'), []),
            (("lib/c/C.h", '#include "lib/c/Autre.h"'), []),
            (("lib/c/C.h", '#include "autre/x/X.h"'), []),
            (("lib/c/C.h", '#include <lib/a/A.h>'), []),
            (("lib/c/C.h", '// #include "lib/a/A.h"'), []),
            (("lib/tests/YTest.cpp", '#include "lib/a/A.h"'), []),
        ]
        for ajout, attendues in cas:
            with self.subTest(ajout=ajout):
                self.assertEqual(sorted(self.offenses([ajout])), attendues)

    def test_racine_de_la_bibliotheque(self):
        # Files at a library's root are one sub-folder, ".".
        self.assertEqual(
            sorted(self.offenses([("lib/Racine.h", '#include "lib/a/A.h"'),
                                  ("lib/a/A2.h", '#include "lib/Racine.h"')])),
            [("lib/Racine.h", 1), ("lib/a/A2.h", 1)])

    def test_liste_connue(self):
        retour = ("lib/c/C2.cpp", '#include "lib/a/A.h"')
        # The known edges of a cycle pass; a new edge closing another is refused.
        self.assertEqual(self.offenses([retour], {"lib": {("a", "c"), ("c", "a")}}), [])
        self.assertEqual(
            self.offenses([retour, ("lib/c/C3.cpp", '#include "lib/b/B.h"')],
                          {"lib": {("a", "c"), ("c", "a")}}),
            [("lib/b/B.cpp", 1), ("lib/b/B.cpp", 2), ("lib/c/C3.cpp", 1)])
        # A known edge cut (or no longer on a cycle) must leave the list.
        self.assertEqual(self.offenses([], {"lib": {("a", "c"), ("c", "a")}}),
                         [("scripts/verifier-arbre.py", 0), ("scripts/verifier-arbre.py", 0)])


class Docs(unittest.TestCase):
    def test_mentions_d_un_texte_exterieur(self):
        # The refused words are put together here, so that this file does
        # not carry them whole.
        mot = "sp" + "ec"
        mot_long = mot + "ification"
        chapitre = "P" + "art"
        cas = [
            ("docs/decisions.md", f"The {mot} says the key is 16 bytes.", True),
            ("docs/decisions.md", f"as the {mot_long} requires", True),
            ("docs/invocation.md", f"{chapitre} 3.131 gives the frame.", True),
            ("docs/invocation.md", f"{chapitre}s 2 and 3 agree", True),
            ("docs/users.md", f"per the {chapitre}s, the login is refused", True),
            ("docs/users.md", "la sp\u00e9" + "cification dit", True),
            ("docs/decisions.md", f"the users {chapitre}s build on the framework", True),
            ("docs/decisions.md", f"| {chapitre} | Folder |", True),
            ("docs/transport-tcp.md", "## Where the parts are", False),
            ("docs/transport/reseau.md", "the parts of an address", False),
            ("docs/decisions.md", "The key is 16 bytes: the cipher's block.", False),
            ("docs/ui/x.md", "a special folder, specific exit codes", False),
            ("docs/licences/Apache-2.0.txt", f"See the {mot_long}", False),
            ("invocation/X.cpp", f"// the {mot} says", False),
        ]
        for chemin, ligne, attendue in cas:
            with self.subTest(chemin=chemin, ligne=ligne):
                self.assertEqual(
                    lignes_offensantes(verifier_arbre.offenses_docs, chemin, ligne) == [1],
                    attendue)
def catch_vides(chemin, *lignes):
    return [n for n, _ in verifier_arbre.offenses_catch_vides(chemin, "\n".join(lignes))]


class CatchVides(unittest.TestCase):
    def test_cas(self):
        cas = [
            # file, text, offence expected
            ("database/X.cpp", "try { f(); } catch (...) {}", True),
            ("database/X.cpp", "try { f(); } catch(...){ }", True),
            ("database/X.cpp", "} catch (...) {\n    // dropped: nobody to tell\n}", True),
            ("database/X.cpp", "} catch (...) { /* nothing */ }", True),
            ("database/X.cpp", "} catch ( ... )\n{\n}", True),
            ("testing/serveur_essai/X.cpp", "} catch (...) {}", True),
            ("database/X.h", "} catch (...) {\n    AbandonnerErreur(u\"TX.F\");\n}", False),
            ("database/X.cpp", "} catch (...) {\n    x.Annuler();\n    throw;\n}", False),
            ("database/X.cpp", "} catch (...) { return false; }", False),
            ("database/X.cpp", "} catch (const std::exception&) {}", False),
            ("database/X.cpp", "// never a catch (...) {} without a trace", False),
            ("database/X.cpp", "/* catch (...) {} */", False),
            ("database/X.cpp", 'const char* s = "catch (...) {}";', False),
            ("database/X.cpp", "} catch (...) { f('}'); }", False),
            ("database/tests/XTest.cpp", "} catch (...) {}", False),
            ("serialisation/fuzz/FuzzX.cpp", "} catch (...) {}", False),
            ("bench/BenchX.cpp", "} catch (...) {}", False),
        ]
        for chemin, texte, attendue in cas:
            with self.subTest(chemin=chemin, texte=texte):
                self.assertEqual(catch_vides(chemin, texte) != [], attendue)

    def test_numero_de_ligne(self):
        self.assertEqual(
            catch_vides("foundation/X.cpp", "/* a", "b */ try {", "  f();", "} catch (...) {",
                        "  // c", "}", 'g("\\"");', "try { h(); } catch (...) {}"),
            [4, 8])


if __name__ == "__main__":
    unittest.main(verbosity=1)
