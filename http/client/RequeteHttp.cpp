#include "http/client/RequeteHttp.h"

#include <chrono>
#include <cstring>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/Format.h"
#include "http/client/ConditionFinDAttenteRequeteHttp.h"
#include "http/erreurs/AppelsWinhttpVerifies.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/memoire/Effacement.h"
#include "platform/memoire/TexteSecret.h"

namespace vx {

namespace {

using namespace plateforme::winhttp;

constexpr std::uint32_t kTailleTamponLecture = 8192;
// The room taken at once for a body whose length is announced, at most:
// a larger body grows as it comes.
constexpr std::uint32_t kReserveCorpsMaximum = 64u * 1024u * 1024u;
// Every notification the request waits for: the handle's creation and
// closing, and the completion or failure of each operation.
constexpr std::uint32_t kMasqueNotifications =
    WINHTTP_CALLBACK_STATUS_HANDLE_CREATED | WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING |
    WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE | WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE |
    WINHTTP_CALLBACK_STATUS_READ_COMPLETE | WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE |
    WINHTTP_CALLBACK_STATUS_REQUEST_ERROR | WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE;
static_assert(kMasqueNotifications == 0x007E0C00);

// How long the request looks for a notification before it sleeps: an
// answer from a near server comes within it, and is then taken without the
// wake-up of a sleeping thread (some 35 us on a loaded machine).
constexpr auto kGuetNotification = std::chrono::microseconds(500);

// A single header value is read into a buffer of this many characters,
// its terminating nul included.
constexpr std::uint32_t kCaracteresEntete = 500;

// The versions of the proxy that answers HTTP/1.0 and cannot carry Windows
// authentication, as it names itself in its headers; the first found wins.
constexpr const char16_t* kVersionsSquid[] = {u"2.4", u"2.5", u"2.6", u"2.7", u"3.0", u"3.1"};

String NomApi(std::uintptr_t AApi) {
    switch (AApi) {
        case API_RECEIVE_RESPONSE:
            return u"API_RECEIVE_RESPONSE";
        case API_QUERY_DATA_AVAILABLE:
            return u"API_QUERY_DATA_AVAILABLE";
        case API_READ_DATA:
            return u"API_READ_DATA";
        case API_WRITE_DATA:
            return u"API_WRITE_DATA";
        case API_SEND_REQUEST:
            return u"API_SEND_REQUEST";
        default:
            return u"";
    }
}

// The 32-bit count that a write's completion carries.
std::uint32_t Compte(const Octets& AParametre) {
    std::uint32_t compte = 0;
    if (AParametre.size() >= sizeof compte) std::memcpy(&compte, AParametre.data(), sizeof compte);
    return compte;
}

}  // namespace

// What one Executer carries from step to step.
struct TRequeteHttp::Envoi {
    Envoi(const Octets& ADonnees, const String& AEntetes, std::uint32_t ATotal,
          const TGetDonneesAEnvoyer& APieces)
        : Donnees(ADonnees), Entetes(AEntetes), Total(ATotal), Pieces(APieces) {}

