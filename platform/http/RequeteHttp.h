#pragma once
// One HTTP request run to its end over the asynchronous HTTP layer
// (Winhttp.h), for callers that only need a method, a URL, extra headers
// and a body to go out and a status, a body and a content type to come
// back, or an error code of the HTTP service's family (ERROR_WINHTTP_*).
//
// The server's certificate is always checked, against the authorities
// given (or the library's own bundle when none are), with its name. The
// call blocks the calling thread: callers that must not wait run it on a
// worker thread of their own, which may cancel it.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/erreurs/CodesErreurHttp.h"

namespace vx::plateforme {

struct RequeteHttp {
    std::string Url;  // UTF-8, without user information
    std::string Methode = "GET";
    std::vector<std::string> Entetes;  // "Name: value", without line ends
    std::vector<std::uint8_t> Corps;
    std::string AgentUtilisateur;
    // Refuse any scheme but https, also on redirections.
    bool HttpsSeulement = false;
    // The trusted authorities, PEM; empty: the library's own bundle.
    std::string AutoritesPem;
    // Milliseconds, 0 for no limit. Resolving and connecting (TLS included)
    // share the sum of theirs (no limit when connecting has none); sending
    // and receiving are limits on silence: the longest time without a byte
    // going out (or in).
    std::uint32_t DelaiResolutionMs = 0;
    std::uint32_t DelaiConnexionMs = 60000;
    std::uint32_t DelaiEnvoiMs = 30000;
    std::uint32_t DelaiReceptionMs = 30000;
    // Set by another thread to stop the request (ERROR_WINHTTP_OPERATION_CANCELLED).
    const std::atomic<bool>* Annulation = nullptr;
};

struct ReponseHttp {
    long Statut = 0;
    std::vector<std::uint8_t> Corps;
    std::string TypeContenu;
};

// 0 (ERROR_SUCCESS) with the answer, whatever its status; otherwise the
// code of the failure. Callers put no user or password in the URL:
// credentials go in a header. The proxy is the machine's default one.
CodeErreur ExecuterRequeteHttp(const RequeteHttp& ARequete, ReponseHttp& AReponse);

}  // namespace vx::plateforme
