#!/usr/bin/env python3
"""Checks that the tree keeps its own rules, on the tracked sources:

- layers: a file includes no header of a library above its own (the order of
  the root CMakeLists), no file above platform/ outside the tests
  includes a system header (system calls belong to platform/), and no
  library below the window layer (ui/) includes a Qt header;
- format: every tracked C++ source is formatted with the tree's
  .clang-format (clang-format --dry-run -Werror);
- and the checks registered with @regle below, each in its own function:
  octets (no byte shift outside platform/octets/), sockets-essais (no
  socket or pipe made, and no descriptor closed, by hand in a test outside
  testing/ and platform/), cycles (no include
  cycle between the sub-folders of one library), docs (the project's notes
  stand on their own, naming no outside text), catch-vides (no catch (...)
  outside tests, fuzz programs and benchmarks holds nothing or only a
  comment: a failure dropped on purpose goes through AbandonnerErreur,
  which leaves a trace line).

    python3 scripts/verifier-arbre.py [couches] [format] [octets] ...

Prints every offence with its file and line; exits 1 when there is one.
"""

import re
import subprocess
import sys
from pathlib import Path

RACINE = Path(__file__).resolve().parent.parent

# The checks beyond couches and format, by name: each is one function that
# prints its offences and answers their number, registered by @regle.
REGLES = {}


def regle(nom):
    def enregistrer(verification):
        REGLES[nom] = verification
        return verification
    return enregistrer

# Libraries lowest first: a library may include its own headers and those of
# the libraries before it. testing/ is test support: it stands on the
# foundation, and every subsystem's tests may include it. Under ui/ each
# folder is a library of its own; so are the folders of BIBLIOTHEQUES_INCLUSES,
# which stand higher than the library whose folder holds them.
ORDRE = ["platform", "foundation", "testing", "serialisation", "transport", "invocation",
         "database", "application", "users", "updates", "http", "mail", "ui/window", "ui/drawing", "ui/icones", "ui/html",
         "ui/controls", "ui/forms", "printing", "ui/lists", "ui/grid", "ui/listviews",
         "ui/selection", "mail/ecrans", "support", "console", "http/ecrans",
         "printing/apercu", "tools", "app"]
RANG = {nom: rang for rang, nom in enumerate(ORDRE)}
# The e-mail screens stand on the forms while mail/ stands below the window
# layer; the HTTP client's screens stand on the console's (its login prompt,
# its menu) while http/ stands below the window layer; the print preview
# stands on the list panel and the console's dialogs while printing/ stands
# below them.
BIBLIOTHEQUES_INCLUSES = ("mail/ecrans", "http/ecrans", "printing/apercu")


def couche_de(chemin):
    """The library a path belongs to: its first folder, or its first two
    under ui/ and for a folder of BIBLIOTHEQUES_INCLUSES."""
    parties = chemin.split("/")
    if len(parties) > 1 and "/".join(parties[:2]) in BIBLIOTHEQUES_INCLUSES:
        return "/".join(parties[:2])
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


def signaler(offenses_du_fichier, chemins=None):
    """Prints the offences offenses_du_fichier(path, lines) finds in every
    tracked source (or in chemins); answers their number."""
    offenses = 0
    for chemin in fichiers_suivis() if chemins is None else chemins:
        lignes = (RACINE / chemin).read_text(encoding="utf-8").splitlines()
        for numero, message in offenses_du_fichier(chemin, lignes):
            print(f"{chemin}:{numero}: {message}")
            offenses += 1
    return offenses


def sans_commentaire(ligne):
    return ligne.split("//", 1)[0]


# --- octets: integers and bytes meet in platform/octets/ only -------------

# A shift that spells out a byte order: an element of a byte array shifted
# left by a whole number of bytes, a 16-bit swap, a byte cut out of an
# integer by a right shift.
DECALAGES_OCTETS = [
    (re.compile(r"\]\s*\)*\s*<<\s*(8|16|24|32|40|48|56)\b"),
     "a byte shifted into an integer"),
    (re.compile(r">>\s*8\s*\)\s*\|\s*\(\s*[\w.>-]+\s*<<\s*8\b"
                r"|<<\s*8\s*\)\s*\|\s*\(\s*[\w.>-]+\s*>>\s*8\b"),
     "a 16-bit byte swap"),
    (re.compile(r"static_cast<\s*(std::)?(uint8_t|Octet)\s*>\s*\([^()]*>>\s*\d+\s*\)"),
     "a byte cut out of an integer"),
]

