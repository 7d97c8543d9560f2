#!/usr/bin/env python3
"""Checks that the tree keeps its own rules, on the tracked sources:

- layers: a file includes no header of a library above its own (the order of
  the root CMakeLists), no file above platform/ outside the tests
  includes a system header (system calls belong to platform/), and no
  library below the window layer (ui/) includes a Qt header;
- format: every tracked C++ source is formatted with the tree's
  .clang-format (clang-format --dry-run -Werror);
- catch-vides: no catch (...) outside tests, fuzz programs and benchmarks
  holds nothing or only a comment (a failure dropped on purpose goes
  through AbandonnerErreur, which leaves a trace line).

    python3 scripts/verifier-arbre.py [couches] [format] [catch-vides]

Prints every offence with its file and line; exits 1 when there is one.
"""

import re
import subprocess
import sys
from pathlib import Path

RACINE = Path(__file__).resolve().parent.parent

# Libraries lowest first: a library may include its own headers and those of
# the libraries before it. testing/ is test support: it stands on the
# foundation, and every subsystem's tests may include it. Under ui/ each
# folder is a library of its own.
ORDRE = ["platform", "foundation", "testing", "serialisation", "transport", "invocation",
         "database", "application", "users", "ui/window", "ui/drawing", "ui/icones", "ui/html",
         "ui/controls",
         "tools", "app"]
RANG = {nom: rang for rang, nom in enumerate(ORDRE)}


def couche_de(chemin):
    """The library a path belongs to: its first folder, or its first two
    under ui/."""
    parties = chemin.split("/")
    if parties[0] == "ui" and len(parties) > 1:
        return "ui/" + parties[1]
    return parties[0]

# Headers of the operating system rather than of the language or of a
# library we link: only platform/ may include them.
EN_TETES_SYSTEME = re.compile(
    r"^(unistd|fcntl|poll|netdb|dirent|pthread|signal|spawn|syslog|pwd|grp|ifaddrs|dlfcn"
    r"|termios|sched|semaphore|mqueue|aio|utmp|utmpx|shadow|paths|link|elf|err|fnmatch|glob"
    r"|wordexp|libgen|ftw|mntent|malloc|execinfo|ucontext|resolv"
    r"|sys/.*|netinet/.*|arpa/.*|linux/.*|asm/.*|net/.*|bits/.*)\.h$")

# Qt's headers (<QImage>, <QtGui/QImage>): the window layer and what stands
# on it only; the libraries below it never depend on Qt.
EN_TETES_QT = re.compile(r"^Q[A-Za-z0-9]*(/.*)?$")

INCLUSION = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
EXTENSIONS = (".h", ".cpp")


def fichiers_suivis():
    sortie = subprocess.run(["git", "ls-files", "-z"], cwd=RACINE, check=True,
                            capture_output=True).stdout.decode()
    return [f for f in sortie.split("\0") if f.endswith(EXTENSIONS)]


def est_de_test(chemin):
    """Tests, fuzz programs, benchmarks and test support may call the system
    themselves: they play peers and inspect what the code left behind."""
    parties = chemin.split("/")
    return ("tests" in parties or "fuzz" in parties or parties[0] in ("bench", "testing"))


def est_pair_d_essai(chemin):
    """The test peers (programs in a folder of testing/, such as the test
    server) play the far process of the end-to-end tests: they stand on
    every library, while testing/'s own headers stay below them."""
    parties = chemin.split("/")
    return parties[0] == "testing" and len(parties) > 2


def offenses_couches(chemin, lignes):
    couche = couche_de(chemin)
    if couche not in RANG:
        return
    for numero, ligne in enumerate(lignes, 1):
        m = INCLUSION.match(ligne)
        if not m:
            continue
        delimiteur, inclus = m.groups()
        if delimiteur == "<":
            if couche != "platform" and not est_de_test(chemin) and EN_TETES_SYSTEME.match(inclus):
                yield numero, f"system header <{inclus}> above platform/"
            if (RANG[couche] < RANG["ui/window"] and not est_de_test(chemin)
                    and EN_TETES_QT.match(inclus)):
                yield numero, f"Qt header <{inclus}> below ui/"
            continue
        cible = couche_de(inclus)
        if cible == "testing" and est_de_test(chemin):
            continue
        if cible in RANG and RANG[cible] > RANG[couche] and not est_pair_d_essai(chemin):
            yield numero, f'"{inclus}" belongs to a higher layer than {couche}/'


def verifier_couches():
    offenses = 0
    for chemin in fichiers_suivis():
        lignes = (RACINE / chemin).read_text(encoding="utf-8").splitlines()
        for numero, message in offenses_couches(chemin, lignes):
            print(f"{chemin}:{numero}: {message}")
            offenses += 1
    return offenses


def verifier_format():
    fichiers = fichiers_suivis()
    resultat = subprocess.run(["clang-format", "--dry-run", "-Werror", *fichiers], cwd=RACINE,
                              capture_output=True, text=True)
    fautifs = sorted({ligne.split(":")[0] for ligne in resultat.stderr.splitlines()
                      if "error:" in ligne})
    for f in fautifs:
        print(f"{f}: not formatted (clang-format -i {f})")
    if resultat.returncode != 0 and not fautifs:
        print(resultat.stderr, end="")
        return 1
    return len(fautifs)


# --- catch-vides ------------------------------------------------------------------------

COMMENTAIRE_OU_LITTERAL = re.compile(
    r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
CATCH_VIDE = re.compile(r"\bcatch\s*\(\s*\.\.\.\s*\)\s*\{\s*\}")


def offenses_catch_vides(chemin, texte):
    """The lines of the catch (...) whose block holds nothing but comments,
    in a file outside tests, fuzz programs and benchmarks. Comments and
    literals are blanked first (their line breaks kept), so that a catch
    named in a comment or a string is none."""
    parties = chemin.split("/")
    if "tests" in parties or "fuzz" in parties or parties[0] == "bench":
        return

    def blanchir(m):
        s = m.group(0)
        if s.startswith(("//", "/*")):
            return re.sub(r"[^\n]", " ", s)
        return s[0] + " " * (len(s) - 2) + s[-1]

    nu = COMMENTAIRE_OU_LITTERAL.sub(blanchir, texte)
    for m in CATCH_VIDE.finditer(nu):
        yield nu.count("\n", 0, m.start()) + 1, "empty catch (...): drop with AbandonnerErreur"


def verifier_catch_vides():
    offenses = 0
    for chemin in fichiers_suivis():
        texte = (RACINE / chemin).read_text(encoding="utf-8")
        for numero, message in offenses_catch_vides(chemin, texte):
            print(f"{chemin}:{numero}: {message}")
            offenses += 1
    return offenses


def main(arguments):
    verifications = {"couches": verifier_couches, "format": verifier_format}
    verifications["catch-vides"] = verifier_catch_vides
    noms = arguments or list(verifications)
    inconnus = [n for n in noms if n not in verifications]
    if inconnus:
        print(f"unknown check: {', '.join(inconnus)} (known: {', '.join(verifications)})")
        return 2
    offenses = 0
    for nom in noms:
        n = verifications[nom]()
        print(f"{nom}: {'ok' if n == 0 else f'{n} offence(s)'}")
        offenses += n
    return 1 if offenses else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
