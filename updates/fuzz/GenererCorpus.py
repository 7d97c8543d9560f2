#!/usr/bin/env python3
"""Writes the seeds of the update service's fuzz target into
corpus/FuzzLecturesSvcMaj/: a journal page of events (first byte even) and
the binary form of each error (first byte odd, second byte the error's
number, see FuzzLecturesSvcMaj.cpp). Run again after changing the target."""

import os
import struct

DOSSIER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "FuzzLecturesSvcMaj")


def i32(v):
    return struct.pack("<i", v)


def texte(t):
    b = t.encode("utf-8")
    return i32(len(b)) + b


# TErreur's part: no sub-result, then its message.
ERREUR = i32(0) + texte("texte du service")

PAGE = """<ROOT><EVENTS>
<EVENT metainfo="TEVENEMENTCHANGOPT" produit="EDT" majAuto="True" heureFixe="True" horaire="545"/>
<EVENT metainfo="TEvenementRelServNT" servNT="S" message="M" statut="SRSW_Echec" raisonarret="1056"/>
<EVENT metainfo="TEVENEMENTECHECKILLPROC" processus="p" exitCode="abc"/>
<EVENT metainfo="TEVENEMENTPLACEDISPONIBLEINSUFFISANTE" produit="P" placelibre="12" lecteur="C"/>
<EVENT metainfo="TEVENEMENTTELECHARGEMENTLANGUE" natureevenement="1" codehttp="404" url="u"/>
<EVENT metainfo="TEVENEMENTERRIMP" erreurProc="4294967295"/>
<EVENT metainfo="TEVENEMENTINCONNU"/>
</EVENTS></ROOT>"""

GRAINES = {
    "page": b"\x00" + PAGE.encode("utf-8"),
    "version_inexistante": b"\x01\x00" + ERREUR + texte("2024.1"),
    "version_en_cours": b"\x01\x01" + ERREUR + texte("2024.1"),
    "connexion": b"\x01\x02" + ERREUR + i32(12029),
    "place_disque": b"\x01\x03" + ERREUR + i32(12) + texte("C"),
    "type_mime": b"\x01\x04" + ERREUR + texte("text/html") + texte("<html/>"),
    "fichier_non_signe": b"\x01\x05" + ERREUR + texte("0x800B0100"),
    "installation": b"\x01\x06" + ERREUR + texte("EDT.exe"),
    "signature": b"\x01\x07" + ERREUR,
}

os.makedirs(DOSSIER, exist_ok=True)
for nom, octets in GRAINES.items():
    with open(os.path.join(DOSSIER, nom), "wb") as f:
        f.write(octets)
