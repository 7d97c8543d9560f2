#!/usr/bin/env python3
"""The screen-dump converter reads the pixels where the dump's header puts
them: packed 24-bit pixels in padded rows, 32-bit pixels in either byte
order, 16-bit pixels whose channels are not whole bytes."""

import importlib.util
import struct
import unittest
from pathlib import Path

_chemin = Path(__file__).resolve().parent / "xwd_en_png.py"
_spec = importlib.util.spec_from_file_location("xwd_en_png", _chemin)
xwd = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(xwd)

ROUGE, VERT, BLEU, BLANC = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)


def dump(pixels, bpp, ordre, octets_ligne, masques=(0xFF0000, 0xFF00, 0xFF), format_=2,
         ncouleurs=2, nom=b"ecran\0"):
    """A dump of one row of encoded pixel values, its rows padded to
    octets_ligne with 0xEE (so that padding read as pixels shows)."""
    largeur, octets = len(pixels), bpp // 8
    boutisme = "little" if ordre == 0 else "big"
    ligne = b"".join(p.to_bytes(octets, boutisme) for p in pixels)
    ligne += b"\xEE" * (octets_ligne - len(ligne))
    entete = [100 + len(nom), 7, format_, 24, largeur, 2, 0, ordre, 32, ordre, 32, bpp,
              octets_ligne, 4, *masques, 8, 256, ncouleurs, largeur, 2, 0, 0, 0]
    return (struct.pack(">25I", *entete) + nom + b"\0" * 12 * ncouleurs + ligne * 2)


class Pixels(unittest.TestCase):
    def test_dispositions(self):
        rgb = [0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF]
        r565 = [0xF800, 0x07E0, 0x001F, 0xFFFF]
        cas = [
            # what, dump
            ("24 bits packed, rows padded to 4 bytes a pixel", dump(rgb, 24, 0, 16)),
            ("32 bits, least significant byte first", dump(rgb, 32, 0, 16)),
            ("32 bits, most significant byte first", dump(rgb, 32, 1, 20)),
            ("16 bits 5-6-5", dump(r565, 16, 0, 8, (0xF800, 0x07E0, 0x001F))),
        ]
        for quoi, donnees in cas:
            with self.subTest(quoi):
                largeur, hauteur, lignes = xwd.lire_xwd(donnees)
                self.assertEqual((largeur, hauteur), (4, 2))
                for ligne in lignes:
                    self.assertEqual([tuple(ligne[3 * x:3 * x + 3]) for x in range(4)],
                                     [ROUGE, VERT, BLEU, BLANC])

    def test_png_de_la_taille_du_dump(self):
        contenu = xwd.png(*xwd.lire_xwd(dump([0xFF0000] * 3, 24, 0, 12)))
        self.assertEqual(contenu[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", contenu[16:24]), (3, 2))

    def test_refus(self):
        bon = dump([0xFF0000] * 2, 32, 0, 8)
        cas = [
            ("truncated pixels", bon[:-1], "tronqués"),
            ("truncated header", bon[:50], "en-tête"),
            ("XYPixmap", dump([1] * 2, 32, 0, 8, format_=1), "ZPixmap"),
            ("8 bits a pixel", dump([1] * 2, 8, 0, 4), "8 bits"),
            ("rows shorter than their pixels", bon[:48] + struct.pack(">I", 4) + bon[52:],
             "lignes de 4 octets"),
        ]
        for quoi, donnees, message in cas:
            with self.subTest(quoi):
                with self.assertRaises(xwd.DumpIllisible) as e:
                    xwd.lire_xwd(donnees)
                self.assertIn(message, str(e.exception))


if __name__ == "__main__":
    unittest.main()
