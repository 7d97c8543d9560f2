#pragma once
// One POST of the OAuth exchanges, made on the calling (UI) thread and
// waited for through the waiter, which keeps the windows alive.

#include <functional>

#include "foundation/services/I_Attente.h"
#include "http/client/ClientHttp.h"
#include "http/client/RequeteHttp.h"

namespace vx {

struct TypeReponseHttpOAuth {
    String Statut;
    String StrStatut;
    String TypeMime;
    Octets Corps;
};

namespace RequeteOAuth {

// POST of ACorps to AChemin (path and query) on the client's server, in
// HTTP/1.1. AEnCours, when given, gets the request while it runs (so that
// it can be interrupted) and nullptr once it is over.
TypeReponseHttpOAuth Poster(TClientHttp& AClient, IAttente* AAttente, const String& AChemin,
                            bool AHttps, const String& AEntetes, const Octets& ACorps,
                            const std::function<void(TRequeteHttp*)>& AEnCours = {});

// UTF-8 bytes of a text.
Octets Utf8(StringView ATexte);

}  // namespace RequeteOAuth

}  // namespace vx
