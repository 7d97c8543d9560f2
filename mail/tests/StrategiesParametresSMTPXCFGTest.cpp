// The settings-file strategies through the store: the file's exact layout,
// what is read back, the old single section, and a write that fails.

#include <regex>

#include "foundation/core/Exception.h"
#include "mail/tests/StockageParametresEssai.h"
#include "testing/DossierFige.h"

namespace vx {
namespace {

using tests::AttendreMemeConfig;
using tests::ComptesEssai;
using tests::ConfigMotDePasse;
using tests::ConfigOAuth;

// The elements of a section, in order, with their attributes.
std::vector<std::string> Elements(const std::string& AContenu, const std::string& ASection) {
    const std::regex section("<" + ASection + " VERSION=\"1\">([\\s\\S]*?)</" + ASection + ">");
    std::smatch m;
    if (!std::regex_search(AContenu, m, section)) return {};
    const std::string corps = m[1];
    std::vector<std::string> r;
    const std::regex element("<([A-Za-z]+)((?: [A-Za-z]+=\"[^\"]*\")*)/?>");
    for (auto it = std::sregex_iterator(corps.begin(), corps.end(), element);
         it != std::sregex_iterator(); ++it)
        r.push_back((*it)[1].str() + (*it)[2].str());
    return r;
}

std::string TexteDe(const std::string& AContenu, const std::string& AElement) {
    std::smatch m;
    if (!std::regex_search(AContenu, m, std::regex("<" + AElement + "[^>]*>([^<]*)</"))) return "";
    return m[1];
}

class StrategiesXCFG : public tests::TestStockageParametres {};

TEST_F(StrategiesXCFG, LeFichierALaFormeAttendueEtSeRelitEgal) {
    auto stockage = Stockage();
    TypeParametresSmtp parametres;
    parametres.ComptesExpediteur = ComptesEssai();
    parametres.ConfigSmtp = ConfigOAuth();
    stockage->SetParametresSmtp(parametres);

    const std::string contenu = Contenu();
    EXPECT_EQ(Elements(contenu, "InfoExpediteur"),
              (std::vector<std::string>{"NomExpediteur", "AdresseExpediteur", "AdresseReponse",
                                        "ConserverUneCopie", "AdresseDesCopies",
                                        "TousEnCopieCachee", "UtiliserIdentiteConnectee"}));
    const auto config = Elements(contenu, "ConfigSMTP");
    ASSERT_EQ(config.size(), 20u) << contenu;
    const std::vector<std::string> attendus = {"NomServeur",
                                               "PortIpServeur",
                                               "AvecAuthentification",
                                               "IdentifiantChiffre",
                                               "GenreAuthentification",
                                               "MotDePasseChiffre",
                                               "Scenario",
                                               "IdClient",
                                               "SecretClient",
                                               "PointTermAutorisation",
                                               "PointTermJeton",
                                               "PointTermPeripherique",
                                               "Etendue",
                                               "Pkce"};
    for (std::size_t i = 0; i < attendus.size(); ++i) EXPECT_EQ(config[i], attendus[i]);
    EXPECT_TRUE(std::regex_match(
        config[14],
        std::regex(
            "JetonAcces Expiration=\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z\"")))
        << config[14];
    EXPECT_EQ(std::vector<std::string>(config.begin() + 15, config.end()),
              (std::vector<std::string>{"JetonActualisation", "TLSImplicite", "IgnorerStartTls",
                                        "AccepterAnciennesVersionsTLS", "TimeOut"}));
    // Secrets: cipher bytes in hexadecimal, then the 8 digits of the flags
    // (this login ignores case: bit 0).
    EXPECT_TRUE(std::regex_match(TexteDe(contenu, "IdentifiantChiffre"),
                                 std::regex("([0-9A-F]{2})+01000000")));
    EXPECT_TRUE(std::regex_match(TexteDe(contenu, "MotDePasseChiffre"),
                                 std::regex("([0-9A-F]{2})+[0-9A-F]{8}")));
    for (const char* clair : {"MotDePasseSecret", "Jean.Dupont", "SecretDuClient",
                              "JetonAccesClair", "JetonActualisationClair", "IdDuClient"})
        EXPECT_EQ(contenu.find(clair), std::string::npos) << clair;
    EXPECT_EQ(Droits(), 0600);
    EXPECT_NE(contenu.find("<ROOT VERSION=\"2024.1.0.5\""), std::string::npos);

    auto relu = Stockage();
    AttendreMemeConfig(relu->GetConfigSmtp(), parametres.ConfigSmtp);
    const TypeInfoExpediteurSmtp info = relu->GetInfoExpediteur();
    EXPECT_EQ(info.NomEtAdresse, ComptesEssai().InfoExpediteurs[0].NomEtAdresse);
    EXPECT_EQ(info.AdresseReponse, u"reponse@exemple.fr");
    EXPECT_TRUE(info.ConserverUneCopie);
    EXPECT_EQ(info.AdresseDesCopies, u"copie@exemple.fr");
    EXPECT_FALSE(info.TousEnCopieCachee);
    EXPECT_FALSE(info.UtiliserIdentiteConnecte);
    EXPECT_TRUE(info.Confirmes);
}

TEST_F(StrategiesXCFG, SansJetonsLesElementsDesJetonsDisparaissent) {
    auto stockage = Stockage();
    stockage->SetConfigSmtp(ConfigOAuth());
    ASSERT_NE(Contenu().find("<JetonAcces"), std::string::npos);
    TypeConfigSmtp sans = ConfigOAuth();
    sans.ConfigOAuth.AvecJetons = false;
    stockage->SetConfigSmtp(sans);
    const std::string contenu = Contenu();
    EXPECT_EQ(contenu.find("<JetonAcces"), std::string::npos) << contenu;
    EXPECT_EQ(contenu.find("<JetonActualisation"), std::string::npos);
    EXPECT_FALSE(Stockage()->GetConfigSmtp().ConfigOAuth.AvecJetons);
}

TEST_F(StrategiesXCFG, SansChiffrementLEmporteSurTLSImplicite) {
    TypeConfigSmtp c = ConfigMotDePasse();
    c.TLSImplicite = true;
    c.SansChiffrement = true;
    Stockage()->SetConfigSmtp(c);
    const TypeConfigSmtp lue = Stockage()->GetConfigSmtp();
    EXPECT_FALSE(lue.TLSImplicite);
    EXPECT_TRUE(lue.SansChiffrement);
}

TEST_F(StrategiesXCFG, UnDelaiAbsentOuNulSeLitCommeLeDelaiParDefaut) {
    for (const char* delai : {"", "<TimeOut>0</TimeOut>"}) {
        EcrireFichier(std::string("<ConfigSMTP VERSION=\"1\"><NomServeur>smtp.a.fr</NomServeur>"
                                  "<PortIpServeur>25</PortIpServeur>") +
                      delai + "</ConfigSMTP>");
        const TypeConfigSmtp lue = Stockage()->GetConfigSmtp();
        EXPECT_EQ(lue.TimeOut, 10000) << delai;
        EXPECT_EQ(lue.NomServeur, u"smtp.a.fr");
        EXPECT_EQ(lue.PortTcpServeur, 25);
        EXPECT_TRUE(lue.Confirmes);
    }
}

TEST_F(StrategiesXCFG, LAncienneSectionEstLueEtGardeeAPresLaNouvelleEcriture) {
    const TypeConfigSmtp ancienne = ConfigMotDePasse();
    EcrireFichier(
        "<ParametresSMTP><NomServeur>smtp.ancien.fr</NomServeur>"
        "<PortIpServeur>25</PortIpServeur><AvecAuthentification>true</AvecAuthentification>"
        "<IdentifiantChiffre>" +
        Utf16VersUtf8(ancienne.Identifiant.EnHexa()) + "</IdentifiantChiffre><MotDePasseChiffre>" +
        Utf16VersUtf8(ancienne.MotDePasse.EnHexa()) +
        "</MotDePasseChiffre><TimeOut>20000</TimeOut>"
        "<NomExpediteur>Ancien</NomExpediteur>"
        "<AdresseExpediteur>ancien@exemple.fr</AdresseExpediteur></ParametresSMTP>");
    auto stockage = Stockage();
    const TypeParametresSmtp lus = stockage->GetParametresSmtp();
    EXPECT_EQ(lus.ConfigSmtp.NomServeur, u"smtp.ancien.fr");
    EXPECT_EQ(lus.ConfigSmtp.Identifiant.EnClair(), u"Jean.Dupont");
    EXPECT_EQ(lus.ConfigSmtp.MotDePasse.EnClair(), u"MotDePasseSecret");
    EXPECT_EQ(lus.ConfigSmtp.TimeOut, 20000);
    EXPECT_EQ(lus.GetInfoExpediteur().NomEtAdresse.Adresse, u"ancien@exemple.fr");
    EXPECT_TRUE(lus.GetInfoExpediteur().Confirmes);

    stockage->SetParametresSmtp(lus);
    const std::string contenu = Contenu();
    EXPECT_NE(contenu.find("<ParametresSMTP>"), std::string::npos);
    EXPECT_NE(contenu.find("<ConfigSMTP VERSION=\"1\">"), std::string::npos);
    EXPECT_NE(contenu.find("<InfoExpediteur VERSION=\"1\">"), std::string::npos);
}

TEST_F(StrategiesXCFG, SansFichierLesParametresSontParDefautEtIncomplets) {
    auto stockage = Stockage();
    const TypeParametresSmtp lus = stockage->GetParametresSmtp();
    EXPECT_EQ(lus.ConfigSmtp.PortTcpServeur, 587);
    EXPECT_EQ(lus.ConfigSmtp.TimeOut, 10000);
    EXPECT_FALSE(lus.ConfigSmtp.Confirmes);
    EXPECT_EQ(lus.ConfigSmtp.Identifiant.EnClair(), u"");
    EXPECT_TRUE(lus.ParametresIncomplets());
    // The file does not keep who sends: without option 4 the server does.
    EXPECT_TRUE(lus.ComptesExpediteur.EnvoyerSurLeServeur);
    EXPECT_FALSE(Stockage(kStockageFichier, kOptionSansEnvoiParLeServeur)
                     ->GetComptesExpediteur()
                     .EnvoyerSurLeServeur);
}

TEST_F(StrategiesXCFG, UnFichierIllisibleDonneLesValeursParDefaut) {
    EcrireFichier(
        "<ConfigSMTP VERSION=\"1\"><NomServeur>x</NomServeur>"
        "<IdentifiantChiffre>ZZ</IdentifiantChiffre></ConfigSMTP>");
    const TypeConfigSmtp lue = Stockage()->GetConfigSmtp();
    EXPECT_TRUE(lue.NomServeur.empty());
    EXPECT_FALSE(lue.Confirmes);
}

TEST_F(StrategiesXCFG, UneEcritureImpossibleNommeLeDossierEtLaisseLAncienFichier) {
    auto stockage = Stockage();
    stockage->SetConfigSmtp(ConfigMotDePasse());
    const std::string avant = Contenu();
    TypeConfigSmtp autre = ConfigMotDePasse();
    autre.NomServeur = u"smtp.autre.fr";
    {
        tests::TDossierFige fige(DossierCommun());
        if (!fige.Fige()) GTEST_SKIP() << "the file system cannot freeze a folder here";
        try {
            stockage->SetConfigSmtp(autre);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      u"Erreur lors de l'écriture du fichier stockant les paramètres SMTP.\r\n\r\n"
                      u"Veuillez vérifier que vous avez les droits nécessaires sur le répertoire :"
                      u"\r\n" +
                          FDossiers->GetDossier(0, NDS_Societe, 0, u""));
        }
    }
    EXPECT_EQ(Contenu(), avant);
    EXPECT_EQ(Stockage()->GetConfigSmtp().NomServeur, u"smtp.exemple.fr");
}

}  // namespace
}  // namespace vx
