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
        ]
        for chemin, ligne, attendue in cas:
            with self.subTest(chemin=chemin, ligne=ligne):
                self.assertEqual(offenses(chemin, ligne) == [1], attendue)

    def test_numero_de_ligne(self):
        self.assertEqual(offenses("transport/X.cpp", "#include <vector>", "", "#include <poll.h>"),
                         [3])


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
