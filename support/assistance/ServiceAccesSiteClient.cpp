/*
 * Builds an XML request, signs it with a token, posts it on a secondary thread and acts on the
 * site's answer. Each of the two request classes fills a TypeDemandeAccesSiteClient, picks an
 * address and hands both to Poster, which turns the request into bytes and starts the exchange.
 * The answer arrives in SurReponse, goes through TraiterReponse, and ends as an opened address, a
 * message or nothing. FExploitant is the way out to the user for successes and failures alike, so
 * the service itself shows no window.
 */
#include "support/assistance/ServiceAccesSiteClient.h"

#include "foundation/core/Exception.h"
#include "foundation/processus/ProcessusExterne.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Format.h"
#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "foundation/values/CodeLangueCourante.h"
#include "http/thread/RequetesHttpThreadApplication.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "serialisation/xml/XMLUtils.h"
#include "support/assistance/ParametresServicesAssistance.h"
#include "support/assistance/ReponsesServicesAssistance.h"
#include "transport/chiffrement/ClairUtf8.h"
#include "transport/hachage/Hachage.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

namespace {

// Passed to TThreadRequeteHttp as consecutive plain integers in this order: resolve, connect,
// send, receive. Swapping two of them would still compile.
constexpr std::int32_t kResolveTimeout = 0;
constexpr std::int32_t kConnectTimeout = 60000;
constexpr std::int32_t kSendTimeout = 30000;
constexpr std::int32_t kReceiveTimeout = 30000;

// No leading slash: each name is appended to a host that AvecBarreFinale has already ended with
// one.
constexpr const char16_t* kPageRappel = u"demanderappeltelephonique-connect.php";
constexpr const char16_t* kPageJeton = u"token/";

// While the test is active its address wins even when empty; Poster then refuses the empty address
// instead of falling back to the normal one.
String AdresseOuTest(const String& AAdresse, bool ATestActive, const String& AAdresseTest) {
    return ATestActive ? AAdresseTest : AAdresse;
}

}  // namespace

// Takes the address as it comes. The check on its form is made in TraiterReponse, so another
// caller has to make that check itself.
void TExploitationReponseAccesSiteClientGraphique::OuvrirUrl(const String& AUrl) {
    ProcessusExterne::Executer(AUrl, u"", u"", u"open", false, SW_SHOWNORMAL, true);
}

// The message box takes the text first and the title second, the reverse of this method's
// parameters.
void TExploitationReponseAccesSiteClientGraphique::AfficherErreur(const String& ATitre,
                                                                  const String& AMessage) {
    I_MessageSimple::AfficherInformation(AMessage, ATitre);
}

// Missing sessions are accepted here and refused later, in Poster. FExploitant is used without a
// null test, so the caller must supply one.
TServiceAccesSiteClient_Base::TServiceAccesSiteClient_Base(
    RefPtr<ISessionsClientsHttp> ASessionsHttp,
    RefPtr<IExploitantReponseAccesSiteClient> AExploitant)
    : FSessionsHttp(std::move(ASessionsHttp)), FExploitant(std::move(AExploitant)) {}

