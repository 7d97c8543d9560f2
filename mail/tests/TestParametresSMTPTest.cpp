// The SMTP settings test: one mail to the sender, whatever the confirmation
// of the settings; failures as results.
#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "foundation/text/ChainesBase.h"
#include "mail/controle/TestParametresSMTP.h"
#include "mail/tests/EnvoiAsynchroneEssai.h"
#include "testing/ServeurSmtpReel.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"

namespace vx {
namespace {

RefPtr<IInformationApplication> Information() {
    return RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0));
}

// The console's builder, counting the settings it is asked about.
class TConstructeurCompteur : public TConstructeurMethodeSmtpAsync {
public:
    using TConstructeurMethodeSmtpAsync::TConstructeurMethodeSmtpAsync;
    bool GereParametres(const TypeParametresSmtp& AParametres) override {
        ++Questions;
        return TConstructeurMethodeSmtpAsync::GereParametres(AParametres);
    }
    int Questions = 0;
};

struct Essai {
    tests::BoucleEnvoi B;
    RefPtr<TConstructeurCompteur> Constructeur{Creer<TConstructeurCompteur>(B.Attente)};
    TTestParametresSMTP Test{Information()};

    explicit Essai(const TypeParametresSmtp& AParametres) {
        RefPtr<TGestionnaireMethodeEnvoiEMail> g(Creer<TGestionnaireMethodeEnvoiEMail>(
            Creer<TInstanciateurConvertisseurStandard>(), nullptr));
        g->AjouterConstructeur(Constructeur);
        Test.FGestionnaireMethodeEnvoiEMail = g;
        Test.FParametresSmtp = AParametres;
    }
};

TEST(TestParametresSMTP, DesReglagesNonConfirmesSontEssayesParUnCourrierALExpediteur) {
    tests::TServeurSmtpReel serveur(VX_SERVEUR_SMTP_ESSAI, {});
    TypeParametresSmtp parametres = tests::ParametresBoucleLocale(serveur.Port());
    TypeInfoExpediteurSmtp info = parametres.GetInfoExpediteur();
    info.Confirmes = false;
    // Copies are not kept for a test.
    info.ConserverUneCopie = true;
    info.AdresseDesCopies = u"copies@exemple.fr";
    parametres.ComptesExpediteur.AjouterInfoExpediteur(info);
    parametres.ConfigSmtp.Confirmes = false;
    ASSERT_TRUE(parametres.ParametresIncomplets());

    Essai e(parametres);
    RefPtr<IResultat> r = e.Test.Tester(nullptr);
    EXPECT_EQ(Utf16VersUtf8(r->GetMessage()),
              "Envoi d'e-mails : 1\r\n\r\nL'envoi s'est bien déroulé.");
    EXPECT_FALSE(r->EstErreur());
    EXPECT_FALSE(parametres.GetInfoExpediteur().Confirmes) << "the caller's record changed";

    const std::vector<std::string> journal = serveur.Journal();
    ASSERT_EQ(journal.size(), 2u);  // AUTH, then the one delivery
    const std::string& livraison = journal[1];
    EXPECT_NE(livraison.find("\"a\": [\"de@exemple.fr\"]"), std::string::npos) << livraison;
    const std::string objet =
        "Subject: Test d'envoi d'e-mail (" +
        Utf16VersUtf8(LowerCase(UtilitairesIpHlpApi::GetNomCompletMachine())) + ", 2024.1.0.5)";
    EXPECT_NE(livraison.find(objet), std::string::npos) << livraison;
    EXPECT_NE(livraison.find("<p>Ceci est un test.</p>"), std::string::npos) << livraison;
}

TEST(TestParametresSMTP, LeCorpsDeOnzeLignes) {
    const String corps = TTestParametresSMTP::ContenuHtml(u"Titre");
    EXPECT_EQ(Utf16VersUtf8(corps),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
              "<html>\r\n"
              "  <head>\r\n"
              "    <meta http-equiv=\"Content-Type\"\r\n"
              "          content=\"text/html; charset=us-ascii\">\r\n"
              "    <title>Titre</title>\r\n"
              "  </head>\r\n"
              "  <body>\r\n"
              "    <p>Ceci est un test.</p>\r\n"
              "  </body>\r\n"
              "</html>");
}

TEST(TestParametresSMTP, SansAdresseDExpediteurUneErreurEtAucunEnvoi) {
    TypeParametresSmtp parametres = tests::ParametresBoucleLocale(1, u"");
    Essai e(parametres);
    RefPtr<IResultat> r = e.Test.Tester(nullptr);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Utf16VersUtf8(r->GetMessage()),
              "Les paramètres d'envoi des e-mails sont incomplets.");
    EXPECT_EQ(e.Constructeur->Questions, 0) << "a sending method was built";
}

TEST(TestParametresSMTP, SansGestionnaireUneErreur) {
    TTestParametresSMTP test(Information());
    test.FParametresSmtp = tests::ParametresBoucleLocale(1);
    RefPtr<IResultat> r = test.Tester(nullptr);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(Utf16VersUtf8(r->GetMessage()),
              "Les paramètres d'envoi des e-mails sont incomplets.");
}

}  // namespace
}  // namespace vx
