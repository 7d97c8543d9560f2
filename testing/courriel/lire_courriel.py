#!/usr/bin/python3
"""Reads Internet messages as a standard mail reader would and prints each
one as a JSON object, one a line, for the tests to compare:

  entetes     [name, decoded value] pairs, in order (encoded-words decoded,
              folded lines joined)
  adresses    for From, Reply-To, Sender, To, Cc, Bcc when present:
              {"nom", "adresse"} lists
  type        the message's media type
  html        the decoded text of the first text/html part ("" when none)
  pieces      attachments: {"nom", "type", "hexa"} (content in hexadecimal)
  ligne_max   the longest line of the raw text, in bytes, CR LF excluded
  defauts     the defects the parser noted

Usage: lire_courriel.py FILE... (each file one message).
"""
import email
import email.policy
import json
import sys


def lire(octets):
    message = email.message_from_bytes(octets, policy=email.policy.default)
    entetes = [[nom, str(valeur)] for nom, valeur in message.items()]
    adresses = {}
    for nom in ("From", "Reply-To", "Sender", "To", "Cc", "Bcc"):
        valeur = message.get(nom)
        if valeur is None:
            continue
        adresses[nom] = [{"nom": a.display_name, "adresse": a.addr_spec}
                         for a in getattr(valeur, "addresses", ())]
    html = ""
    pieces = []
    defauts = [type(d).__name__ for d in message.defects]
    for partie in message.walk():
        defauts += [type(d).__name__ for d in partie.defects]
        if partie.is_multipart():
            continue
        if partie.get_content_disposition() == "attachment":
            pieces.append({"nom": partie.get_filename(),
                           "type": partie.get_content_type(),
                           "hexa": (partie.get_payload(decode=True) or b"").hex()})
        elif partie.get_content_type() == "text/html" and not html:
            html = partie.get_content()
    lignes = octets.split(b"\r\n")
    return {"entetes": entetes, "adresses": adresses, "type": message.get_content_type(),
            "html": html, "pieces": pieces, "ligne_max": max(len(l) for l in lignes),
            "defauts": defauts}


def main():
    for chemin in sys.argv[1:]:
        with open(chemin, "rb") as f:
            print(json.dumps(lire(f.read()), ensure_ascii=True))


if __name__ == "__main__":
    main()