# Files whose shifts are not a byte order, with the reason.
DECALAGES_PERMIS = {
    "serialisation/attributs/EncodageBase64.cpp":
        "base64 regroups three bytes as four 6-bit digits",
    "serialisation/formatters/Base64Lignes.cpp":
        "base64 regroups three bytes as four 6-bit digits",
    "foundation/publication/NoeudEvenement.cpp":
        "a word's hash adds its last UTF-16 units at staggered places",
}


def offenses_octets(chemin, lignes):
    """Outside platform/octets/ (and the tests, which spell bytes out to
    check the helpers by another road), no file converts between integers
    and bytes with shifts of its own: GrandBoutiste.h, PetitBoutiste.h and
    LecteurOctets.h do it."""
    if (chemin.startswith("platform/octets/") or est_de_test(chemin)
            or chemin in DECALAGES_PERMIS):
        return
    for numero, ligne in enumerate(lignes, 1):
        code = sans_commentaire(ligne)
        for motif, quoi in DECALAGES_OCTETS:
            if motif.search(code):
                yield numero, f"{quoi} outside platform/octets/ (use its helpers)"
                break


@regle("octets")
def verifier_octets():
    return signaler(offenses_octets)


# --- sockets-essais: tests make their sockets through testing/ -----------

SOCKET_BRUT = re.compile(r"(?<![\w.>])(::)?(socket|socketpair)\s*\(\s*(AF|PF)_")
# A pipe made, or a descriptor closed, with the system's own call: not a
# member (flux.close()), not another scope's function (Classe::close).
TUBE_OU_FERMETURE_BRUTS = re.compile(r"(?<![\w.>:])(::)?(pipe2?|close)\s*\(")


def offenses_sockets_essais(chemin, lignes):
    """A test outside testing/ makes no socket or pipe by hand and closes
    no descriptor itself: testing/PairsBruts.h makes the sockets and
    testing/TubesBruts.h the pipes, owned and close-on-exec, and an owned
    descriptor closes when its owner goes (or at its Reinitialiser), so that
    no test closes a number twice or leaks one on a failed check.
    platform/'s own tests check the socket and descriptor layer itself, on
    the system's calls."""
    parties = chemin.split("/")
    if parties[0] in ("testing", "platform") or not ("tests" in parties or "fuzz" in parties):
        return
    for numero, ligne in enumerate(lignes, 1):
        code = sans_commentaire(ligne)
        if SOCKET_BRUT.search(code):
            yield numero, "socket made by hand in a test (testing/PairsBruts.h makes them)"
        elif TUBE_OU_FERMETURE_BRUTS.search(code):
            yield numero, ("pipe made or descriptor closed by hand in a test (testing/TubesBruts.h"
                           " makes pipes; an owned descriptor closes itself)")


@regle("sockets-essais")
def verifier_sockets_essais():
    return signaler(offenses_sockets_essais)


# --- cycles: sub-folders of a library include each other one way ---------

# The edges (library, including sub-folder, included sub-folder) of the
# include cycles that were there when the check came. This list only
# shrinks: an edge cut is taken off it, and a new edge that closes a cycle
# is refused. A library not named here has no cycle and keeps none.
# "." is the files at the library's root.
CYCLES_CONNUS = {
    # An exception formats its message (text/) and the formatting raises
    # exceptions (core/).
    "foundation": {("core", "text"), ("text", "core")},
}

INCLUSION_DECLARATION = re.compile(r"^\s*inclure\s*'([^']+)'")


def sous_dossier(chemin):
    """(library, sub-folder) of a path; the sub-folder is "." for a file at
    the library's root."""
    couche = couche_de(chemin)
    reste = chemin[len(couche) + 1:].split("/")
    return couche, reste[0] if len(reste) > 1 else "."


def aretes_sous_dossiers(sources):
    """{(library, from, to): [(path, line)]} for every include (of C++ and
    of declaration files) between two sub-folders of one library; tests and
    fuzz programs stand above their library and are left out."""
    aretes = {}
    for chemin, lignes in sources.items():
        couche, source = sous_dossier(chemin)
        if source in ("tests", "fuzz"):
            continue
        for numero, ligne in enumerate(lignes, 1):
            m = INCLUSION.match(ligne) or INCLUSION_DECLARATION.match(ligne)
            if not m or (m.lastindex == 2 and m.group(1) == "<"):
                continue
            inclus = m.group(m.lastindex)
            couche_cible, cible = sous_dossier(inclus)
            if couche_cible == couche and cible != source:
                aretes.setdefault((couche, source, cible), []).append((chemin, numero))
    return aretes