// The date is a parameter rather than read here, so the bytes depend on the arguments and the
// current language.
Octets TServiceAccesSiteClient_Base::ConstruireRequete(const TypeDemandeAccesSiteClient& ADemande,
                                                       TDateTime ADate) {
    const RefPtr<IDOMDocument> document = TXMLUtils::NouveauDocumentAvecRacine(u"connection");
    const RefPtr<IDOMElement> racine = document->GetDocumentElement();
    racine->SetAttribute(u"version", u"1.0");
    TXMLUtils::AjouterNoeudDatetime(racine.get(), u"date", ADate, false);
    TXMLUtils::AjouterNoeudTexte(racine.get(), u"idclient", ADemande.IdClient);
    TXMLUtils::AjouterNoeudTexte(racine.get(), u"distribution", ADemande.CodePays);
    TXMLUtils::AjouterNoeudTexte(racine.get(), u"langue",
                                 ChargerChaineRessource(CodeLangueCourante_RS_SP_CodeLangueIetf));
    TXMLUtils::AjouterNoeudTexte(racine.get(), u"produit", ADemande.Produit);
    ADemande.Version.SerialiserDansXml(TXMLUtils::AjouterNoeudFils(racine.get(), u"release").get());
    // Three states: unset writes no node, while true and false both write one. The forum request
    // sets it either way; the call-back request leaves it unset.
    if (ADemande.EstAdmin)
        TXMLUtils::AjouterNoeudBool(racine.get(), u"estadmin", *ADemande.EstAdmin);
    if (!ADemande.PageCible.empty())
        TXMLUtils::AjouterNoeudTexte(racine.get(), u"pagecible", ADemande.PageCible);
    // The three nodes go together: once the flag is on, an empty name or e-mail still gets its
    // node.
    if (ADemande.AvecInfosPersonnelles) {
        TXMLUtils::AjouterNoeudTexte(racine.get(), u"nom", ADemande.Nom);
        TXMLUtils::AjouterNoeudTexte(racine.get(), u"prenom", ADemande.Prenom);
        TXMLUtils::AjouterNoeudTexte(racine.get(), u"email", ADemande.Email);
    }
    TMemoryStream flux;
    TXMLUtils::SauverDocument(document.get(), flux, false);
    return flux.GetContenu();
}

String TServiceAccesSiteClient_Base::Jeton(const Octets& ARequete) {
    const plateforme::OctetsSecrets secret =
        ClairUtf8(SecretEnClair(ParametresServicesAssistance().SecretJeton));
    // A copy, because the secret is appended to it. ARequete is what gets posted and must stay
    // without the secret.
    Octets octets = ARequete;
    octets.insert(octets.end(), secret.data(), secret.data() + secret.size());
    const auto empreinte = Hachage::SHA256DeOctets(octets);
    // The joined copy ends with the secret in clear, hence the zeros once the digest has been
    // taken.
    std::fill(octets.begin(), octets.end(), Octet{0});
    // Two digits for each byte, so the 32 bytes of the digest give 64 characters; a byte of value
    // 10 becomes "0a".
    return Hexa::OctetsEnHexa(empreinte.data(), static_cast<int>(empreinte.size()), false);
}

void TServiceAccesSiteClient_Base::Poster(const String& AAdresse,
                                          const TypeDemandeAccesSiteClient& ADemande) {
    // A request made during an exchange is dropped without a message or an exception, so the
    // caller cannot tell it from one that started.
    if (EstActif()) return;
    if (AAdresse.empty()) throw Exception(ParametresServicesAssistance_RS_AdresseAbsente);
    if (!FSessionsHttp) throw Exception(RequetesHttpThread_RS_SessionsAbsentes);
    // The same buffer serves the token and the body. Building it twice could give two dates, and
    // then a token that does not match what is posted.
    const Octets requete = ConstruireRequete(
        ADemande, VXTickCount::HeureSystemeVersDateTime(VXTickCount::HeureSystemeMs(), true));
    // CR LF separates the two headers; the last one has none after it.
    const String entetes = u"Content-Type: application/xml; charset=\"utf-8\"\r\n" +
                           Format(u"%s: %s", {u"X-Token", Jeton(requete)});
    auto thread = std::make_unique<http::TThreadRequeteHttp>(
        FSessionsHttp.get(), AAdresse, u"POST", entetes, requete, kResolveTimeout, kConnectTimeout,
        kSendTimeout, kReceiveTimeout);
    // If starting raises, the local pointer still owns the thread object and frees it. SetThread
    // then takes it over, so the local pointer must not be used after that.
    thread->Start();
    SetThread(std::move(thread));
    Inscrire();
}

// Keeps a standard exception raised while the answer is handled, for instance by OuvrirUrl, from
// reaching the caller. The MIME type is ignored: LireReponseSite judges the content alone.
void TServiceAccesSiteClient_Base::SurReponse(const Octets& AReponse, const String& /*ATypeMime*/,
                                              std::exception_ptr AErreur) {
    try {
        TraiterReponse(AReponse, std::move(AErreur));
    } catch (const std::exception&) {
        // The opener failed: said in the operation's box like every failure.
        FExploitant->AfficherErreur(GetTitre(), MessageDException(std::current_exception()));
    }
}

