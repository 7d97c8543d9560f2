/*
 * Sends a support mail in two stages: each attachment is uploaded in chunks and receives the
 * service's identifier, then the mail is posted as JSON. EnvoyerAttente drives both and gathers
 * the outcome in FResultat, which the reading of the upload answers also writes to. The HTTP
 * client and the cookie are kept between requests. A refused attachment is noted and the sending
 * goes on, while an exception ends it as a failure.
 */
#include "support/assistance/GestionContactAssistance.h"

#include <limits>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/json/JSONUtilitaire.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "http/client/ClientHttp.h"
#include "http/client/RequeteHttp.h"
#include "http/thread/RequetesHttpThreadApplication.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "support/assistance/ParametresServicesAssistance.h"
#include "support/assistance/ReponsesServicesAssistance.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

namespace {

constexpr std::int32_t kResolveTimeout = 0;
constexpr std::int32_t kConnectTimeout = 60000;
constexpr std::int32_t kSendTimeout = 30000;
constexpr std::int32_t kReceiveTimeout = 30000;

// A progress counts in 32 bits: larger sizes are scaled down.
std::int32_t Echelle(std::int64_t AValeur, std::int64_t ATotal) {
    // A total within this limit leaves the value unchanged, so a total of zero never reaches the
    // division.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    if (ATotal <= kMax) return static_cast<std::int32_t>(AValeur);
    // Past about 4 GiB the product no longer fits 64 bits, hence the wider type. A value of
    // 2147483647 out of 4294967294 gives 1073741823, still half way.
    return static_cast<std::int32_t>(static_cast<__int128>(AValeur) * kMax / ATotal);
}

Octets EnUtf8(const String& ATexte) {
    const std::string utf8 = Utf16VersUtf8(ATexte);
    return Octets(utf8.begin(), utf8.end());
}

}  // namespace

TGestionContactAssistance::TGestionContactAssistance(RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                                     RefPtr<IAttente> AAttente, const String& AUrl)
    : FSessionsHttp(std::move(ASessionsHttp)), FAttente(std::move(AAttente)) {
    FUrl = AUrl.empty() ? ParametresServicesAssistance().AdresseApi : AUrl;
    const auto& options = OptionsCommunProduits().CourrierAssistance;
    // An active test address replaces both the argument and the configured address.
    if (options.urltestactive) FUrl = options.urltest;
    // The final slash is needed because "Upload" and "Mail" are appended directly.
    FUrl = AvecBarreFinale(FUrl);
}

TGestionContactAssistance::~TGestionContactAssistance() = default;

// Each header ends with its own line break, so callers can append more. The cookie line is absent
// until the service has given a cookie.
String TGestionContactAssistance::EnteteCleEtCookie() {
    const String cle = SecretEnClair(ParametresServicesAssistance().CleApi);
    String entetes = u"Api-Key: " + cle + u"\r\n";
    if (!FCookie.empty()) entetes += Format(u"Cookie: %0:s", {FCookie}) + u"\r\n";
    return entetes;
}

TGestionContactAssistance::Reponse TGestionContactAssistance::ExecuterRequete(
    const String& AMethode, const String& AAdresse, const Octets& ACorps, const String& AEntetes) {
    TypeUrlDecomposee url;
    if (FUrl.empty() || !url.TrySetUrlComplete(AAdresse))
        throw Exception(ParametresServicesAssistance_RS_AdresseAbsente);
    // Checked before any connection is made, because the headers carry the key.
    if (!EstAdresseHttpsOuBoucleLocale(AAdresse))
        throw Exception(GestionContactAssistance_RS_AdresseNonSure_S, {FUrl});
    if (!FSessionsHttp) throw Exception(RequetesHttpThread_RS_SessionsAbsentes);
    // Created at the first request and reused, so the first host and port serve for the later
    // ones; the callers build every address from FUrl, which keeps them the same.
    if (!FClientHttp)
        FClientHttp = std::make_unique<TClientHttp>(*FSessionsHttp->GetSessionClientsHttp(),
                                                    url.NomServeur, url.PortTcp);
    TRequeteHttp requete(*FClientHttp, FAttente, AMethode, url.ParamUrl + url.ExtraInfo, url.Https,
                         false, u"HTTP/1.1");
    // The cookie goes as the service gave it, in our own header only.
    requete.DesactiverCookies();
    requete.AffecterTimeOuts(kResolveTimeout, kConnectTimeout, kSendTimeout, kReceiveTimeout);
    requete.Executer(ACorps, AEntetes, true, 0, nullptr);
    const auto& corps = requete.Reponse();
    // The body is copied out because the request holding it ends with this method.
    return {Octets(corps.begin(), corps.end()), requete.TypeMimeReponse(), requete.StatutReponse(),
            requete.StrStatutReponse(), requete.SetCookie()};
}

