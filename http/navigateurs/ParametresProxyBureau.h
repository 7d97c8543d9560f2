#pragma once
// The current user's proxy settings outside the program: the environment
// (http_proxy, https_proxy, no_proxy, in either case), GNOME's
// org.gnome.system.proxy and KDE's kioslaverc. Only what can enrich the
// known lists is taken: proxy addresses, direct-access exceptions and
// configuration-script URLs, whatever mode each desktop is in.
//
// Proxy values there may be URLs with credentials ("http://u:pw@p:80/"):
// the known lists are written in clear to a shared file, so an address is
// always reduced to its host and port before it is handed out.

#include <functional>
#include <string>

#include "foundation/core/Types.h"
#include "http/configuration/ListeTriee.h"

namespace vx {

struct TypeParamProxyBureau {
    TypeListeNoms UrlsConfig;
    TypeListeNoms Proxies;  // "host:port", no scheme, no credentials
    TypeListeNoms Exceptions;

    void Ajouter(const TypeParamProxyBureau& AAutre);
};

// "scheme://user:password@host:port/path" -> "host:port"; each part optional.
String NettoyerAdresseProxy(StringView AValeur);

// The variable's value, or empty (getenv by default).
using TLecteurVariable = std::function<std::string(const char*)>;
TypeParamProxyBureau LireParamProxyEnvironnement(const TLecteurVariable& AVariable);
// The text of a kioslaverc file.
TypeParamProxyBureau LireKioslaverc(StringView ATexte);
// Nothing when the desktop's schema is not installed.
TypeParamProxyBureau LireParamProxyGnome();
// The three sources together: the environment, GNOME, then KDE's file in
// $XDG_CONFIG_HOME (or ~/.config). A source that cannot be read gives
// nothing.
TypeParamProxyBureau LireParamProxyUtilisateur();

}  // namespace vx