def composantes(aretes):
    """{(library, sub-folder): component number}: the strongly connected
    components of the sub-folders' graph (Tarjan, iterative)."""
    suivants = {}
    for couche, source, cible in aretes:
        suivants.setdefault((couche, source), []).append((couche, cible))
        suivants.setdefault((couche, cible), [])
    indice, bas, composante, pile, sur_pile = {}, {}, {}, [], set()
    for depart in suivants:
        if depart in indice:
            continue
        travail = [(depart, iter(suivants[depart]))]
        indice[depart] = bas[depart] = len(indice)
        pile.append(depart)
        sur_pile.add(depart)
        while travail:
            noeud, reste = travail[-1]
            suivant = next(reste, None)
            if suivant is not None:
                if suivant not in indice:
                    indice[suivant] = bas[suivant] = len(indice)
                    pile.append(suivant)
                    sur_pile.add(suivant)
                    travail.append((suivant, iter(suivants[suivant])))
                elif suivant in sur_pile:
                    bas[noeud] = min(bas[noeud], indice[suivant])
                continue
            travail.pop()
            if travail:
                parent = travail[-1][0]
                bas[parent] = min(bas[parent], bas[noeud])
            if bas[noeud] == indice[noeud]:
                while True:
                    membre = pile.pop()
                    sur_pile.discard(membre)
                    composante[membre] = indice[noeud]
                    if membre == noeud:
                        break
    return composante


def offenses_cycles(sources, connus):
    """(path, line, message) for each include that makes an edge on a cycle
    between sub-folders of one library and is not a known edge, and for
    each known edge that is on no cycle any more (take it off the list)."""
    aretes = aretes_sous_dossiers(sources)
    composante = composantes(aretes)
    for (couche, source, cible), lieux in sorted(aretes.items()):
        if composante[(couche, source)] != composante[(couche, cible)]:
            continue
        if (source, cible) in connus.get(couche, ()):
            continue
        for chemin, numero in lieux:
            yield (chemin, numero, f"{couche}/{source}/ includes {couche}/{cible}/, which "
                   f"includes it back: an include cycle between sub-folders")
    for couche, connues in sorted(connus.items()):
        for source, cible in sorted(connues):
            sur_un_cycle = ((couche, source, cible) in aretes
                            and composante[(couche, source)] == composante[(couche, cible)])
            if not sur_un_cycle:
                yield ("scripts/verifier-arbre.py", 0, f"known edge {couche}/{source}/ -> "
                       f"{cible}/ is on no cycle any more: take it off CYCLES_CONNUS")


@regle("cycles")
def verifier_cycles():
    sortie = subprocess.run(["git", "ls-files", "-z"], cwd=RACINE, check=True,
                            capture_output=True).stdout.decode()
    sources = {f: (RACINE / f).read_text(encoding="utf-8").splitlines()
               for f in sortie.split("\0") if f.endswith((".h", ".cpp", ".vxd"))}
    offenses = 0
    for chemin, numero, message in offenses_cycles(sources, CYCLES_CONNUS):
        print(f"{chemin}:{numero}: {message}")
        offenses += 1
    return offenses


# --- docs: the project's notes stand on their own -------------------------

MENTION_SOURCE = re.compile(r"\bspec(s|ification|ifications)?\b|sp[ée]cifications?\b",
                            re.IGNORECASE)
# The word for a chapter, capitalised, with or without its number, names a
# chapter of an outside text; in lower case ("the parts of an address") it is
# everyday English.
MENTION_PART = re.compile(r"\bParts?\b")


def offenses_docs(chemin, lignes):
    """The notes in docs/ say what the system does and why in their own
    words: none names an outside text or its chapters (the two patterns
    above). Third-party licences are left as they are."""
    if not chemin.startswith("docs/") or chemin.startswith("docs/licences/"):
        return
    for numero, ligne in enumerate(lignes, 1):
        m = MENTION_SOURCE.search(ligne) or MENTION_PART.search(ligne)
        if m:
            yield numero, f'"{m.group(0)}": the notes name no outside text'


@regle("docs")
def verifier_docs():
    sortie = subprocess.run(["git", "ls-files", "-z", "docs"], cwd=RACINE, check=True,
                            capture_output=True).stdout.decode()
    return signaler(offenses_docs, [f for f in sortie.split("\0") if f.endswith(".md")])


# --- catch-vides: a dropped failure leaves a trace line --------------------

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


@regle("catch-vides")
def verifier_catch_vides():
    return signaler(lambda chemin, lignes: offenses_catch_vides(chemin, "\n".join(lignes)))


def main(arguments):
    verifications = {"couches": verifier_couches, "format": verifier_format, **REGLES}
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