void TGestionContactAssistance::Televerser(TPieceJointeAssistance& APieceJointe) {
    TStream& flux = APieceJointe.GetFluxFichier();
    const std::int64_t total = flux.GetSize();
    // One buffer for every chunk, handed to the request as it is.
    Octets troncon(static_cast<std::size_t>(kTailleTroncon));
    // position is the offset of the next byte to read. An empty file sends no request.
    for (std::int64_t position = 0; position < total;) {
        if (FProgression) {
            FProgression->SetTexteInfo(APieceJointe.GetNomFichier());
            FProgression->SetValeurMax(Echelle(total, total));
            FProgression->SetValeur(Echelle(position, total));
        }
        // Back to full size, since the previous pass may have cut the buffer down to the bytes it
        // read.
        troncon.resize(static_cast<std::size_t>(kTailleTroncon));
        const std::int64_t lus = flux.Read(troncon.data(), kTailleTroncon);
        if (lus <= 0) break;  // the stream ended before its size
        const std::int64_t premier = position;
        // Both bounds are inclusive. With chunks of 1000, a file of 2500 goes as 0-999, 1000-1999
        // and 2000-2499.
        const std::int64_t dernier = premier + lus - 1;
        position += lus;
        String entetes = u"Content-Type: application/octet-stream\r\n";
        entetes += EnteteCleEtCookie();
        entetes += u"X-Upload-Content-Name: " + APieceJointe.GetNomFichier() + u"\r\n";
        // A file read whole in one chunk goes without a range.
        if (lus != total)
            entetes +=
                Format(u"Content-Range: bytes %0:d-%1:d/%2:d", {premier, dernier, total}) + u"\r\n";
        troncon.resize(static_cast<std::size_t>(lus));
        const Reponse reponse = ExecuterRequete(u"PUT", FUrl + u"Upload", troncon, entetes);
        // 206 means the service expects more, and its cookie goes into the next request's headers.
        // Any other status has its body read as the upload's outcome.
        if (reponse.Statut == u"206")
            FCookie = reponse.SetCookie;
        else
            LireStatutTeleversement(APieceJointe, reponse.Corps);
    }
}

void TGestionContactAssistance::LireStatutTeleversement(TPieceJointeAssistance& APieceJointe,
                                                        const Octets& ACorps) {
    // The vx:: is required: inside the class the plain name finds this method, not the free
    // function.
    const TypeStatutTeleversement statut = vx::LireStatutTeleversement(ACorps);
    if (!statut.Accepte) {
        FResultat->AjouterPieceJointeEnErreur(APieceJointe.GetNomFichier(), statut.Detail);
    } else if (!statut.Identifiant.empty()) {
        // The service's name replaces the local one along with the identifier. An accepted answer
        // without an identifier changes nothing.
        APieceJointe.SetNomFichier(statut.NomFichier);
        APieceJointe.SetIdentifiant(statut.Identifiant);
    }
}

void TGestionContactAssistance::PosterMail(const TMailAssistance& AMail) {
    String entetes = u"Content-Type: application/json; charset=utf-8\r\n";
    entetes += EnteteCleEtCookie();
    const auto json = AMail.GetJSONValue();
    const Reponse reponse = ExecuterRequete(u"POST", FUrl + u"Mail",
                                            EnUtf8(TJSONUtilitaire::ToStr(json.get())), entetes);
    LireReponseMail(reponse.Statut, reponse.StrStatut, reponse.Corps);
}

RefPtr<IResultat> TGestionContactAssistance::EnvoyerAttente(TMailAssistance& AMail) {
    // With a known size the progress can be measured, so the endless mode is taken off before the
    // first upload.
    if (FProgression && AMail.GetTailleTotale() > 0) {
        TVXPatienceOptions options = FProgression->GetOptions();
        options.Exclure(VXPOInfinie);
        FProgression->SetOptions(options);
        FProgression->SetValeur(0);
        FProgression->SetValeurMax(Echelle(AMail.GetTailleTotale(), AMail.GetTailleTotale()));
        FProgression->SetTexteInfo(
            ChargerChaineRessource(GestionContactAssistance_RS_EnvoiEnCours));
    }
    // A fresh result for each sending, set before the uploads because a refused attachment is
    // recorded in it.
    FResultat = RefPtr<TResultatContactAssistance>(Creer<TResultatContactAssistance>());
    try {
        for (const auto& [nom, pj] : AMail.GetListePJ()) {
            Televerser(*pj);
            // Each stream is released once its file is sent, not held until the mail goes.
            pj->LibererFlux();
        }
        PosterMail(AMail);
        // Reached when nothing above has thrown; refused attachments do not prevent it.
        FResultat->SetSucces(ChargerChaineRessource(GestionContactAssistance_RS_Succes));
    } catch (const std::exception&) {
        // The caller gets a failed result instead of the exception: the general failure text, a
        // line break, then the exception's own message.
        FResultat->SetEchec(
            Format(u"%0:s%1:s%2:s", {ChargerChaineRessource(GestionContactAssistance_RS_Echec),
                                     u"\r\n", MessageDException(std::current_exception())}));
    }
    // This second reference keeps the result alive when the member is cleared on the next line.
    RefPtr<IResultat> resultat(FResultat.get());
    FResultat = nullptr;
    return resultat;
}

}  // namespace vx