void TServiceAccesSiteClient_Base::TraiterReponse(const Octets& AReponse,
                                                  std::exception_ptr AErreur) {
    const String titre = GetTitre();
    const String indisponible = ChargerChaineRessource(ServiceAccesSiteClient_RS_Indisponible);
    // A failed exchange is settled before any parsing, since AReponse then has nothing to offer.
    // The user gets the general sentence, a blank line, then the detail.
    if (AErreur) {
        FExploitant->AfficherErreur(titre, indisponible + u"\r\n\r\n" + MessageDException(AErreur));
        return;
    }
    const TypeReponseSite reponse = LireReponseSite(AReponse);
    switch (reponse.Genre) {
        case TypeGenreReponseSite::Illisible:
            FExploitant->AfficherErreur(titre, indisponible);
            break;
        case TypeGenreReponseSite::Login:
            // A refused address is not dropped silently: it is quoted in the message. An ftp
            // address, for example, ends there and never reaches the opener.
            if (EstAdresseHttpsOuBoucleLocale(reponse.Url))
                FExploitant->OuvrirUrl(reponse.Url);
            else
                FExploitant->AfficherErreur(
                    titre,
                    Format(ChargerChaineRessource(ServiceAccesSiteClient_RS_AdresseRefusee_S),
                           {reponse.Url}));
            break;
        case TypeGenreReponseSite::Erreur:
            // The site's own wording, shown without the general "indisponible" sentence.
            FExploitant->AfficherErreur(titre, reponse.Message);
            break;
        // The exchange ends without opening or showing anything.
        case TypeGenreReponseSite::Autre:
            break;
    }
}

String TServiceDemandeAccesForum::GetTitre() {
    return ChargerChaineRessource(ServiceAccesSiteClient_RS_TitreForum);
}

String TServiceDemandeAccesForum::Adresse(const String& ACodePays) {
    const auto parametres = ParametresServicesAssistance();
    // The comparison is exact: "it" in lower case gets the general forum. An empty Italian host
    // does not fall back to the general one.
    const String hote = ACodePays == u"IT" ? parametres.ForumItalie : parametres.Forum;
    const auto& options = OptionsCommunProduits().DemandeAccesForum;
    // An empty host must give an empty address. With the page name appended it would no longer be
    // empty and would pass Poster's check. With a host H the result is H/token/.
    return AdresseOuTest(hote.empty() ? String() : AvecBarreFinale(hote) + kPageJeton,
                         options.urlactive, options.url);
}

void TServiceDemandeAccesForum::DemanderAcces(const String& AIdClient, const String& ACodePays,
                                              const String& AProduit, const TypeVersion& AVersion,
                                              bool AEstAdmin) {
    TypeDemandeAccesSiteClient demande;
    demande.IdClient = AIdClient;
    demande.CodePays = ACodePays;
    demande.Produit = AProduit;
    demande.Version = AVersion;
    // Assigning the bool sets the optional, so the node is written for false too.
    demande.EstAdmin = AEstAdmin;
    Poster(Adresse(ACodePays), demande);
}

String TServiceDemandeRappelTelephonique::GetTitre() {
    return ChargerChaineRessource(ServiceAccesSiteClient_RS_TitreRappel);
}

String TServiceDemandeRappelTelephonique::Adresse() {
    const String site = ParametresServicesAssistance().SiteClient;
    const auto& options = OptionsCommunProduits().DemandeRappelTelephoniqueTest;
    // Same rule as for the forum: without a configured site the address stays empty and Poster
    // raises.
    return AdresseOuTest(site.empty() ? String() : AvecBarreFinale(site) + kPageRappel,
                         options.urlactive, options.url);
}

// The country goes only into the request's distribution node; unlike the forum's, this address
// does not depend on it.
void TServiceDemandeRappelTelephonique::DemanderRappel(const String& AIdClient,
                                                       const String& ACodePays,
                                                       const String& AProduit,
                                                       const TypeVersion& AVersion) {
    TypeDemandeAccesSiteClient demande;
    demande.IdClient = AIdClient;
    demande.CodePays = ACodePays;
    demande.Produit = AProduit;
    demande.Version = AVersion;
    Poster(Adresse(), demande);
}

}  // namespace vx
