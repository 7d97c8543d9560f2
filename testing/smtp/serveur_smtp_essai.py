#!/usr/bin/python3
"""A real SMTP server for the SMTP client's tests, on 127.0.0.1.

Modes: "clair" (no TLS), "starttls" (STARTTLS required before anything
else) and "implicite" (TLS from the first byte). It takes AUTH PLAIN and
LOGIN for one login and password, XOAUTH2 and OAUTHBEARER for one login and
access token, announces SMTPUTF8, refuses the recipients it is told to, answers EHLO after the delay it is
given, and
writes one JSON object per line into the journal: every AUTH attempt
({"auth": mechanism, "ok": bool}) and every delivery ({"de", "a",
"donnees", "smtputf8"}). Once listening it prints "PRET <port>" on its
standard output. It stops on SIGTERM.
"""
import argparse
import asyncio
import base64
import json
import signal
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Gestionnaire:
    def __init__(self, options):
        self.options = options
        self.journal = open(options.journal, "a", encoding="utf-8")

    def noter(self, objet):
        self.journal.write(json.dumps(objet, ensure_ascii=False) + "\n")
        self.journal.flush()

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        # A slow server: the answer to EHLO comes after the delay asked.
        if self.options.delai_ehlo > 0:
            await asyncio.sleep(self.options.delai_ehlo)
        session.host_name = hostname
        return responses

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.options.refuser:
            return "550 5.1.1 Destinataire refuse"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.noter({
            "de": envelope.mail_from,
            "a": envelope.rcpt_tos,
            "donnees": envelope.original_content.decode("utf-8", "replace"),
            "smtputf8": envelope.smtp_utf8,
        })
        return "250 2.0.0 Pris"

    def _jeton(self, server, mecanisme, args, attendu):
        donnees = base64.b64decode(args[1]) if len(args) > 1 else b""
        ok = donnees == attendu.encode("utf-8")
        self.noter({"auth": mecanisme, "ok": ok})
        return AuthResult(success=ok, auth_data=donnees if ok else None)

    async def auth_XOAUTH2(self, server, args):
        o = self.options
        return self._jeton(server, "XOAUTH2", args,
                           f"user={o.login}\x01auth=Bearer {o.jeton}\x01\x01")

    async def auth_OAUTHBEARER(self, server, args):
        o = self.options
        return self._jeton(server, "OAUTHBEARER", args,
                           f"n,a={o.login},\x01host={o.hote}\x01port={o.port_annonce}"
                           f"\x01auth=Bearer {o.jeton}\x01\x01")


def authentificateur(options, gestionnaire):
    def verifier(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login == options.login.encode("cp1252")
              and auth_data.password in (options.mdp.encode("utf-8"),
                                         options.mdp.encode("cp1252")))
        gestionnaire.noter({"auth": mechanism, "ok": ok})
        return AuthResult(success=ok)
    return verifier


async def servir(options):
    contexte = None
    if options.mode != "clair":
        contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexte.load_cert_chain(options.certificat, options.cle)
    gestionnaire = Gestionnaire(options)

    def fabrique():
        return SMTP(
            gestionnaire,
            hostname="essai.local",
            enable_SMTPUTF8=True,
            tls_context=contexte if options.mode == "starttls" else None,
            require_starttls=options.mode == "starttls",
            authenticator=authentificateur(options, gestionnaire),
            auth_require_tls=options.mode == "starttls",
            auth_exclude_mechanism=options.exclure,
        )

    boucle = asyncio.get_running_loop()
    serveur = await boucle.create_server(
        fabrique, host="127.0.0.1", port=0,
        ssl=contexte if options.mode == "implicite" else None)
    port = serveur.sockets[0].getsockname()[1]
    if options.port_annonce == 0:
        options.port_annonce = port
    print(f"PRET {port}", flush=True)
    arret = asyncio.Event()
    boucle.add_signal_handler(signal.SIGTERM, arret.set)
    await arret.wait()
    serveur.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--mode", choices=["clair", "starttls", "implicite"], default="clair")
    p.add_argument("--certificat")
    p.add_argument("--cle")
    p.add_argument("--journal", required=True)
    p.add_argument("--login", default="login")
    p.add_argument("--mdp", default="pwd")
    p.add_argument("--jeton", default="jeton")
    p.add_argument("--hote", default="127.0.0.1")
    p.add_argument("--port-annonce", dest="port_annonce", type=int, default=0)
    p.add_argument("--refuser", action="append", default=[])
    p.add_argument("--delai-ehlo", dest="delai_ehlo", type=float, default=0.0,
                   help="seconds before the EHLO answer")
    p.add_argument("--exclure", action="append", default=[], help="an AUTH mechanism not offered")
    asyncio.run(servir(p.parse_args()))


if __name__ == "__main__":
    sys.exit(main())
