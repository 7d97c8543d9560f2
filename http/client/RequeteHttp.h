#pragma once
// TRequeteHttp: one request on a client (ClientHttp.h), run in the thread
// that calls Executer, which waits through the waiter it was given (the
// main loop's, which keeps the windows alive, or a worker's).
//
//   TClientHttp client(session, u"serveur", 443);
//   TRequeteHttp requete(client, attente, u"GET", u"/chemin?a=1", true, false, u"HTTP/1.1");
//   requete.Executer({}, u"", true, 0, nullptr);
//   if (requete.StatutReponse() == u"200") Traiter(requete.Reponse());
//
// The HTTP service answers each call later through the status callback,
// from its own thread or inside the call. The callback only queues a copy
// of the notification and wakes the waiter; every call that follows is made
// by Executer's thread, which takes the queue, handles it in order and
// waits again, until the body's end. The body is read 8192 bytes at a time
// into one buffer the request keeps; a body given piece by piece
// (TGetDonneesAEnvoyer) is written one piece at a time, each kept until its
// write completes.
//
// A proxy's 407 at the body's end lets the session give credentials
// (TryGetInfoAuthProxy), and the request is sent again with them; without
// them the 407 is a normal answer. The service's demands to send again and
// a server's demand for a client certificate (answered without one) send
// the request again as well, at most kRenvoisMaximum times in all.
//
// Failures: EExceptionWinhttp with the call's name, or for a notified error
// with the operation's (API_SEND_REQUEST, ...). Interrompre, from any thread
// or from an event handled during the wait, makes the running Executer
// raise EAbort "La requête HTTP a été interrompue."; an application stop
// during the wait raises the silent EAbort of I_Attente.
//
// Freeing the request closes its handle and waits, whatever happens around
// it, until the service says it is done with it: no callback comes after.
// Options and time-outs are set between construction and Executer, which
// runs once. The request goes before its client.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "foundation/services/I_Attente.h"
#include "http/client/ClientHttp.h"
#include "http/proxy/AuthProxy.h"
#include "transport/certificats/Certificat.h"

namespace vx {

// An allocator whose growth of a vector leaves the new elements
// uninitialised: the response's room for a read is written by the read
// itself, and zeroing it first would cost a quarter of the copy.
template <class T>
struct TAllocateurSansMiseAZero : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = TAllocateurSansMiseAZero<U>;
    };
    using std::allocator<T>::allocator;
    template <class U>
    void construct(U* AElement) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(AElement)) U;
    }
    template <class U, class... A>
    void construct(U* AElement, A&&... AArguments) {
        ::new (static_cast<void*>(AElement)) U(std::forward<A>(AArguments)...);
    }
};
// A response's body: bytes like Octets (copy it into Octets with its
// begin and end).
using OctetsReponseHttp = std::vector<Octet, TAllocateurSansMiseAZero<Octet>>;

VX_RESOURCESTRING(ClientHttp_RS_Interrompue, u"La requête HTTP a été interrompue.");
VX_RESOURCESTRING(ClientHttp_RS_VersionHttpIncorrecteSquid_SS,
                  u"L'authentification Windows a échoué car vous utilisez la version %0:s de "
                  u"Squid qui ne gère pas HTTP version 1.1\r\nEntêtes HTTP :\r\n%1:s");
VX_RESOURCESTRING(ClientHttp_RS_VersionHttpIncorrecte_S,
                  u"L'authentification Windows a échoué car vous utilisez un proxy qui ne gère "
                  u"pas HTTP version 1.1\r\nEntêtes HTTP :\r\n%s");
VX_RESOURCESTRING(ClientHttp_RS_DonneesAEnvoyerIncompletes_DD,
                  u"Les données à envoyer se sont arrêtées à %0:d octets sur les %1:d annoncés.");

enum class TypeFonctionHttpDesactivable {
    fhdCookies,
    fhdRedirects,
    fhdAuthentication,
    fhdKeepAlive
};
using TypeFonctionsHttpDesactivable = EnsembleEnum<TypeFonctionHttpDesactivable>;

// One notification of the service, as queued by the callback.
struct TypeNotificationCallbackWinHttp {
    std::uint32_t Genre = 0;  // WINHTTP_CALLBACK_STATUS_*
    // The status information, exactly as long as the service gave it; for
    // a read into the request's own buffer, nothing: the bytes are there.
    Octets Parametre;
    std::uint32_t Longueur = 0;  // the length the service gave
};

// The next piece of a body, given the number of its bytes already written.
using TGetDonneesAEnvoyer = std::function<Octets(std::uint32_t AEcrits)>;

class TRequeteHttp {
public:
    // Opens AMethode AParamUrl (path and query) on the client's server, with
    // TLS when AHttps, asking caches not to answer when APragmaNoCache. The
    // session names a proxy and gives stored credentials for it here. A
    // failure raises after the request was closed as the destructor does.
    TRequeteHttp(TClientHttp& AClient, RefPtr<IAttente> AAttente, const String& AMethode,
                 const String& AParamUrl, bool AHttps, bool APragmaNoCache,
                 const String& AVersionHttp);
    ~TRequeteHttp();
    TRequeteHttp(const TRequeteHttp&) = delete;
    TRequeteHttp& operator=(const TRequeteHttp&) = delete;

