#!/usr/bin/env python3
"""A picture of an X screen dump (xwd) as a PNG file, with the standard
library only: the console's start-up test saves what the virtual screen
showed.

    xwd_en_png.py screen.xwd screen.png

The dump's header (25 big-endian 32-bit words, then the window's name, then
the colour map of ncolors 12-byte entries) says how its pixels are laid
out; each of these counts:
- bits_per_pixel: a virtual X server may store 24-bit pixels packed in 3
  bytes, while its rows are still padded to bytes_per_line (4 bytes a
  pixel and more): reading 4 bytes a pixel then squeezes the screen to
  three quarters of its width and stripes every colour;
- byte_order (0 least significant byte first, 1 most significant first);
- the red, green and blue masks, which place the channels in the pixel.
Only true-colour dumps (ZPixmap, 16, 24 or 32 bits a pixel) are read; any
other dump, or one shorter than its header says, is refused with a message.
"""
import struct
import sys
import zlib

ZPIXMAP = 2


class DumpIllisible(Exception):
    pass


def _decalage(masque):
    """The shift and width of a channel's mask."""
    if masque == 0:
        raise DumpIllisible("masque de couleur nul")
    decalage = (masque & -masque).bit_length() - 1
    largeur = (masque >> decalage).bit_length()
    return decalage, largeur


def lire_xwd(donnees):
    """(width, height, rows of RGB bytes) of a dump."""
    if len(donnees) < 100:
        raise DumpIllisible("en-tête tronqué")
    h = struct.unpack(">25I", donnees[:100])
    taille_entete, _, format_, _, largeur, hauteur = h[:6]
    ordre, bpp, octets_ligne = h[7], h[11], h[12]
    masques = h[14:17]
    ncouleurs = h[19]
    if format_ != ZPIXMAP:
        raise DumpIllisible(f"format {format_} (seul ZPixmap est lu)")
    if bpp not in (16, 24, 32):
        raise DumpIllisible(f"{bpp} bits par pixel")
    octets_pixel = bpp // 8
    if octets_ligne < largeur * octets_pixel:
        raise DumpIllisible(f"lignes de {octets_ligne} octets pour {largeur} pixels de {bpp} bits")
    debut = taille_entete + ncouleurs * 12
    if len(donnees) < debut + octets_ligne * hauteur:
        raise DumpIllisible("pixels tronqués")
    canaux = [_decalage(m) for m in masques]
    octet_par_canal = [
        d // 8 if d % 8 == 0 and l == 8 else None for d, l in canaux
    ]
    lignes = []
    for y in range(hauteur):
        ligne = donnees[debut + y * octets_ligne:debut + y * octets_ligne + largeur * octets_pixel]
        sortie = bytearray(largeur * 3)
        if all(o is not None for o in octet_par_canal):
            # Each channel is one byte of the pixel: slices do the work.
            for c, o in enumerate(octet_par_canal):
                position = o if ordre == 0 else octets_pixel - 1 - o
                sortie[c::3] = ligne[position::octets_pixel]
        else:
            boutisme = "little" if ordre == 0 else "big"
            for x in range(largeur):
                valeur = int.from_bytes(ligne[x * octets_pixel:(x + 1) * octets_pixel], boutisme)
                for c, (d, l) in enumerate(canaux):
                    v = (valeur >> d) & ((1 << l) - 1)
                    sortie[3 * x + c] = v * 255 // ((1 << l) - 1)
        lignes.append(bytes(sortie))
    return largeur, hauteur, lignes


def png(largeur, hauteur, lignes):
    def bloc(type_, contenu):
        return (struct.pack(">I", len(contenu)) + type_ + contenu +
                struct.pack(">I", zlib.crc32(type_ + contenu) & 0xFFFFFFFF))

    brut = b"".join(b"\0" + ligne for ligne in lignes)
    return (b"\x89PNG\r\n\x1a\n" +
            bloc(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 2, 0, 0, 0)) +
            bloc(b"IDAT", zlib.compress(brut, 6)) + bloc(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage : xwd_en_png.py écran.xwd écran.png")
    with open(sys.argv[1], "rb") as f:
        donnees = f.read()
    try:
        image = lire_xwd(donnees)
    except DumpIllisible as e:
        sys.exit(f"{sys.argv[1]} : {e}")
    with open(sys.argv[2], "wb") as f:
        f.write(png(*image))


if __name__ == "__main__":
    main()
