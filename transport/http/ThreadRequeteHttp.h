#pragma once
// A thread that runs one HTTP request and keeps its answer: the status code
// as text ("200"), the body and its content type, or the failure, kept as
// the thread's unhandled exception (EExceptionWinhttp: the failed step and
// the HTTP service's code).
//
// The URL's user and password never reach the HTTP library: the caller
// sends them in an "Authorization: Basic" header (AutorisationBasique.h).
// The server's certificate is checked against the authorities of the
// machine's and the user's "ROOT" stores. Built by the owner's thread,
// started with Start; the answer is read after WaitFor (or AttendreArret,
// which raises the failure). Destroying the thread cancels the request.

#include <atomic>
#include <cstdint>

#include "foundation/core/Types.h"
#include "foundation/threads/Thread.h"

namespace vx {

// Milliseconds, 0 for no limit (sending and receiving: the longest silence).
struct TypeDelaisRequeteHttp {
    std::uint32_t Resolution = 0;
    std::uint32_t Connexion = 60000;
    std::uint32_t Envoi = 30000;
    std::uint32_t Reception = 30000;
};

struct TypeRequeteHttp {
    String AgentUtilisateur;
    String Url;
    String Methode = u"GET";
    // Header lines separated by CR LF.
    String Entetes;
    Octets Corps;
    TypeDelaisRequeteHttp Delais;
    // Any scheme but https is refused (ERROR_WINHTTP_UNRECOGNIZED_SCHEME).
    bool HttpsSeulement = false;
};

class TThreadRequeteHttp : public TThread {
public:
    explicit TThreadRequeteHttp(TypeRequeteHttp ARequete);
    ~TThreadRequeteHttp() override;

    const String& Statut() const { return FStatut; }
    const Octets& Reponse() const { return FReponse; }
    const String& TypeContenu() const { return FTypeContenu; }

protected:
    void Execute() override;

private:
    TypeRequeteHttp FRequete;
    std::atomic<bool> FAnnulation{false};
    String FStatut;
    Octets FReponse;
    String FTypeContenu;
};

}  // namespace vx
