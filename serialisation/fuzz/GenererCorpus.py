#!/usr/bin/env python3
"""Writes the seeds of the binary formatter's fuzz target into
corpus/FuzzFormateurBinaire/: well-formed inputs that reach every
operation of the target (see FuzzFormateurBinaire.cpp for the layout).
Run again after changing the target's operations."""

import os
import struct

DOSSIER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "FuzzFormateurBinaire")


def i32(v):
    return struct.pack("<i", v)


def texte(t):
    b = t.encode("utf-8")
    return i32(len(b)) + b


def point(enfant=texte("NIL")):
    # TPOINTFUZZ: integer, string, double, set of 5 values, strings, child object.
    return (texte("TPOINTFUZZ") + i32(42) + texte("salle é") + struct.pack("<d", 1.5) + bytes([0b10101])
            + i32(2) + texte("un") + texte("deux") + enfant)


def liste(*elements):
    return texte("TLISTEFUZZ") + i32(len(elements)) + b"".join(elements)


GRAINES = {
    "objet_point": b"\x00" + point(),
    "objet_imbrique": b"\x00" + point(point()) + b"\x01" + liste(point(), texte("NIL")),
    "objet_liste": b"\x00" + liste(liste(texte("NIL")), point()),
    "tableaux": b"\x05" + i32(2) + texte("a") + texte("bé") + b"\x06" + i32(2) + i32(1) + i32(7) + i32(0)
                + b"\x04" + i32(3) + i32(1) + i32(2) + i32(3),
    "ensembles": b"\x07\x13" + b"\x17" + i32(2) + texte("gfA") + texte("gfE") + b"\x08" + bytes(9)
                 + b"\x37" + i32(1) + texte("70"),
    "enumerations": b"\x09" + i32(4) + b"\x19" + texte("gfC") + b"\x29" + i32(9)
                    + b"\x0A" + i32(2) + i32(0) + i32(4) + b"\x1A" + i32(1) + texte("GFB"),
    "flux_et_marqueurs": b"\x0B" + struct.pack("<I", 3) + b"abc" + b"\x0C" + texte("DATA") + i32(7)
                         + b"\x0D" + texte("TPOINTFUZZ") + b"\x0E" + bytes(range(16)) + b"\xE9\x00" + i32(1) + i32(5),
    "chaines": b"\x02" + texte("hé€") + b"\x03" + i32(3) + b"\x00\x01\x02" + b"\x0F" + bytes(8),
}


def main():
    os.makedirs(DOSSIER, exist_ok=True)
    for nom, octets in GRAINES.items():
        with open(os.path.join(DOSSIER, nom), "wb") as f:
            f.write(octets)


if __name__ == "__main__":
    main()