    // Sends the request with the extra header lines (separated by CR LF) and
    // the body, ATailleTotale bytes in all (0: the length of ADonnees), the
    // part past ADonnees given piece by piece by ADonneesAEnvoyerCallback;
    // returns once the final answer's body is read, whatever its status.
    // With AVerifierVersionHttp, a 407 in HTTP/1.0 offering Windows
    // authentication to a request in HTTP/1.1 raises the message that the
    // proxy cannot do it (naming the proxy's version when it says it).
    void Executer(const Octets& ADonnees, const String& AEntetesSupplementaires,
                  bool AVerifierVersionHttp, std::uint32_t ATailleTotale,
                  const TGetDonneesAEnvoyer& ADonneesAEnvoyerCallback);

    void SetInfoAuthProxy(const TypeInfoAuthHttp& AInfoAuthProxy);
    void SetInfoAuthServeur(const TypeInfoAuthHttp& AInfoAuthServeur);
    // Milliseconds; without them the service's defaults hold.
    void AffecterTimeOuts(std::int32_t AnResolveTimeout, std::int32_t AnConnectTimeout,
                          std::int32_t AnSendTimeout, std::int32_t AnReceiveTimeout);
    void AjouterCertificatClient(const RefPtr<ICertificat>& ACertificat);
    void DesactiverFonctionsHttp(TypeFonctionsHttpDesactivable AFonctions);
    void DesactiverCookies() {
        DesactiverFonctionsHttp({TypeFonctionHttpDesactivable::fhdCookies});
    }
    // From any thread; the running Executer raises at its next wake-up.
    void Interrompre() { FInterrompue = true; }

    // The answer's headers; a missing one, a failure, or a value of 500
    // characters or more reads "". The whole header block, Set-Cookie and
    // Location are read whatever their length.
    String VersionReponse() const;
    String StatutReponse() const;
    String StrStatutReponse() const;
    String TypeMimeReponse() const;
    String TousLesEntetesReponse() const;
    String EncodageContenu() const;
    String SetCookie() const;
    String ContentRange() const;
    String Range() const;
    String Location() const;
    // The final answer's body.
    const OctetsReponseHttp& Reponse() const { return FReponse; }

    // The proxy the session named for this request ("" when none).
    const String& Proxy() const { return FProxy; }

private:
    static void Callback(winhttp::HINTERNET AHandle, std::uintptr_t AContexte,
                         std::uint32_t AStatut, void* AInfo, std::uint32_t ALongueur);
    void Ouvrir(const String& AMethode, const String& AParamUrl, bool AHttps, bool APragmaNoCache,
                const String& AVersionHttp);
    void Fermer() noexcept;
    // Swaps the queue with ANotifications (emptied first): both keep their
    // room from turn to turn.
    void PrendreNotifications(std::vector<TypeNotificationCallbackWinHttp>& ANotifications);
    void SetInfoAuth(std::uint32_t ACible, const TypeInfoAuthHttp& AInfoAuth);
    void VerifierOption(bool ASucces, std::uint32_t AOption) const;
    String EnteteReponse(std::uint32_t ACode, bool AEntier) const;
    void VerifierVersionHttp() const;

    // Executer's steps.
    struct Envoi;
    void Envoyer(Envoi& AEnvoi);
    void EcrireOuRecevoir(Envoi& AEnvoi);
    bool FinDuCorps(Envoi& AEnvoi);
    // Room for the body its headers announce (bounded).
    void ReserverCorps();
    // Looks for a notification a moment before the waiter sleeps.
    void GuetterNotification();
    void TraiterErreur(Envoi& AEnvoi, const Octets& AParametre);
    // Executer's loop: notifications taken and answered until the end.
    void TraiterNotifications(Envoi& AEnvoi, IConditionFinDAttente* ACondition,
                              std::vector<TypeNotificationCallbackWinHttp>& ANotifications);
    // The next read, straight into room at the response's end.
    void LireSuite();
    // The room of the read that was pending is given back (none came).
    void AbandonnerLecture();

    TClientHttp& FClient;
    ICoucheWinhttp& FCouche;
    winhttp::HINTERNET FRequete = nullptr;
    RefPtr<IAttente> FAttente;
    std::vector<TypeNotificationCallbackWinHttp> FNotifications;
    std::mutex FSectionCritique;
    std::atomic<bool> FNotificationEnAttente{false};
    std::atomic<bool> FInterrompue{false};
    // The thread that makes the calls: a notification given inside one of
    // its calls needs no wake-up, that thread looks at the queue next; nor
    // does one given while that thread looks at the queue before it sleeps.
    std::atomic<std::thread::id> FThreadAppelant;
    std::atomic<bool> FGuetEnCours{false};
    String FProxy;
    Octets FTamponWriteData;
    // The body so far. A read writes into room added at its end, from
    // FDebutLecture, which the read's completion cuts to what came: the
    // bytes are copied once, from the service to the response. The room is
    // not zeroed: nothing of it past what came is ever kept.
    OctetsReponseHttp FReponse;
    std::size_t FDebutLecture = 0;
    bool FLecturePendante = false;
    std::atomic<const void*> FTamponLecture{nullptr};
    // The response's room while a read left pending by a failed Executer
    // may still write into it: kept until the request goes (each of them,
    // should Executer fail again).
    std::vector<OctetsReponseHttp> FReponsesOtages;
    bool FCallbackActive = false;
    String FVersionHttpAttendue;
};

}  // namespace vx
