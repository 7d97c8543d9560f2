// The customer site's requests against the loopback peer: the document
// posted and its token, the answers and what each shows or opens, the
// forum's host by country, and the console's handler of the answers.

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "support/assistance/ServiceAccesSiteClient.h"
#include "support/tests/ContactAssistanceEssai.h"
#include "testing/OuvreurEnregistreur.h"
#include "ui/forms/tests/MessagesNotes.h"

namespace vx {
namespace {

using tests::TServeurAssistanceEssai;

// Notes what the answers ask for instead of showing or opening anything.
class TExploitantNote : public Implements<TObjetInterfacable, IExploitantReponseAccesSiteClient> {
public:
    void OuvrirUrl(const String& AUrl) override { Urls.push_back(Utf16VersUtf8(AUrl)); }
    void AfficherErreur(const String& ATitre, const String& AMessage) override {
        Erreurs.push_back({Utf16VersUtf8(ATitre), Utf16VersUtf8(AMessage)});
    }
    std::vector<std::string> Urls;
    std::vector<std::pair<std::string, std::string>> Erreurs;
};

const TypeVersion kVersion{2024, 1, 0, 7};

class AccesSiteClient : public tests::TestServicesAssistance {
protected:
    template <class T>
    RefPtr<T> Service() {
        return RefPtr<T>(
            Creer<T>(FSessions, RefPtr<IExploitantReponseAccesSiteClient>(FExploitant)));
    }
    // Runs the idle pass until the service has handled its answer.
    static void Finir(http::TServiceRequeteHttpThreadSecondaire& AService) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (AService.EstActif() && std::chrono::steady_clock::now() < limite) {
            TServicesApplication::Invoquer(dsiIdle);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(AService.EstActif());
    }
    void Forum(const char16_t* APays = u"FR") {
        auto service = Service<TServiceDemandeAccesForum>();
        service->DemanderAcces(u"12345", APays, u"Console", kVersion, true);
        Finir(*service);
    }
    void Rappel() {
        auto service = Service<TServiceDemandeRappelTelephonique>();
        service->DemanderRappel(u"12345", u"CH", u"Console", kVersion);
        Finir(*service);
    }

    RefPtr<TExploitantNote> FExploitant{Creer<TExploitantNote>()};
};

TEST_F(AccesSiteClient, LeDocumentDeLaDemande) {
    TypeDemandeAccesSiteClient demande;
    demande.IdClient = u"12345";
    demande.CodePays = u"BE";
    demande.Produit = u"Console";
    demande.Version = kVersion;
    const TDateTime date = Calendrier::EncoderDateHeure(2026, 3, 4, 5, 6, 7, 0);
    const std::string commun =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<connection "
        "version=\"1.0\"><date>2026-03-04T05:06:07.000Z</date><idclient>12345</idclient>"
        "<distribution>BE</distribution><langue>fr-FR</langue><produit>Console</produit>"
        "<release><TypeVersion><Numero>2024</Numero><Numero>1</Numero><Numero>0</Numero>"
        "<Numero>7</Numero></TypeVersion></release>";
    const Octets rappel = TServiceAccesSiteClient_Base::ConstruireRequete(demande, date);
    EXPECT_EQ(std::string(rappel.begin(), rappel.end()), commun + "</connection>\n");
    demande.EstAdmin = false;
    demande.PageCible = u"profil";
    const Octets forum = TServiceAccesSiteClient_Base::ConstruireRequete(demande, date);
    EXPECT_EQ(std::string(forum.begin(), forum.end()),
              commun + "<estadmin>false</estadmin><pagecible>profil</pagecible></connection>\n");
}

TEST_F(AccesSiteClient, LeForumEstDemandeAvecSonJetonEtSonAdresseEstOuverte) {
    Forum();
    const auto requetes = FServeur.RequetesVers("/forum/token/");
    ASSERT_EQ(requetes.size(), 1u);
    const auto& q = requetes[0];
    EXPECT_EQ(q.Methode, "POST");
    EXPECT_EQ(q.Entete("Content-Type"), "application/xml; charset=\"utf-8\"");
    const std::string jeton = q.Entete("X-Token");
    EXPECT_TRUE(std::regex_match(jeton, std::regex("[0-9a-f]{64}"))) << jeton;
    EXPECT_EQ(jeton, TServeurAssistanceEssai::Sha256Hexa(q.Corps + FServeur.SecretJeton));
    EXPECT_TRUE(std::regex_search(
        q.Corps, std::regex("^<\\?xml [^>]*>\n<connection version=\"1.0\"><date>\\d{4}-\\d\\d-"
                            "\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z</date><idclient>12345</idclient>"
                            "<distribution>FR</distribution>")))
        << q.Corps;
    EXPECT_NE(q.Corps.find("</release><estadmin>true</estadmin></connection>\n"),
              std::string::npos);
    EXPECT_EQ(FExploitant->Urls, (std::vector<std::string>{"https://127.0.0.1/connecte"}));
    EXPECT_TRUE(FExploitant->Erreurs.empty());
}

TEST_F(AccesSiteClient, LeRappelVaALaPageDuSiteSansEstAdmin) {
    Rappel();
    const auto requetes = FServeur.RequetesVers("/site/demanderappeltelephonique-connect.php");
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0].Corps.find("estadmin"), std::string::npos);
    EXPECT_NE(requetes[0].Corps.find("<distribution>CH</distribution>"), std::string::npos);
    EXPECT_EQ(FExploitant->Urls.size(), 1u);
}

