#!/usr/bin/env python3
"""Writes the seeds of FuzzLectureDescriptions: service descriptions in the
ordinary and version-1 forms, each followed by parameter values of its first
method with parameters; and those of FuzzLectureExceptionReponse: the
exceptions of responses; and those of FuzzRequeteService: incoming
requests, a method byte and a flags byte before the parameters (binary
form: little-endian, strings as a 32-bit byte count then UTF-8); and those
of FuzzTramesEchange: exchange-frame payloads and routing information
after a kind byte; and those of FuzzReceptionInterlocuteur: whole messages
(source and destination choices, flags, number, payload) handed to a peer."""

import os
import struct

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "corpus", "FuzzLectureDescriptions")
SORTIE_EXCEPTIONS = os.path.join(ICI, "corpus", "FuzzLectureExceptionReponse")
SORTIE_REQUETES = os.path.join(ICI, "corpus", "FuzzRequeteService")
SORTIE_TRAMES = os.path.join(ICI, "corpus", "FuzzTramesEchange")
SORTIE_RECEPTION = os.path.join(ICI, "corpus", "FuzzReceptionInterlocuteur")
# The tags of version 3 channel frames and of their request blocks.
MESSAGE_V3 = bytes.fromhex("092EDC7A0C7363498A5E92A1C1D75FB8")
REQUETE_V3 = bytes.fromhex("EACA7617FEEAE141B08C067413C03608")


def i32(v):
    return struct.pack("<i", v)


def chaine(t):
    b = t.encode("utf-8")
    return i32(len(b)) + b


def booleen(v):
    return b"\x01" if v else b"\x00"


GUID = bytes(range(16))


# Serialisers: (class name, ordinary form, version-1 form), forms as
# functions returning bytes.
def raw(utile, alignement):
    return ("TSERIALISATEURPARAMETRERAW", lambda: i32(utile) + i32(alignement), lambda: i32(utile))


def flottant(taille):
    return ("TSERIALISATEURPARAMETREFLOTTANT", lambda: i32(taille) + i32(taille), lambda: i32(taille))


CHAINE = ("TSERIALISATEURPARAMETRESTRING", lambda: b"", lambda: b"")
INTERFACE = ("TSERIALISATEURPARAMETREINTERFACE", lambda: GUID, lambda: GUID)


def serialisateur(s, v1):
    nom, ordinaire, version1 = s
    return chaine(nom) + (version1() if v1 else ordinaire())


def parametre(nom, modes, s, v1, offset=0, plusieurs=False):
    if v1:
        return chaine(nom) + i32(offset) + bytes([modes]) + serialisateur(s, True) + booleen(False) + booleen(plusieurs)
    return chaine(nom) + bytes([modes]) + serialisateur(s, False) + booleen(False) + booleen(plusieurs)


def tableau(classe, element, nombre=None):
    def ordinaire():
        r = parametre("Elements", 0, element, False, plusieurs=True)
        return r + (i32(nombre) if nombre is not None else b"")

    def version1():
        return parametre("Elements", 0, element, True, plusieurs=True)

    return (classe, ordinaire, version1)


def record(champs):
    def ordinaire():
        return booleen(False) + i32(len(champs)) + b"".join(parametre(n, 0, s, False) for n, s in champs)

    def version1():
        return i32(0) + i32(len(champs)) + b"".join(parametre(n, 0, s, True) for n, s in champs)

    return ("TSERIALISATEURPARAMETRERECORD", ordinaire, version1)


def methode(nom, parametres, v1, couplages=()):
    if v1:
        return (chaine(nom) + i32(32) + booleen(False) + i32(0) + i32(16) + i32(len(parametres))
                + b"".join(parametre(n, m, s, True, offset=24 + 8 * k) for k, (n, m, s) in enumerate(parametres)))
    r = chaine(nom) + booleen(False) + i32(0) + i32(len(parametres))
    r += b"".join(parametre(n, m, s, False) for n, m, s in parametres)
    r += i32(len(couplages))
    for utilisateur, utilise in couplages:
        r += i32(len(utilisateur)) + b"".join(i32(p) for p in utilisateur)
        r += i32(len(utilise)) + b"".join(i32(p) for p in utilise)
    return r