    const Octets& Donnees;
    const String& Entetes;
    std::uint32_t Total;
    std::uint32_t Ecrits = 0;
    const TGetDonneesAEnvoyer& Pieces;
    // The credentials this Executer sent last (none at first).
    TypeInfoAuthHttp InfoAuth;
    // Sends again so far, whatever asked for them (the service's re-send
    // code, on the call or notified, and a client-certificate demand).
    int Renvois = 0;
    bool Termine = false;
};

TRequeteHttp::TRequeteHttp(TClientHttp& AClient, RefPtr<IAttente> AAttente, const String& AMethode,
                           const String& AParamUrl, bool AHttps, bool APragmaNoCache,
                           const String& AVersionHttp)
    : FClient(AClient),
      FCouche(AClient.Session().Couche()),
      FAttente(std::move(AAttente)),
      FVersionHttpAttendue(AVersionHttp) {
    try {
        Ouvrir(AMethode, AParamUrl, AHttps, APragmaNoCache, AVersionHttp);
    } catch (...) {
        Fermer();
        throw;
    }
}

TRequeteHttp::~TRequeteHttp() {
    Fermer();
}

void TRequeteHttp::VerifierOption(bool ASucces, std::uint32_t AOption) const {
    AppelsWinhttp::Verifier(ASucces, AppelsWinhttp::NomAppelSetOption(AOption));
}

void TRequeteHttp::Ouvrir(const String& AMethode, const String& AParamUrl, bool AHttps,
                          bool APragmaNoCache, const String& AVersionHttp) {
    FClient.DebutRequete();
    std::uint32_t flags = 0;
    if (AHttps) flags |= WINHTTP_FLAG_SECURE;
    if (APragmaNoCache) flags |= WINHTTP_FLAG_REFRESH;
    FRequete = AppelsWinhttp::VerifierHandle(
        FCouche.OpenRequest(FClient.Connexion(), AMethode.c_str(), AParamUrl.c_str(),
                            AVersionHttp.c_str(), flags),
        u"WinHttpOpenRequest");
    // The session may look for a proxy here, waiting through our waiter.
    if (FClient.TryGetProxy(AHttps, FAttente.get(), FProxy)) {
        const WINHTTP_PROXY_INFO info{winhttp::WINHTTP_ACCESS_TYPE_NAMED_PROXY, FProxy.c_str(),
                                      nullptr};
        VerifierOption(FCouche.SetOption(FRequete, WINHTTP_OPTION_PROXY, &info, sizeof info),
                       WINHTTP_OPTION_PROXY);
    }
    if (!FProxy.empty()) {
        // Stored credentials go with the first attempt, which saves the 407.
        TypeInfoAuthHttp infoAuth;
        if (FClient.TryGetInfoAuthProxy(FProxy, 0, 0, infoAuth)) SetInfoAuthProxy(infoAuth);
    }
    const auto contexte = reinterpret_cast<std::uintptr_t>(this);
    VerifierOption(
        FCouche.SetOption(FRequete, WINHTTP_OPTION_CONTEXT_VALUE, &contexte, sizeof contexte),
        WINHTTP_OPTION_CONTEXT_VALUE);
    AppelsWinhttp::Verifier(FCouche.SetStatusCallback(FRequete, &Callback, kMasqueNotifications) !=
                                WINHTTP_INVALID_STATUS_CALLBACK,
                            u"WinHttpSetStatusCallback");
    FCallbackActive = true;
}

void TRequeteHttp::Callback(HINTERNET AHandle, std::uintptr_t AContexte, std::uint32_t AStatut,
                            void* AInfo, std::uint32_t ALongueur) {
    auto* requete = reinterpret_cast<TRequeteHttp*>(AContexte);
    if (!requete || AHandle != requete->FRequete) return;
    // Inside a call of the request's own thread, which looks at the queue
    // when the call returns, before it would sleep.
    const bool dansLAppel = requete->FThreadAppelant.load() == std::this_thread::get_id();
    // Once the closing notification is queued the request may go at any
    // moment: nothing of it is touched after the lock is let go but the
    // waiter, which this reference keeps alive.
    RefPtr<IAttente> attente;
    {
        std::lock_guard verrou(requete->FSectionCritique);
        // The service's thread must get no exception back. A notification
        // that cannot be queued still wakes the waiter, whose wait then
        // ends (as an abandon) instead of lasting for ever.
        try {
            TypeNotificationCallbackWinHttp notification{AStatut, {}, ALongueur};
            // A read's bytes are already in the response, where it asked
            // for them.
            const bool lectureDansTampon = AStatut == WINHTTP_CALLBACK_STATUS_READ_COMPLETE &&
                                           AInfo != nullptr &&
                                           AInfo == requete->FTamponLecture.load();
            if (AInfo && ALongueur > 0 && !lectureDansTampon) {
                const auto* octets = static_cast<const Octet*>(AInfo);
                notification.Parametre.assign(octets, octets + ALongueur);
            }
            requete->FNotifications.push_back(std::move(notification));
        } catch (...) {
            AbandonnerErreur(u"TRequeteHttp.Callback");
        }
        requete->FNotificationEnAttente = true;
        // A thread looking at the queue sees the flag before it sleeps: the
        // flag is set before the look is read, and the looker clears the
        // look before it reads the flag.
        if (!dansLAppel && !requete->FGuetEnCours.load()) attente = requete->FAttente;
    }
    if (attente) attente->Reveiller(nullptr);
}

void TRequeteHttp::PrendreNotifications(
    std::vector<TypeNotificationCallbackWinHttp>& ANotifications) {
    ANotifications.clear();
    std::lock_guard verrou(FSectionCritique);
    ANotifications.swap(FNotifications);
    FNotificationEnAttente = false;
}

void TRequeteHttp::Fermer() noexcept {
    if (FRequete) {
        FThreadAppelant = std::this_thread::get_id();
        const bool ferme = FCouche.CloseHandle(FRequete);
        // A handle the service refused to close gets no closing notification.
        if (ferme && FCallbackActive) {
            RefPtr<IConditionFinDAttente> condition =
                Creer<TConditionFinDAttenteRequeteHttp>(FNotificationEnAttente, nullptr);
            std::vector<TypeNotificationCallbackWinHttp> notifications;
            for (bool fin = false; !fin;) {
                FAttente->Attendre(condition.get(), 0);
                PrendreNotifications(notifications);
                for (const auto& n : notifications)
                    if (n.Genre == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) fin = true;
            }
        }
        FRequete = nullptr;
    }
    FClient.FinRequete();
}

void TRequeteHttp::Envoyer(Envoi& AEnvoi) {
    AEnvoi.Ecrits = 0;
    FReponse.clear();
    const auto longueurEntetes = static_cast<std::uint32_t>(AEnvoi.Entetes.size());
    const auto longueurDonnees = static_cast<std::uint32_t>(AEnvoi.Donnees.size());
    AppelsWinhttp::EnvoyerRequeteVerifiee(
        [&] {
            return FCouche.SendRequest(
                FRequete, AEnvoi.Entetes.empty() ? nullptr : AEnvoi.Entetes.c_str(),
                longueurEntetes, AEnvoi.Donnees.empty() ? nullptr : AEnvoi.Donnees.data(),
                longueurDonnees, AEnvoi.Total);
        },
        longueurEntetes, longueurDonnees, AEnvoi.Total, AEnvoi.Renvois);
}

void TRequeteHttp::EcrireOuRecevoir(Envoi& AEnvoi) {
    if (AEnvoi.Pieces && AEnvoi.Ecrits < AEnvoi.Total) {
        FTamponWriteData = AEnvoi.Pieces(AEnvoi.Ecrits);
        // An empty piece would be asked for again and again.
        if (FTamponWriteData.empty())
            throw Exception(ClientHttp_RS_DonneesAEnvoyerIncompletes_DD,
                            {AEnvoi.Ecrits, AEnvoi.Total});
        AppelsWinhttp::Verifier(
            FCouche.WriteData(FRequete, FTamponWriteData.data(),
                              static_cast<std::uint32_t>(FTamponWriteData.size())),
            u"WinHttpWriteData");
    } else {
        AppelsWinhttp::Verifier(FCouche.ReceiveResponse(FRequete), u"WinHttpReceiveResponse");
    }
}

bool TRequeteHttp::FinDuCorps(Envoi& AEnvoi) {
    if (StatutReponse() != u"407") return true;
    std::uint32_t supportes = 0;
    std::uint32_t premier = 0;
    std::uint32_t cible = 0;
    if (!FCouche.QueryAuthSchemes(FRequete, &supportes, &premier, &cible)) {
        supportes = 0;
        premier = 0;
    }
    if (!FClient.TryGetInfoAuthProxy(FProxy, supportes, premier, AEnvoi.InfoAuth)) return true;
    SetInfoAuthProxy(AEnvoi.InfoAuth);
    Envoyer(AEnvoi);
    return false;
}

void TRequeteHttp::TraiterErreur(Envoi& AEnvoi, const Octets& AParametre) {
    WINHTTP_ASYNC_RESULT resultat{0, 0};
    std::memcpy(&resultat, AParametre.data(), std::min(AParametre.size(), sizeof resultat));
    const bool renvoyer = resultat.dwError == plateforme::ERROR_WINHTTP_RESEND_REQUEST ||
                          resultat.dwError == plateforme::ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED;
    // A peer that keeps asking would hold the request forever.
    if (!renvoyer || AEnvoi.Renvois >= AppelsWinhttp::kRenvoisMaximum)
        throw EExceptionWinhttp(resultat.dwError, NomApi(resultat.dwResult));
    ++AEnvoi.Renvois;
    if (resultat.dwError == plateforme::ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED)
        VerifierOption(FCouche.SetOption(FRequete, WINHTTP_OPTION_CLIENT_CERT_CONTEXT, nullptr, 0),
                       WINHTTP_OPTION_CLIENT_CERT_CONTEXT);
    Envoyer(AEnvoi);
}

void TRequeteHttp::GuetterNotification() {
    // The thread gives way at each look, so that lookers never hold back
    // the threads they wait for when there are more of them than cores.
    const auto fin = std::chrono::steady_clock::now() + kGuetNotification;
    FGuetEnCours = true;
    while (!FNotificationEnAttente.load() && !FInterrompue.load() &&
           std::chrono::steady_clock::now() < fin)
        std::this_thread::yield();
    FGuetEnCours = false;
}

void TRequeteHttp::LireSuite() {
    FDebutLecture = FReponse.size();
    FReponse.resize(FDebutLecture + kTailleTamponLecture);
    FTamponLecture = FReponse.data() + FDebutLecture;
    FLecturePendante = true;
    AppelsWinhttp::Verifier(
        FCouche.ReadData(FRequete, FReponse.data() + FDebutLecture, kTailleTamponLecture),
        u"WinHttpReadData");
}

void TRequeteHttp::AbandonnerLecture() {
    if (!FLecturePendante) return;
    FReponse.resize(FDebutLecture);
    FLecturePendante = false;
    FTamponLecture = nullptr;
}

void TRequeteHttp::Executer(const Octets& ADonnees, const String& AEntetesSupplementaires,
                            bool AVerifierVersionHttp, std::uint32_t ATailleTotale,
                            const TGetDonneesAEnvoyer& ADonneesAEnvoyerCallback) {
    Envoi envoi(ADonnees, AEntetesSupplementaires,
                ATailleTotale != 0 ? ATailleTotale : static_cast<std::uint32_t>(ADonnees.size()),
                ADonneesAEnvoyerCallback);
    FThreadAppelant = std::this_thread::get_id();
    Envoyer(envoi);
    RefPtr<IConditionFinDAttente> condition =
        Creer<TConditionFinDAttenteRequeteHttp>(FNotificationEnAttente, &FInterrompue);
    std::vector<TypeNotificationCallbackWinHttp> notifications;
    try {
        TraiterNotifications(envoi, condition.get(), notifications);
    } catch (...) {
        if (FLecturePendante) {
            // The service may still write into the room of that read: the
            // room stays where it is until the handle is closed, and the
            // response keeps what came before it.
            FReponsesOtages.push_back(std::move(FReponse));
            const auto& otage = FReponsesOtages.back();
            FReponse.assign(otage.begin(),
                            otage.begin() + static_cast<std::ptrdiff_t>(FDebutLecture));
            FLecturePendante = false;
            FTamponLecture = nullptr;
        }
        throw;
    }
    if (AVerifierVersionHttp) VerifierVersionHttp();
}

void TRequeteHttp::TraiterNotifications(
    Envoi& AEnvoi, IConditionFinDAttente* ACondition,
    std::vector<TypeNotificationCallbackWinHttp>& ANotifications) {
    while (!AEnvoi.Termine) {
        GuetterNotification();
        FAttente->Attendre(ACondition, 0);
        PrendreNotifications(ANotifications);
        if (ANotifications.empty()) {
            if (FInterrompue) throw EAbort(ClientHttp_RS_Interrompue);
            throw I_Attente::ExceptionArretApplication();
        }
        for (const auto& n : ANotifications) {
            switch (n.Genre) {
                case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
                    ReserverCorps();
                    AppelsWinhttp::Verifier(FCouche.QueryDataAvailable(FRequete),
                                            u"WinHttpQueryDataAvailable");
                    break;
                case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
                    LireSuite();
                    break;
                case WINHTTP_CALLBACK_STATUS_READ_COMPLETE: {
                    // Bytes read in place, or (from another buffer) copied
                    // into the notification.
                    const bool enPlace = n.Parametre.empty() && FLecturePendante;
                    const std::size_t nombre = std::min<std::size_t>(
                        n.Longueur, enPlace ? kTailleTamponLecture : n.Parametre.size());
                    if (enPlace) {
                        // Cut to what came: a shrink keeps the bytes.
                        FReponse.resize(FDebutLecture + nombre);
                        FLecturePendante = false;
                        FTamponLecture = nullptr;
                    } else {
                        AbandonnerLecture();
                        FReponse.insert(FReponse.end(), n.Parametre.begin(),
                                        n.Parametre.begin() + static_cast<std::ptrdiff_t>(nombre));
                    }
                    if (n.Longueur > 0)
                        LireSuite();
                    else if (FinDuCorps(AEnvoi)) {
                        AEnvoi.Termine = true;
                    }
                    break;
                }
                case WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE:
                    AEnvoi.Ecrits += Compte(n.Parametre);
                    EcrireOuRecevoir(AEnvoi);
                    break;
                case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
                    // The start of the body went with the request itself.
                    AEnvoi.Ecrits = static_cast<std::uint32_t>(AEnvoi.Donnees.size());
                    EcrireOuRecevoir(AEnvoi);
                    break;
                case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
                    // Whatever was pending ended with the error.
                    AbandonnerLecture();
                    TraiterErreur(AEnvoi, n.Parametre);
                    break;
                default:
                    break;
            }
            // What follows the body's end belongs to no exchange of ours.
            if (AEnvoi.Termine) break;
        }
    }
}

void TRequeteHttp::ReserverCorps() {
    std::uint32_t longueur = 0;
    std::uint32_t octets = sizeof longueur;
    if (FCouche.QueryHeaders(FRequete, WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER,
                             &longueur, &octets))
        // With the room of the read that finds the end, which would
        // otherwise move the whole body.
        FReponse.reserve(std::size_t{std::min(longueur, kReserveCorpsMaximum)} +
                         kTailleTamponLecture);
}

void TRequeteHttp::VerifierVersionHttp() const {
    if (StatutReponse() == u"200") return;
    if (VersionReponse() != u"HTTP/1.0" || FVersionHttpAttendue != u"HTTP/1.1" ||
        StatutReponse() != u"407")
        return;
    const String entetes = TousLesEntetesReponse();
    if (entetes.find(u"Proxy-Authenticate: NTLM") == String::npos) return;
    for (const char16_t* version : kVersionsSquid)
        if (entetes.find(u"(squid/" + String(version)) != String::npos)
            throw Exception(ClientHttp_RS_VersionHttpIncorrecteSquid_SS,
                            {String(version), entetes});
    throw Exception(ClientHttp_RS_VersionHttpIncorrecte_S, {entetes});
}

void TRequeteHttp::SetInfoAuth(std::uint32_t ACible, const TypeInfoAuthHttp& AInfoAuth) {
    const plateforme::TexteSecret login(AInfoAuth.Identifiant.EnClair());
    const plateforme::TexteSecret motDePasse(AInfoAuth.MotDePasse.EnClair());
    AppelsWinhttp::Verifier(
        FCouche.SetCredentials(FRequete, ACible, AInfoAuth.Schema, login.data(), motDePasse.data()),
        u"WinHttpSetCredentials");
}

void TRequeteHttp::SetInfoAuthProxy(const TypeInfoAuthHttp& AInfoAuthProxy) {
    SetInfoAuth(WINHTTP_AUTH_TARGET_PROXY, AInfoAuthProxy);
}

void TRequeteHttp::SetInfoAuthServeur(const TypeInfoAuthHttp& AInfoAuthServeur) {
    SetInfoAuth(WINHTTP_AUTH_TARGET_SERVER, AInfoAuthServeur);
}

void TRequeteHttp::AffecterTimeOuts(std::int32_t AnResolveTimeout, std::int32_t AnConnectTimeout,
                                    std::int32_t AnSendTimeout, std::int32_t AnReceiveTimeout) {
    AppelsWinhttp::Verifier(FCouche.SetTimeouts(FRequete, AnResolveTimeout, AnConnectTimeout,
                                                AnSendTimeout, AnReceiveTimeout),
                            u"WinHttpSetTimeouts");
}

void TRequeteHttp::AjouterCertificatClient(const RefPtr<ICertificat>& ACertificat) {
    const PCertificat certificat = ACertificat->Contexte(false);
    const std::string pem = certificat ? certificat->PEM() : std::string();
    std::string cle = certificat ? certificat->ClePEM() : std::string();
    // The service copies the key; our copy is wiped on every way out.
    struct Effaceur {
        std::string& Texte;
        ~Effaceur() { plateforme::EffacerMemoire(Texte.data(), Texte.size()); }
    } effaceur{cle};
    const CERTIFICAT_CLIENT info{pem.data(), static_cast<std::uint32_t>(pem.size()), cle.data(),
                                 static_cast<std::uint32_t>(cle.size())};
    VerifierOption(
        FCouche.SetOption(FRequete, WINHTTP_OPTION_CLIENT_CERT_CONTEXT, &info, sizeof info),
        WINHTTP_OPTION_CLIENT_CERT_CONTEXT);
}

void TRequeteHttp::DesactiverFonctionsHttp(TypeFonctionsHttpDesactivable AFonctions) {
    std::uint32_t flags = 0;
    if (AFonctions.Contient(TypeFonctionHttpDesactivable::fhdCookies))
        flags |= WINHTTP_DISABLE_COOKIES;
    if (AFonctions.Contient(TypeFonctionHttpDesactivable::fhdRedirects))
        flags |= WINHTTP_DISABLE_REDIRECTS;
    if (AFonctions.Contient(TypeFonctionHttpDesactivable::fhdAuthentication))
        flags |= WINHTTP_DISABLE_AUTHENTICATION;
    if (AFonctions.Contient(TypeFonctionHttpDesactivable::fhdKeepAlive))
        flags |= WINHTTP_DISABLE_KEEP_ALIVE;
    VerifierOption(
        FCouche.SetOption(FRequete, WINHTTP_OPTION_DISABLE_FEATURE, &flags, sizeof flags),
        WINHTTP_OPTION_DISABLE_FEATURE);
}

String TRequeteHttp::EnteteReponse(std::uint32_t ACode, bool AEntier) const {
    std::vector<char16_t> tampon(kCaracteresEntete);
    auto octets = static_cast<std::uint32_t>(tampon.size() * sizeof(char16_t));
    bool lu = FCouche.QueryHeaders(FRequete, ACode, tampon.data(), &octets);
    if (!lu && AEntier && plateforme::DerniereErreur() == plateforme::ERROR_INSUFFICIENT_BUFFER) {
        // The size needed comes back; the value is read again, whole.
        tampon.assign(octets / sizeof(char16_t) + 1, u'\0');
        octets = static_cast<std::uint32_t>(tampon.size() * sizeof(char16_t));
        lu = FCouche.QueryHeaders(FRequete, ACode, tampon.data(), &octets);
    }
    if (!lu) return String();
    return String(tampon.data(), std::min<std::size_t>(octets / sizeof(char16_t), tampon.size()));
}

String TRequeteHttp::VersionReponse() const {
    return EnteteReponse(WINHTTP_QUERY_VERSION, false);
}
String TRequeteHttp::StatutReponse() const {
    return EnteteReponse(WINHTTP_QUERY_STATUS_CODE, false);
}
String TRequeteHttp::StrStatutReponse() const {
    return EnteteReponse(WINHTTP_QUERY_STATUS_TEXT, false);
}
String TRequeteHttp::TypeMimeReponse() const {
    return EnteteReponse(WINHTTP_QUERY_CONTENT_TYPE, false);
}
String TRequeteHttp::TousLesEntetesReponse() const {
    return EnteteReponse(WINHTTP_QUERY_RAW_HEADERS_CRLF, true);
}
String TRequeteHttp::EncodageContenu() const {
    return EnteteReponse(WINHTTP_QUERY_CONTENT_ENCODING, false);
}
String TRequeteHttp::SetCookie() const {
    return EnteteReponse(WINHTTP_QUERY_SET_COOKIE, true);
}
String TRequeteHttp::ContentRange() const {
    return EnteteReponse(WINHTTP_QUERY_CONTENT_RANGE, false);
}
String TRequeteHttp::Range() const {
    return EnteteReponse(WINHTTP_QUERY_RANGE, false);
}
String TRequeteHttp::Location() const {
    return EnteteReponse(WINHTTP_QUERY_LOCATION, true);
}

}  // namespace vx
