// The error report, from the layer below, posted on the request thread the
// start-up registers: to a loopback HTTPS peer, directly or through the
// proxy the configuration names.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "application/identite/InformationApplication.h"
#include "application/rapports/GestionRapportErreur.h"
#include "application/rapports/ServiceRapportErreur.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "http/tests/RequetesHttpThreadEssai.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "testing/ServeurHttpsEssai.h"
#include "testing/pairs_http/PairSquid.h"

namespace vx {
namespace {

const TDateTime kPremiere = Calendrier::EncoderDateHeure(2024, 3, 5, 9, 7, 2, 0);
const TDateTime kErreur = Calendrier::EncoderDateHeure(2024, 3, 6, 14, 30, 15, 123);

TypeContenuRapportErreur Contenu() {
    TypeContenuRapportErreur c;
    c.NomProduit = u"ORVANNE";
    c.NomComposant = u"ADMINSERVEURHTTP";
    c.PaysDistrib = u"FR";
    c.Plateforme = u"64bit";
    c.Version = TypeVersion{2024, 1, 0, 5};
    c.AdresseErreur = u"0000000000000000";
    c.DateErreur = kErreur;
    c.ClassName = u"EAccessViolation";
    c.CauseTechnique = u"Violation d'accès";
    return c;
}

class TGestionEssai : public TGestionRapportErreur {
public:
    using TGestionRapportErreur::TGestionRapportErreur;
    void TraiterException(TObject*, const Exception&) override {}

protected:
    void RapporterErreur(const Exception&, TDateTime, const String&) override {}
};

RefPtr<TGestionEssai> Gestion() {
    auto information = RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0));
    return Creer<TGestionEssai>(information, std::vector<TClasseException>{},
                                std::vector<TClasseException>{});
}

class TFournisseur : public Implements<TObjetInterfacable, IFournisseurInformationsRapportErreur> {
public:
    void AjouterInformations(TypeInformationsRapportErreur& AInformations) override {
        if (Lever) throw Exception(u"fournisseur");
        AInformations[u"AffichageCourant"] = u"Publication";
    }
    bool Lever = false;
};

// Reports posted to a loopback peer at the options' test address.
class RapportErreurPoste : public ::testing::Test {
protected:
    void SetUp() override {
        FAncienneAdresse = OptionsCommunProduits().RapportErreurTest;
        OptionsCommunProduits().RapportErreurTest.urlactive = true;
        OptionsCommunProduits().RapportErreurTest.url =
            Utf8VersUtf16(FServeur.Url("/rapport-erreur.php"));
        FServeur.Servir("/rapport-erreur.php", {500, "refusé"});
    }
    void TearDown() override {
        // Reports still waiting among the idle services go (their requests
        // ended first) before the peer.
        TServicesApplication::Arreter();
        OptionsCommunProduits().RapportErreurTest = FAncienneAdresse;
    }
    // The requests the peer has seen, once there are ANombre (10 s at most).
    std::vector<std::string> Requetes(std::size_t ANombre) {
        for (int i = 0; i < 1000 && FServeur.Requetes().size() < ANombre; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return FServeur.Requetes();
    }

    // Runs the idle turns until the service has taken its request's end.
    void Finir(TServiceRapportErreur& AService) {
        for (int i = 0; i < 1000 && !AService.EstTermine(); ++i) {
            AService.Executer();
            if (!AService.EstTermine()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    tests::TPkiHttpsEssai FPki;
    tests::TServeurHttpsEssai FServeur{FPki.Serveur};
    tests::TRequetesHttpThreadInscrites FRequetes;
    decltype(OptionsCommunProduits().RapportErreurTest) FAncienneAdresse;
};

TEST_F(RapportErreurPoste, LeRapportPartEnPostXmlEtSonIssueEstIgnoree) {
    auto service = RefPtr<TServiceRapportErreur>(Creer<TServiceRapportErreur>());
    service->Envoyer(Contenu());
    const auto requetes = Requetes(1);
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0].rfind("POST /rapport-erreur.php HTTP/1.1\r\n", 0), 0u) << requetes[0];
    EXPECT_NE(requetes[0].find("Content-Type: application/xml; charset=\"utf-8\"\r\n"),
              std::string::npos)
        << requetes[0];
    // The end of the request is taken on the main thread, refused or not.
    Finir(*service);
    EXPECT_TRUE(service->EstTermine());
}

TEST_F(RapportErreurPoste, UnFournisseurQuiEchoueAnnuleSonRapportSansLever) {
    auto gestion = Gestion();
    auto fautif = RefPtr<TFournisseur>(Creer<TFournisseur>());
    fautif->Lever = true;
    gestion->AjouterFournisseur(fautif.get());
    gestion->AjouterFournisseur(fautif.get());
    EXPECT_NO_THROW(gestion->EnvoyerRapport(u"Exception", u"un", kPremiere, kErreur, 1, u""));
    // Without it, the next report goes: the peer sees only that one.
    gestion->SupprimerFournisseur(fautif.get());
    gestion->AjouterFournisseur(RefPtr<TFournisseur>(Creer<TFournisseur>()).get());
    gestion->EnvoyerRapport(u"Exception", u"deux", kPremiere, kErreur, 1, u"");
    EXPECT_EQ(Requetes(1).size(), 1u);
}

TEST_F(RapportErreurPoste, ParLeProxyQueLaConfigurationNomme) {
    tests::TPairSquid squid(tests::SchemaPairSquid::Basique, "alice", "secret");
    TSessionsClientsHttp& sessions = FRequetes.Sessions();
    const String proxy = Utf8VersUtf16(squid.Adresse());
    ASSERT_TRUE(sessions.SetProxyHttpsVelmont(proxy));
    ASSERT_TRUE(sessions.SetGenreConfigProxy(gcpConfigVelmont));
    TypeInfoAuthHttp auth;
    auth.Schema = WINHTTP_AUTH_SCHEME_BASIC;
    auth.Identifiant.AffecterEnClair(u"alice");
    auth.MotDePasse.AffecterEnClair(u"secret");
    sessions.ThreadConfig()->SetInfoAuthProxy(proxy, auth);
    FServeur.Servir("/rapport-erreur.php", {200, "merci"});

    auto service = RefPtr<TServiceRapportErreur>(Creer<TServiceRapportErreur>());
    service->Envoyer(Contenu());
    const auto requetes = Requetes(1);
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0].rfind("POST /rapport-erreur.php HTTP/1.1\r\n", 0), 0u) << requetes[0];
    Finir(*service);
    EXPECT_TRUE(service->EstTermine());
    // The peer was reached through the proxy's tunnel, with the stored login.
    const std::string cible = "127.0.0.1:" + std::to_string(FServeur.Port());
    bool tunnel = false;
    for (const auto& acces : squid.Journal(200))
        if (acces.Methode == "CONNECT" && acces.Url == cible && acces.Statut == 200 &&
            acces.Utilisateur == "alice")
            tunnel = true;
    EXPECT_TRUE(tunnel);
}

}  // namespace
}  // namespace vx