def service(methodes, v1):
    r = GUID + chaine("IServiceEssai")
    if not v1:
        r += i32(0)
    vides = [methode(n, [], v1) for n in ("QueryInterface", "_AddRef", "_Release")]
    return r + i32(3 + len(methodes)) + b"".join(vides) + b"".join(methodes)


FICHE = record([("Age", raw(4, 4)), ("Nom", CHAINE),
                ("Notes", tableau("TSERIALISATEURPARAMETRETABLEAUDYNAMIQUE", CHAINE))])
PARAMETRES = [("AEntier", 1, raw(4, 4)), ("ATexte", 5, CHAINE), ("AReel", 1, flottant(8)),
              ("AFiche", 5, FICHE), ("AOuvert", 1, tableau("TSERIALISATEURPARAMETRETABLEAUOUVERT", raw(2, 2))),
              ("AFixe", 5, tableau("TSERIALISATEURPARAMETRETABLEAUTAILLEFIXE", raw(1, 1), 3)),
              ("AInterface", 5, INTERFACE)]
VALEURS = (i32(7) + chaine("abc") + struct.pack("<d", 1.5)
           + i32(3) + chaine("Zoé") + i32(2) + chaine("a") + chaine("")
           + i32(1) + struct.pack("<hh", 5, 6) + b"\x01\x02\x03" + chaine("NIL"))


