"""What the resource drawing scripts share: the distance from a point to a
segment (strokes are drawn by coverage), and the writing of an RGBA picture
as PNG from its rows of bytes (square unless a height is given)."""

import struct
import zlib


def distance_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    qx, qy = ax + t * dx, ay + t * dy
    return ((px - qx) ** 2 + (py - qy) ** 2) ** 0.5


def png(lignes, taille, hauteur=None):
    def bloc(nature, donnees):
        corps = nature + donnees
        return struct.pack(">I", len(donnees)) + corps + struct.pack(">I", zlib.crc32(corps))
    brut = b"".join(b"\x00" + ligne for ligne in lignes)
    entete = struct.pack(">IIBBBBB", taille, taille if hauteur is None else hauteur, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", entete) + bloc(b"IDAT", zlib.compress(brut, 9))
            + bloc(b"IEND", b""))
