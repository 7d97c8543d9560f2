// The background refresh of the access token against the OAuth peer of
// testing/: what it answers, the request it sends, and when it sends the
// same request again. The tick count moves by hand; the answer is
// collected by the idle pass of the UI thread.

#include <chrono>
#include <thread>

#include "foundation/services/ServicesApplication.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/stockage/ServiceActualisationJetonsOAuthSmtp.h"
#include "mail/tests/ControleRelaisEssai.h"
#include "mail/tests/StockageParametresEssai.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/ServeurOAuthEssai.h"

namespace vx {
namespace {

using tests::ComptesEssai;
using tests::ConfigMotDePasse;
using tests::ConfigOAuth;

class ActualisationJetons : public tests::TestStockageParametres {
protected:
    ActualisationJetons() {
        FSessions = RefPtr<ISessionsClientsHttp>(
            Creer<TSessionsClientsHttp>(FEnvHttp.DossierCommun(), String(u"Essai/1.0")));
        FService = RefPtr<TServiceVelmontActualisationJetonsOAuthSmtp>(
            Creer<TServiceVelmontActualisationJetonsOAuthSmtp>());
        FStockage = RefPtr<TStockageParametresInternet>(Creer<TStockageParametresInternet>(
            kStockageFichier, kOptionSansEnvoiParLeServeur, FDossiers.get(), FSessions.get(),
            nullptr, nullptr, nullptr, FService.get()));
    }
    ~ActualisationJetons() override {
        Finir();
        TServicesApplication::Enlever(FService.get());
    }

    // An OAuth account whose token expires in ADans ms, on the peer.
    void Enregistrer(std::int64_t ADans, const String& ASecret = u"SecretDuClient") {
        TypeParametresSmtp p;
        p.ComptesExpediteur = ComptesEssai();
        p.ConfigSmtp = ConfigOAuth();
        p.ConfigSmtp.ConfigOAuth.PointTermJeton = FServeur.UrlU("/jeton");
        p.ConfigSmtp.ConfigOAuth.SecretClient = TypeMotDePasseChiffre::Create(ASecret);
        p.ConfigSmtp.ConfigOAuth.ExpirationJetonAcces = VXTickCount::TickCount64() + ADans;
        FStockage->SetParametresSmtp(p);
    }
    TypeEtatActualisationJetonsOAuth Actualiser() {
        return FService->Actualiser(FStockage.get(), FSessions.get());
    }
    // Runs the idle pass until the request's answer has been handled.
    void Finir() {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (FService->EnCours() && std::chrono::steady_clock::now() < limite) {
            TServicesApplication::Invoquer(dsiIdle);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_FALSE(FService->EnCours());
    }
    std::size_t RequetesJeton() const { return FServeur.RequetesVers("/jeton").size(); }

    tests::TEnvironnementSessionsHttp FEnvHttp;
    tests::TPkiHttpsEssai FPki;
    tests::TServeurOAuthEssai FServeur{FPki.Serveur, tests::ControleRelais()};
    RefPtr<ISessionsClientsHttp> FSessions;
    RefPtr<TServiceVelmontActualisationJetonsOAuthSmtp> FService;
    RefPtr<TStockageParametresInternet> FStockage;
};

TEST_F(ActualisationJetons, UnJetonQuiExpireDans4MinutesEstActualiseEtResteValide) {
    Enregistrer(240000);
    EXPECT_EQ(Actualiser(), eajJetonValide);
    EXPECT_TRUE(FService->EnCours());
    Finir();
    const auto requetes = FServeur.RequetesVers("/jeton");
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0].Corps,
              "grant_type=refresh_token&client_id=IdDuClient&client_secret=SecretDuClient"
              "&refresh_token=JetonActualisationClair");
    EXPECT_EQ(requetes[0].Type, "application/x-www-form-urlencoded");
    const TypeConfigOAuthSmtp oauth = FStockage->GetConfigSmtp().ConfigOAuth;
    EXPECT_EQ(oauth.JetonAcces.EnClair(), u"acces-actualise");
    EXPECT_EQ(oauth.JetonActualisation.EnClair(), u"actualisation-2");
    EXPECT_NEAR(static_cast<double>(oauth.ExpirationJetonAcces - VXTickCount::TickCount64()),
                3600000.0, 2000.0);
    // Valid again: nothing more is sent.
    EXPECT_EQ(Actualiser(), eajJetonValide);
    EXPECT_FALSE(FService->EnCours());
    EXPECT_EQ(RequetesJeton(), 1u);
}

TEST_F(ActualisationJetons, UnJetonExpireDonne4PendantLaRequete) {
    Enregistrer(-1000);
    EXPECT_EQ(Actualiser(), eajEnCours);
    EXPECT_EQ(Actualiser(), eajEnCours);
    Finir();
    EXPECT_EQ(RequetesJeton(), 1u);
    EXPECT_FALSE(FStockage->GetConfigSmtp().JetonsOAuthAMettreAJour());
}

TEST_F(ActualisationJetons, UnRefusNEstPasRenvoyeTantQueLesParametresNeChangentPas) {
    FServeur.ReponseActualisation = {400, "application/json", R"({"error":"invalid_grant"})"};
    Enregistrer(-1000);
    EXPECT_EQ(Actualiser(), eajEnCours);
    Finir();
    FHorloge.Avancer(24 * 3600 * 1000LL);
    EXPECT_EQ(Actualiser(), eajArretOuRefuse);
    EXPECT_EQ(RequetesJeton(), 1u);
    // Another client secret makes another request: sent at once.
    Enregistrer(-1000, u"NouveauSecret");
    EXPECT_EQ(Actualiser(), eajEnCours);
    Finir();
    EXPECT_EQ(RequetesJeton(), 2u);
}

TEST_F(ActualisationJetons, UnEchecReseauAttendDixMinutes) {
    Enregistrer(-1000);
    TypeConfigSmtp config = FStockage->GetConfigSmtp();
    // A port nobody listens on.
    config.ConfigOAuth.PointTermJeton = u"https://127.0.0.1:1/jeton";
    FStockage->SetConfigSmtp(config);
    EXPECT_EQ(Actualiser(), eajEnCours);
    Finir();
    FHorloge.Avancer(599000);
    EXPECT_EQ(Actualiser(), eajArretOuRefuse);
    FHorloge.Avancer(2000);
    EXPECT_EQ(Actualiser(), eajEnCours);
    Finir();
}

TEST_F(ActualisationJetons, CeQuiNeDemandeAucuneActualisation) {
    // The server sends the mails.
    auto serveur = Stockage();
    EXPECT_EQ(FService->Actualiser(serveur.get(), FSessions.get()), eajServeurEnvoie);
    // Incomplete, then a password account.
    EXPECT_EQ(Actualiser(), eajIncomplet);
    TypeParametresSmtp p;
    p.ComptesExpediteur = ComptesEssai();
    p.ConfigSmtp = ConfigMotDePasse();
    FStockage->SetParametresSmtp(p);
    EXPECT_EQ(Actualiser(), eajSansOAuth);
    // Stopped: nothing starts any more.
    Enregistrer(-1000);
    FService->Arreter();
    EXPECT_EQ(Actualiser(), eajArretOuRefuse);
    EXPECT_EQ(RequetesJeton(), 0u);
}

}  // namespace
}  // namespace vx