def main():
    os.makedirs(SORTIE, exist_ok=True)
    graines = {
        "ordinaire": b"\x00" + service([methode("Faire", PARAMETRES, False, [([3, 1], [0])])], False) + VALEURS,
        "version1": b"\x01" + service([methode("Faire", [p for p in PARAMETRES if p[0] != "AFixe"], True)], True)
        + VALEURS.replace(b"\x01\x02\x03", b""),
        "vide": b"\x00" + service([], False),
    }
    ecrire(SORTIE, graines)
    ecrire(SORTIE_EXCEPTIONS, {
        "rendue": chaine("EEXCEPTIONRENDUESERIALISABLE") + chaine("M") + chaine("EConvertError"),
        "titre": chaine("EEXCEPTIONSERIALISABLEAVECTITRE") + chaine("M") + chaine("Titre"),
        "deconnexion": chaine("EEXCEPTIONDECONNEXIONCLIENT") + chaine("M") + b"\x02",
        "resultat": chaine("ERESULTAT") + chaine("A") + erreur("A", [erreur("B"), erreur("C")]),
        "annulation": chaine("ERESULTATANNULATION") + chaine("") + chaine("NIL"),
    })
    ecrire(SORTIE_REQUETES, {
        "texte": b"\x00\x00" + chaine("abc") + i32(4),
        "fiche": b"\x01\x00" + i32(30) + chaine("Zoé") + i32(2) + i32(1) + i32(2) + i32(1) + chaine("a"),
        "ouvert": b"\x02\x00" + i32(1) + struct.pack("<hh", 5, 6) + i32(1) + b"\x07",
        "fixe": b"\x03\x00" + struct.pack("<hhhh", 1, 2, 3, 4),
        "refusee": b"\x00\x01" + chaine("abc") + i32(4),
    })
    # Exchange frames: a kind byte (0 request, 1 response, 2 channel data,
    # 3 channel signal, 4 routing information, 5 channel frame version 14,
    # 6 version 3, 7 and 8 the request and response blocks of version 3),
    # then the bytes.
    ecrire(SORTIE_TRAMES, {
        "requete": b"\x00" + GUID + i32(3) + i32(2) + i32(1) + b"\xaa\xbb\xcc",
        "requete-vide": b"\x00" + GUID + i32(-1) + i32(0) + i32(0),
        "reponse": b"\x01\x00" + i32(3) + b"abc",
        "exception": b"\x01\x01" + i32(1) + b"x",
        "donnees": b"\x02" + GUID + i32(2) + b"\x01\x02",
        "signal": b"\x03" + GUID,
        "routage-vide": b"\x04" + i32(2) + GUID + i32(0),
        "routage-declaration": b"\x04" + info_routage([
            entree_routage(etapes=[("A", True), ("IA", False)], protection=b"<p/>"),
            entree_routage(etapes=[]),
        ]),
        # The block of a version 14 frame is also read as a deciphered block:
        # payload, source GUID, destination GUID.
        "canal-14": b"\x05" + i32(14) + i32(0x104) + i32(7) + i32(35) + b"abc" + GUID + GUID,
        "canal-14-vide": b"\x05" + i32(14) + i32(0) + i32(0) + i32(0),
        "canal-3-requete": b"\x06" + i32(3) + i32(4) + i32(1) + i32(2) + b"\x00\x00\x00\x00"
        + MESSAGE_V3 + b"xy",
        "canal-3-reponse": b"\x06" + i32(3) + i32(8) + i32(1) + i32(0) + b"\x01\x07\x07\x07"
        + MESSAGE_V3,
        "bloc-requete-3": b"\x07" + REQUETE_V3 + b"\x01\x02",
        "bloc-reponse-3": b"\x08" + i32(2) + b"\x00\x00\x00\x00" + b"ok",
    })

    # IServiceFuzz {5C3E8B21-9F0A-4D6E-B7C2-1A2B3C4D5E6F}, method Texte.
    service_fuzz = bytes.fromhex("218B3E5C 0A9F 6E4D B7C21A2B3C4D5E6F".replace(" ", ""))
    texte = chaine("abc") + i32(4)
    requete = service_fuzz + i32(3) + i32(len(texte)) + i32(0) + texte
    ecrire(SORTIE_RECEPTION, {
        "declaration": message(3, 1, 0x101, 0, info_routage([entree_routage([("A", True)])])),
        "retrait": message(0, 1, 0x102, 0, info_routage([entree_routage([])])),
        "sonde": message(0, 3, 0x4100, 0, b""),
        "requete": message(0, 0, 0x4, 7, requete),
        "requete-inconnue": message(1, 0, 0x4, 7, requete),
        "reponse": message(0, 0, 0x8, 1, b"\x00" + i32(1) + b"x"),
        "rappel": message(0, 0, 0x100004, 1, GUID + i32(-1) + i32(0) + i32(0)),
        "donnees": message(0, 3, 0x200000, 0, GUID + i32(1) + b"d"),
        "signal": message(0, 3, 0x400000, 0, GUID),
    })


def message(source, destination, autorisations, numero, payload):
    return bytes([source, destination]) + i32(autorisations) + struct.pack("<I", numero) + payload


def entree_routage(etapes, protection=b""):
    """One connected peer: identities, functions, protection bytes, isolation,
    then the route's steps (name, is a peer, its GUID when it is)."""
    octets = GUID * 4 + i32(0x400) + i32(len(protection)) + protection + GUID + i32(len(etapes))
    for nom, pair in etapes:
        octets += chaine(nom) + booleen(pair) + (GUID if pair else b"")
    return octets


def info_routage(entrees):
    return i32(2) + GUID + i32(len(entrees)) + b"".join(entrees)


def erreur(message, enfants=()):
    return chaine("TERREUR") + i32(len(enfants)) + b"".join(enfants) + chaine(message)


def ecrire(dossier, graines):
    os.makedirs(dossier, exist_ok=True)
    for nom, octets in graines.items():
        with open(os.path.join(dossier, nom), "wb") as f:
            f.write(octets)


if __name__ == "__main__":
    main()
