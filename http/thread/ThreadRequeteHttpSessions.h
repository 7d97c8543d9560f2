#pragma once
// TThreadRequeteHttp: one complete HTTP request (URL, method, headers, body,
// four time-outs) run on a thread of its own, through its own sessions
// object (CreerSessionsPourThread: it never asks anybody for credentials),
// so that the main thread is never held.
//
// TServiceRequeteHttpThreadSecondaire: the base of the services that start
// such a thread and get its outcome back on the main thread once it has
// ended (SurReponse). A descendant makes the thread, hands it over
// (SetThread), starts it, registers the service (Inscrire) and handles the
// answer in SurReponse.
//
// The thread touches only its own copies; its results are read once it has
// ended.

#include <cstdint>
#include <exception>

#include "foundation/core/Types.h"
#include "foundation/services/ServiceVelmontGestionThreadSecondaire.h"
#include "foundation/threads/Thread.h"
#include "http/sessions/SessionsClientsHttp.h"

namespace vx::http {

class TThreadRequeteHttp : public TThread {
public:
    // Created suspended; keeps private copies of everything given.
    TThreadRequeteHttp(ISessionsClientsHttp* ASessionsHttp, const String& AUrl,
                       const String& AMethode, const String& AEntetes, const Octets& ARequete,
                       std::int32_t AnResolveTimeout, std::int32_t AnConnectTimeout,
                       std::int32_t AnSendTimeout, std::int32_t AnReceiveTimeout);
    ~TThreadRequeteHttp() override;

    const Octets& Reponse() const { return FReponse; }
    const String& TypeMimeReponse() const { return FTypeMimeReponse; }
    const String& SetCookieReponse() const { return FSetCookieReponse; }
    const String& StatutReponse() const { return FStatutReponse; }
    const String& StrStatutReponse() const { return FStrStatutReponse; }

protected:
    void Execute() override;

private:
    RefPtr<ISessionsClientsHttp> FSessionsHttp;
    String FUrl;
    String FMethode;
    String FEntetes;
    Octets FRequete;
    Octets FReponse;
    String FTypeMimeReponse;
    String FSetCookieReponse;
    String FStatutReponse;
    String FStrStatutReponse;
    std::int32_t FnResolveTimeout;
    std::int32_t FnConnectTimeout;
    std::int32_t FnSendTimeout;
    std::int32_t FnReceiveTimeout;
};

// True for a status of exactly three characters beginning with "2".
bool EstStatutSucces(const String& AStatut);

class TServiceRequeteHttpThreadSecondaire : public TServiceTraitementLongBloquantThreadSecondaire {
public:
    using TServiceTraitementLongBloquantThreadSecondaire::
        TServiceTraitementLongBloquantThreadSecondaire;

protected:
    // The outcome: the body, its content type, and the failure (empty when
    // the exchange succeeded). The base does nothing.
    virtual void SurReponse(const Octets& AReponse, const String& ATypeMime,
                            std::exception_ptr AErreur);
    // Turns the thread's outcome into SurReponse: a completed exchange that
    // is not 2xx fails with its status text. AErreur is handed on (and
    // emptied).
    virtual void SurFinRequete(const Octets& AReponse, const String& AStatut,
                               const String& AStrStatut, const String& ATypeMime,
                               std::exception_ptr& AErreur);

    void TraitementTermine() override;
};

}  // namespace vx::http
