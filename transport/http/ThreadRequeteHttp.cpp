/*
 * Runs one HTTP request on its own thread. Execute turns the stored request into the platform's
 * form, with its texts in UTF-8, blocks until the answer comes, then keeps status, body and
 * content type. Those fields are written without a lock, so they may be read only once the thread
 * has ended. A failure leaves Execute as an exception, before any of them is set.
 */
#include "transport/http/ThreadRequeteHttp.h"

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "platform/http/RequeteHttp.h"
#include "transport/tls/ContexteSecuriteTLS.h"
#include "transport/url/AutorisationBasique.h"

namespace vx {

namespace {

// Cuts at each CR or LF and drops empty pieces, so "A: 1", CR LF, "B: 2", CR LF gives two lines,
// although each CR LF pair encloses an empty piece.
std::vector<std::string> LignesEntetes(const String& AEntetes) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < AEntetes.size()) {
        std::size_t fin = AEntetes.find_first_of(u"\r\n", debut);
        if (fin == String::npos) fin = AEntetes.size();
        if (fin > debut) lignes.push_back(Utf16VersUtf8(AEntetes.substr(debut, fin - debut)));
        debut = fin + 1;
    }
    return lignes;
}

std::string AutoritesDeConfiancePem() {
    std::string pem;
    for (const PCertificat& c : CertificatsDesMagasins("ROOT")) pem += c->PEM();
    return pem;
}

}  // namespace

TThreadRequeteHttp::TThreadRequeteHttp(TypeRequeteHttp ARequete) : FRequete(std::move(ARequete)) {}

TThreadRequeteHttp::~TThreadRequeteHttp() {
    // Raised before the wait, which could otherwise last as long as the request. The wait must
    // stay in this destructor: Execute uses members that are destroyed right after it.
    FAnnulation = true;
    Terminate();
    WaitFor();
}

void TThreadRequeteHttp::Execute() {
    const TypeUrlDecomposee url = TypeUrlDecomposee::Create(FRequete.Url);
    if (FRequete.HttpsSeulement && !url.Https)
        throw EExceptionWinhttp(plateforme::ERROR_WINHTTP_UNRECOGNIZED_SCHEME, u"WinHttpConnect");
    plateforme::RequeteHttp requete;
    requete.Url = Utf16VersUtf8(UrlSansIdentification(url));
    requete.Methode = Utf16VersUtf8(FRequete.Methode);
    requete.Entetes = LignesEntetes(FRequete.Entetes);
    requete.Corps = FRequete.Corps;
    requete.AgentUtilisateur = Utf16VersUtf8(FRequete.AgentUtilisateur);
    requete.HttpsSeulement = FRequete.HttpsSeulement;
    requete.AutoritesPem = AutoritesDeConfiancePem();
    requete.DelaiResolutionMs = FRequete.Delais.Resolution;
    requete.DelaiConnexionMs = FRequete.Delais.Connexion;
    requete.DelaiEnvoiMs = FRequete.Delais.Envoi;
    requete.DelaiReceptionMs = FRequete.Delais.Reception;
    // The request holds the flag's address, so the destructor can cancel it from another thread
    // while the call below blocks.
    requete.Annulation = &FAnnulation;
    plateforme::ReponseHttp reponse;
    const auto code = plateforme::ExecuterRequeteHttp(requete, reponse);
    if (code != plateforme::ERROR_SUCCESS) throw EExceptionWinhttp(code, u"WinHttpSendRequest");
    FStatut = IntToStr(reponse.Statut);
    FReponse = std::move(reponse.Corps);
    FTypeContenu = Utf8VersUtf16(reponse.TypeContenu);
}

}  // namespace vx
