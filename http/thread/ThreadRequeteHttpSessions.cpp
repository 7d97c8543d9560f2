/*
 * Runs one blocking HTTP exchange on a secondary thread and turns its outcome into a single call
 * to the service. The constructor takes its sessions and copies on the creating thread, Execute
 * fills the result members, and TraitementTermine passes them through SurFinRequete to SurReponse.
 * No lock guards these members, so they are read only after the thread has ended. A failure
 * travels as the exception that left Execute.
 */
#include "http/thread/ThreadRequeteHttpSessions.h"

#include <memory>

#include "foundation/core/Exception.h"
#include "foundation/services/AttenteBloquante.h"
#include "http/client/ClientHttp.h"
#include "http/client/RequeteHttp.h"
#include "transport/url/AutorisationBasique.h"
#include "transport/url/UrlDecomposee.h"

namespace vx::http {

// ASessionsHttp must not be null and is used only here, to make the thread's own sessions. The
// texts are rebuilt from their characters, so that no buffer is shared with the caller's strings.
TThreadRequeteHttp::TThreadRequeteHttp(ISessionsClientsHttp* ASessionsHttp, const String& AUrl,
                                       const String& AMethode, const String& AEntetes,
                                       const Octets& ARequete, std::int32_t AnResolveTimeout,
                                       std::int32_t AnConnectTimeout, std::int32_t AnSendTimeout,
                                       std::int32_t AnReceiveTimeout)
    : FSessionsHttp(ASessionsHttp->CreerSessionsPourThread()),
      FUrl(AUrl.data(), AUrl.size()),
      FMethode(AMethode.data(), AMethode.size()),
      FEntetes(AEntetes.data(), AEntetes.size()),
      FRequete(ARequete.begin(), ARequete.end()),
      FnResolveTimeout(AnResolveTimeout),
      FnConnectTimeout(AnConnectTimeout),
      FnSendTimeout(AnSendTimeout),
      FnReceiveTimeout(AnReceiveTimeout) {}

// Execute reads this object's members: the thread ends before they go, and
// the sessions object goes with them (its last reference).
TThreadRequeteHttp::~TThreadRequeteHttp() {
    Terminate();
    // Execute does not look at the termination request, so this lasts until the exchange finishes
    // or fails; the time-outs matter here too.
    WaitFor();
}

void TThreadRequeteHttp::Execute() {
    RefPtr<IAttente> attente(Creer<TAttenteBloquante>());
    TypeUrlDecomposee url;
    url.SetUrlComplete(FUrl);
    TSessionClientsHttp* session = FSessionsHttp->GetSessionClientsHttp();
    // Declared in this order so that the request goes before its client,
    // also when a step raises.
    auto client = std::make_unique<TClientHttp>(*session, url.NomServeur, url.PortTcp);
    // The path and the rest are sent as one: "/rapport" and "?x=1" give "/rapport?x=1".
    auto requete = std::make_unique<TRequeteHttp>(
        *client, attente, FMethode, url.ParamUrl + url.ExtraInfo, url.Https, false, u"HTTP/1.1");
    requete->AffecterTimeOuts(FnResolveTimeout, FnConnectTimeout, FnSendTimeout, FnReceiveTimeout);
    String entetes = FEntetes;
    if (!url.Identifiant.empty()) {
        if (!entetes.empty()) entetes += u"\r\n";
        entetes += EnteteAutorisationBasique(url);
    }
    requete->Executer(FRequete, entetes, true, 0, nullptr);
    // Reached only when the exchange returned, whatever its status. If an earlier step raises, the
    // results stay empty. They are copied because the request is destroyed on leaving.
    FReponse.assign(requete->Reponse().begin(), requete->Reponse().end());
    FTypeMimeReponse = requete->TypeMimeReponse();
    FSetCookieReponse = requete->SetCookie();
    FStatutReponse = requete->StatutReponse();
    FStrStatutReponse = requete->StrStatutReponse();
}

bool EstStatutSucces(const String& AStatut) {
    // The length is tested first, so an empty status is never indexed.
    return AStatut.size() == 3 && AStatut[0] == u'2';
}

void TServiceRequeteHttpThreadSecondaire::SurReponse(const Octets& /*AReponse*/,
                                                     const String& /*ATypeMime*/,
                                                     std::exception_ptr /*AErreur*/) {}

void TServiceRequeteHttpThreadSecondaire::SurFinRequete(const Octets& AReponse,
                                                        const String& AStatut,
                                                        const String& AStrStatut,
                                                        const String& ATypeMime,
                                                        std::exception_ptr& AErreur) {
    // An existing failure is kept. Otherwise "404" with "Introuvable" gives an exception with that
    // text, and so does an empty status, with its own text.
    if (!AErreur && !EstStatutSucces(AStatut))
        AErreur = std::make_exception_ptr(Exception(AStrStatut));
    std::exception_ptr erreur = std::move(AErreur);
    // Emptied before SurReponse runs, so the caller's pointer is null even if the handler raises.
    AErreur = nullptr;
    SurReponse(AReponse, ATypeMime, std::move(erreur));
}

void TServiceRequeteHttpThreadSecondaire::TraitementTermine() {
    // The cast is not checked: the thread given to SetThread must be a TThreadRequeteHttp.
    auto* thread = static_cast<TThreadRequeteHttp*>(GetThread());
    std::exception_ptr erreur = thread->GetExceptionNonGeree(true, false);
    SurFinRequete(thread->Reponse(), thread->StatutReponse(), thread->StrStatutReponse(),
                  thread->TypeMimeReponse(), erreur);
}

}  // namespace vx::http