TEST_F(AccesSiteClient, LHoteDuForumSelonLePaysEtLOptionDuDeveloppeur) {
    Forum(u"IT");
    EXPECT_EQ(FServeur.RequetesVers("/forum-it/token/").size(), 1u);
    EXPECT_TRUE(FServeur.RequetesVers("/forum/token/").empty());
    Forum(u"BE");
    EXPECT_EQ(FServeur.RequetesVers("/forum/token/").size(), 1u);
    auto& options = OptionsCommunProduits();
    options.DemandeAccesForum.urlactive = true;
    options.DemandeAccesForum.url = FServeur.UrlU("/site/demanderappeltelephonique-connect.php");
    Forum(u"IT");
    EXPECT_EQ(FServeur.RequetesVers("/site/demanderappeltelephonique-connect.php").size(), 1u);
    EXPECT_EQ(FServeur.RequetesVers("/forum-it/token/").size(), 1u);
    options.DemandeRappelTelephoniqueTest.urlactive = true;
    options.DemandeRappelTelephoniqueTest.url = FServeur.UrlU("/forum/token/");
    Rappel();
    EXPECT_EQ(FServeur.RequetesVers("/forum/token/").size(), 2u);
}

// Each answer of the site and what the user is shown (titled with the
// request's title) or what is opened.
TEST_F(AccesSiteClient, LesReponsesDuSite) {
    const std::string indisponible =
        "Ce service est momentanément indisponible, veuillez réessayer ultérieurement.";
    struct Cas {
        TServeurAssistanceEssai::Reponse Reponse;
        std::string Message;      // "" : nothing shown
        std::string Ouvert = {};  // "" : nothing opened
    };
    const Cas cas[] = {
        {{200, "application/xml",
          "<erreur><code>150</code><message>Client inconnu</message></erreur>"},
         "Client inconnu"},
        {{200, "application/xml", "<erreur><code>150</code></erreur>"},
         "Une erreur inattendue s'est produite sur le serveur (code = 150)."},
        {{200, "application/xml", "<erreur><code>200</code><message>Ignoré</message></erreur>"},
         "Une erreur inattendue s'est produite sur le serveur (code = 200)."},
        {{200, "application/xml", "<erreur><code>100</code><message>Ignoré</message></erreur>"},
         "Une erreur inattendue s'est produite sur le serveur (code = 100)."},
        {{200, "application/xml",
          "<erreur><code>404</code><message>Page absente</message></erreur>"},
         "Une erreur inattendue s'est produite sur le serveur.\r\n\r\nMessage renvoyé par le "
         "serveur : Page absente (code = 404)."},
        {{500, "text/plain", "panne"}, indisponible + "\r\n\r\nInternal Server Error"},
        {{200, "text/html", "<html><p>non fermé</html>"}, indisponible},
        {{200, "application/xml", "<login><url>https://forum.example/entrer?j=1</url></login>"},
         "",
         "https://forum.example/entrer?j=1"},
        {{200, "application/xml", "<login><url>file:///etc/passwd</url></login>"},
         "L'adresse renvoyée par le site n'a pas été ouverte : file:///etc/passwd"},
        {{200, "application/xml", "<login><url>http://forum.example/</url></login>"},
         "L'adresse renvoyée par le site n'a pas été ouverte : http://forum.example/"},
        {{200, "application/xml", "<autre/>"}, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Reponse.Corps);
        FServeur.ReponseSite = c.Reponse;
        FExploitant->Urls.clear();
        FExploitant->Erreurs.clear();
        Forum();
        if (c.Message.empty()) {
            EXPECT_TRUE(FExploitant->Erreurs.empty());
        } else {
            ASSERT_EQ(FExploitant->Erreurs.size(), 1u);
            EXPECT_EQ(FExploitant->Erreurs[0].first, "Accéder au forum de discussion");
            EXPECT_EQ(FExploitant->Erreurs[0].second, c.Message);
        }
        EXPECT_EQ(FExploitant->Urls, c.Ouvert.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.Ouvert});
    }
    // The call-back's own title.
    FServeur.ReponseSite = {500, "text/plain", ""};
    FExploitant->Erreurs.clear();
    Rappel();
    ASSERT_EQ(FExploitant->Erreurs.size(), 1u);
    EXPECT_EQ(FExploitant->Erreurs[0].first, "Demande de rappel téléphonique impossible");
}

