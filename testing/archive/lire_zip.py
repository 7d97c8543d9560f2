#!/usr/bin/python3
"""Reads a zip archive with Python's zipfile, as any unzip tool would, and
prints one JSON object for the tests to compare:

  erreur     the first entry whose check value or size is wrong (testzip),
             null when every entry reads back whole
  entrees    in archive order: {"nom", "taille", "methode" (0 stored, 8
             deflate), "date" [y, m, d, h, min, s], "mode" (external
             attributes >> 16), "systeme" (0 MS-DOS, 3 Unix), "utf8" (the
             name's UTF-8 flag), "hexa" (the content in hexadecimal)}

Usage: lire_zip.py FILE
"""
import json
import sys
import zipfile

with zipfile.ZipFile(sys.argv[1]) as archive:
    entrees = []
    for info in archive.infolist():
        entrees.append({
            "nom": info.filename,
            "taille": info.file_size,
            "methode": info.compress_type,
            "date": list(info.date_time),
            "mode": info.external_attr >> 16,
            "systeme": info.create_system,
            "utf8": bool(info.flag_bits & 0x800),
            "hexa": archive.read(info).hex(),
        })
    print(json.dumps({"erreur": archive.testzip(), "entrees": entrees}, ensure_ascii=False))
