#pragma once
// The addresses a web server's pages are reached at, as its publication
// screens show them to the administrator: the spaces' and their mobile
// versions', the timetables embedded in another site, and the displays of
// information panels. The server's own domain name is unknown to the
// console: a placeholder ("NomDeDomaine") stands for it.

#include "application/administration/ServiceASPublicationServeurHttp.vxd.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(Chaines_ServeurHttp_RS_NomDeDomaine, u"NomDeDomaine");

// The typed public address, as it is, when there is one; otherwise
// "http(s)://NomDeDomaine", ":port" unless it is the scheme's own (443 for
// HTTPS, 80 for HTTP) or none is known yet (0), "/", and "root/" when there is a root. Every page
// below takes this one base, so that a link shown for a server on a port
// of its own, or under a root, is one that works.
String AdresseBaseServeurHttp(const TypeParametresPublicationServeurHttp& AParametres);

// A space's page: the base joined with the page name (exactly one "/"
// between them, the query parameters of both behind the path).
String AdresseEspaceServeurHttp(const String& ABase, const String& ANomPage);
// Its mobile version: "/mobile." and the page name, "/mobile" for none.
String AdresseMobileServeurHttp(const String& ABase, const String& ANomPage);

// The timetable pages embedded in another site, by kind (the genre of the
// address: "ENSEIGNANT", "ETUDIANT", "DIPLOME", "SALLE"): the base with a
// final "/", then the page with the quoted placeholder of the identifier
// the administrator puts in its place.
String AdresseIntegrationKlx(const String& ABase, StringView AGenre);

// A display's page: the base with a final "/", then
// "panneauinformations.html?id=" and the identifier percent-encoded (its
// UTF-8 bytes; only letters, digits and "-._~" kept), since an identifier
// holding "&", "#" or a blank would otherwise end the parameter early.
String AdressePanneauLumineux(const String& ABase, const String& AIdentifiant);

}  // namespace vx