TEST_F(AccesSiteClient, UnJetonFauxEstRefuseParLeSite) {
    auto p = ParametresServicesAssistance();
    p.SecretJeton = TypeMotDePasseChiffre::Create(u"un autre secret");
    DefinirParametresServicesAssistance(p);
    Forum();
    ASSERT_EQ(FExploitant->Erreurs.size(), 1u);
    EXPECT_EQ(FExploitant->Erreurs[0].second,
              "Ce service est momentanément indisponible, veuillez réessayer ultérieurement."
              "\r\n\r\nForbidden");
    EXPECT_TRUE(FExploitant->Urls.empty());
}

TEST_F(AccesSiteClient, SansSecretNiAdresseRienNePart) {
    auto p = ParametresServicesAssistance();
    p.SecretJeton = {};
    DefinirParametresServicesAssistance(p);
    auto forum = Service<TServiceDemandeAccesForum>();
    try {
        forum->DemanderAcces(u"1", u"FR", u"Console", kVersion, false);
        ADD_FAILURE() << "pas d'exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"La clé d'accès à ce service n'est pas configurée.");
    }
    DefinirParametresServicesAssistance({});
    auto rappel = Service<TServiceDemandeRappelTelephonique>();
    try {
        rappel->DemanderRappel(u"1", u"FR", u"Console", kVersion);
        ADD_FAILURE() << "pas d'exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"L'adresse de ce service n'est pas configurée.");
    }
    // Without the sessions service either.
    auto p2 = ParametresServicesAssistance();
    p2.SiteClient = FServeur.UrlU("/site/");
    p2.SecretJeton = TypeMotDePasseChiffre::Create(u"s");
    DefinirParametresServicesAssistance(p2);
    RefPtr<TServiceDemandeRappelTelephonique> sansSessions(Creer<TServiceDemandeRappelTelephonique>(
        nullptr, RefPtr<IExploitantReponseAccesSiteClient>(FExploitant)));
    EXPECT_THROW(sansSessions->DemanderRappel(u"1", u"FR", u"Console", kVersion), Exception);
    EXPECT_FALSE(sansSessions->EstActif());
    EXPECT_FALSE(forum->EstActif());
    EXPECT_FALSE(rappel->EstActif());
    EXPECT_TRUE(FServeur.Requetes().empty());
}

TEST(ExploitationReponseAccesSiteClientGraphique, OuvreParLeBureauEtMontreLeMessage) {
    tests::TOuvreurEnregistreur ouvreur;
    tests::TMessagesNotesInscrits messages;
    RefPtr<TExploitationReponseAccesSiteClientGraphique> exploitant(
        Creer<TExploitationReponseAccesSiteClientGraphique>());
    exploitant->OuvrirUrl(u"https://forum.example/entrer?j=1");
    exploitant->AfficherErreur(u"Titre", u"Un message");
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ouvreur.Ouverts().empty() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ouvreur.Ouverts(), "https://forum.example/entrer?j=1\n");
    EXPECT_EQ(messages->Textes, (std::vector<std::string>{"Un message"}));
    EXPECT_EQ(messages->Types, (std::vector<TypeMessageSimple>{tmsInformation}));
}

}  // namespace
}  // namespace vx
