"""What the resource drawing scripts share: the distance from a point to a
segment (strokes are drawn by coverage), the supersampling of a picture
(the points of a pixel, and rows whose pixels average the colours seen at
them), the writing of an RGBA picture as PNG from its rows of bytes
(square unless a height is given), and the pair of a picture and its
master at twice its size."""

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


# Points per pixel along each axis.
SUR_ECHANTILLONS = 4


def points_pixel(x, y, largeur, hauteur, sur=SUR_ECHANTILLONS):
    """The sur x sur points of pixel (x, y), row by row, in fractions of a
    picture of largeur x hauteur pixels (1 x 1: in pixels)."""
    for sy in range(sur):
        for sx in range(sur):
            yield (x + (sx + 0.5) / sur) / largeur, (y + (sy + 0.5) / sur) / hauteur


def echantillonner(largeur, couleur_en, hauteur=None, en_pixels=False, sur=SUR_ECHANTILLONS):
    """Rows of RGBA bytes. couleur_en(x, y) gives the (r, g, b) at a point,
    in fractions of the picture (in pixels with en_pixels), or None where
    nothing is drawn; a pixel takes the mean of the colours of its points
    and, as alpha, the share of them that had one (clear when none)."""
    hauteur = largeur if hauteur is None else hauteur
    diviseurs = (1, 1) if en_pixels else (largeur, hauteur)
    n = sur * sur
    lignes = []
    for y in range(hauteur):
        ligne = bytearray()
        for x in range(largeur):
            somme = [0, 0, 0]
            couverts = 0
            for px, py in points_pixel(x, y, *diviseurs, sur):
                c = couleur_en(px, py)
                if c is not None:
                    couverts += 1
                    for i in range(3):
                        somme[i] += c[i]
            if couverts:
                ligne += bytes(round(s / couverts) for s in somme)
                ligne.append(round(255 * couverts / n))
            else:
                ligne += bytes((0, 0, 0, 0))
        lignes.append(bytes(ligne))
    return lignes


def echantillonner_rgba(largeur, hauteur, couleur_en):
    """Rows of RGBA bytes: couleur_en(x, y) gives an (r, g, b, a) or None
    at a point in fractions of the picture; a pixel takes the mean of its
    points' colours weighted by their alpha, and the mean of their alphas."""
    lignes = []
    n = SUR_ECHANTILLONS * SUR_ECHANTILLONS
    for y in range(hauteur):
        ligne = bytearray()
        for x in range(largeur):
            somme = [0, 0, 0, 0]
            for px, py in points_pixel(x, y, largeur, hauteur):
                c = couleur_en(px, py)
                if c:
                    for i in range(3):
                        somme[i] += c[i] * c[3]
                    somme[3] += c[3]
            if somme[3]:
                ligne += bytes([round(somme[i] / somme[3]) for i in range(3)] +
                               [round(somme[3] / n)])
            else:
                ligne += bytes(4)
        lignes.append(bytes(ligne))
    return lignes


def d_une_couleur(couleur, couvert):
    """A couleur_en for echantillonner: couleur where couvert(x, y)."""
    return lambda x, y: couleur if couvert(x, y) else None


def ecrire_avec_maitre(dossier, nom, taille, dessiner):
    """Writes nom.png, taille pixels square, and its master nom@2x.png at
    twice the size, which the image cache takes above 96 DPI; dessiner(pixels)
    gives the rows of either."""
    dossier.mkdir(parents=True, exist_ok=True)
    for facteur, suffixe in ((1, ""), (2, "@2x")):
        pixels = taille * facteur
        (dossier / f"{nom}{suffixe}.png").write_bytes(png(dessiner(pixels), pixels))
