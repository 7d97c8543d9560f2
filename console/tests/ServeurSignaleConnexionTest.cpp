// The signalled server against the test server, over its pipe and over
// TCP: the connection of the server's application, its state and the
// lock, the server gone and back at the next reconnection tick.

#include <gtest/gtest.h>

#include "console/serveurs/AbonnesServeurSignale.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/services/BouclePrincipale.h"
#include "ui/forms/patience/VXFichePatience.h"

namespace vx::tests {
namespace {

class ServeurSignaleConnexion : public TestServeurSignale,
                                public ::testing::WithParamInterface<TransportSignale> {};

TEST_P(ServeurSignaleConnexion, LApplicationDuServeurConnecteeDonneLEtatArreteEtVerrouille) {
    Connecter(GetParam());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Serveur->InterlocuteurDistant());
    EXPECT_TRUE(Serveur->InterlocuteurDistant()->GetFonctions() & kFonctionApplicationServeur);
    EXPECT_EQ(Serveur->GetEtat(), kEtatServeurArrete);
    String diode, libelle;
    Serveur->GetDiodeEtLibelleEtat(diode, libelle);
    EXPECT_EQ(diode, u"DiodeRouge");
    EXPECT_EQ(libelle, u"Arrêté");
    ASSERT_FALSE(Verrou->Entites.empty());
    EXPECT_EQ(Verrou->Entites.back(), std::make_pair<TEntiteAdministrable*>(Serveur.get(), true));
    EXPECT_EQ(Serveur->GetInterlocuteur(kFonctionApplicationServeur),
              Serveur->InterlocuteurDistant());
    EXPECT_EQ(Serveur->GetGenreEntite(),
              GetParam() == TransportSignale::Tube ? kGenreServeurLocal : kGenreServeurDistant);
    EXPECT_EQ(Serveur->PairLocalVerifie(), GetParam() == TransportSignale::Tube);
    // The application's services were fetched.
    EXPECT_TRUE(Serveur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
    RefPtr<IServiceAdministrationApplicatifServeur> service;
    EXPECT_TRUE(Serveur->TryGetService(service));
    EXPECT_FALSE(Serveur->ServiceRecense(IVerrouillageAdminAS::IID));
}

TEST_P(ServeurSignaleConnexion, ServeurTueRevientAuTickSuivant) {
    Connecter(GetParam());
    if (HasFatalFailure()) return;
    RefPtr<TAbonneServeurNote> abonne = Creer<TAbonneServeurNote>();
    Serveur->GetAbonnesGestionServeurAdministre()->Abonner(
        static_cast<IAbonneGestionServeurAdministre*>(abonne.get()), false);
    const TGUID guidProgression = Guid("{5D0B7A66-2C1E-4F3B-9E8D-7A6C5B4E3F21}");
    RefPtr<IProgression> progression = CreerAttente({}, u"Sauvegarde");
    Serveur->AjouterProgression(guidProgression, progression);
    progression->Afficher();
    ASSERT_TRUE(Serveur->ProgressionEnCours());
    Serveur->MemorisationJetonLogin().Memoriser(Guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
    Verrou->Entites.clear();

    TuerServeurEssai();
    AttendreQue([&] { return !Serveur->EstConnecte(); });
    ASSERT_FALSE(Serveur->EstConnecte());
    EXPECT_EQ(Serveur->InterlocuteurDistant(), nullptr);
    EXPECT_EQ(Serveur->GetEtat(), kEtatServeurInaccessible);
    EXPECT_FALSE(Serveur->ProgressionEnCours());
    EXPECT_FALSE(progression->EstAffichee());
    EXPECT_EQ(Serveur->MemorisationJetonLogin().GetJeton(), TGUID{});
    EXPECT_FALSE(Serveur->ServiceRecense(IServiceAdministrationApplicatifServeur::IID));
    EXPECT_EQ(Verrou->Entites,
              (std::vector<std::pair<TEntiteAdministrable*, bool>>{{Serveur.get(), false}}));
    EXPECT_EQ(abonne->Journal, (std::vector<std::string>{"ChangementEtat "}));

    // Back up: nothing happens before the next tick, which finds it.
    DemarrerServeurEssai();
    if (HasFatalFailure()) return;
    AttendreQue([&] { return !Serveur->Connecteur()->EstActif(); });
    EXPECT_FALSE(Serveur->EstConnecte());
    TickReconnexion([&] { return ConnexionActive(); });
    EXPECT_TRUE(ConnexionActive()) << Utf16VersUtf8(Serveur->DerniereErreur());
    EXPECT_EQ(Serveur->GetEtat(), kEtatServeurArrete);
    Serveur->GetAbonnesGestionServeurAdministre()->Desabonner(
        static_cast<IAbonneGestionServeurAdministre*>(abonne.get()));
}

// A lock that, when the server's application connects, has someone read
// the server's state before its proxies are fetched, as any caller of the
// main loop may.
class TVerrouillageLecteurPrecoce : public TVerrouillageASNote {
public:
    void DefinirVerrouillageEntite(TEntiteAdministrable* AEntite, bool AVerrouille) override {
        TVerrouillageASNote::DefinirVerrouillageEntite(AEntite, AVerrouille);
        if (!AVerrouille) return;
        BouclePrincipale()->Poster([this] {
            if (Serveur && *Serveur) EtatsPrecoces.push_back((*Serveur)->GetEtat());
        });
    }
    RefPtr<TServeurSignaleEssai>* Serveur = nullptr;
    std::vector<std::uint8_t> EtatsPrecoces;
};

// Notes whether the services could be read when a change of state was told.
class TAbonneEtatNote : public TAbonneServeurNote {
public:
    void SurChangementEtat(const RefPtr<IGestionServeurAdministre>& AServeur) override {
        TAbonneServeurNote::SurChangementEtat(AServeur);
        ProxiesAuChangement.push_back(Serveur->InterlocuteurDistant() &&
                                      Serveur->InterlocuteurDistant()->ProxiesActifs());
    }
    TServeurSignaleEssai* Serveur = nullptr;
    std::vector<bool> ProxiesAuChangement;
};

TEST_P(ServeurSignaleConnexion, LeDernierChangementEtatDeLaConnexionSuitLesProxies) {
    RefPtr<TVerrouillageLecteurPrecoce> lecteur = Creer<TVerrouillageLecteurPrecoce>();
    lecteur->Serveur = &Serveur;
    Verrou = lecteur;
    DemarrerServeurEssai();
    if (HasFatalFailure()) return;
    CreerServeur(GetParam());
    RefPtr<TAbonneEtatNote> abonne = Creer<TAbonneEtatNote>();
    abonne->Serveur = Serveur.get();
    Serveur->GetAbonnesGestionServeurAdministre()->Abonner(
        static_cast<IAbonneGestionServeurAdministre*>(abonne.get()), false);
    AttendreQue([&] {
        return ConnexionActive() && !abonne->ProxiesAuChangement.empty() &&
               abonne->ProxiesAuChangement.back();
    });
    Serveur->GetAbonnesGestionServeurAdministre()->Desabonner(
        static_cast<IAbonneGestionServeurAdministre*>(abonne.get()));
    ASSERT_TRUE(ConnexionActive());
    ASSERT_EQ(lecteur->EtatsPrecoces.size(), 1u) << "nobody read the state in the gap";
    EXPECT_NE(lecteur->EtatsPrecoces[0], kEtatServeurArrete);
    ASSERT_FALSE(abonne->ProxiesAuChangement.empty());
    EXPECT_TRUE(abonne->ProxiesAuChangement.back());
    EXPECT_EQ(Serveur->GetEtat(), kEtatServeurArrete);
}

// The server's application connected a second time while the first
// connection is held: the first is torn down (its proxies unsubscribed)
// before the second is taken, the server locked once and never counted as
// open between the two, and the first's late disconnection changes
// nothing.
TEST_P(ServeurSignaleConnexion, UneSecondeConnexionDeLApplicationRemplaceLaPremiere) {
    Connecter(GetParam());
    if (HasFatalFailure()) return;
    // A second console on the same server gives the second connection.
    RefPtr<TVerrouillageASNote> autreVerrou = Creer<TVerrouillageASNote>();
    RefPtr<TServeurSignaleEssai> autre = Creer<TServeurSignaleEssai>(
        PointDAttache(GetParam()),
        RefPtr<IVerrouillageAdministrationAuthentification>(autreVerrou.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
        RefPtr<IClientSvcMajSecondaire>(), Attente, essai::TConnexionServeurEssai::CleEssai(),
        Horloge);
    AttendreQue(
        [&] { return autre->EstConnecte() && autre->InterlocuteurDistant()->ProxiesActifs(); });
    ASSERT_TRUE(autre->EstConnecte());
    const RefPtr<IInterlocuteur> premier = Serveur->InterlocuteurDistant();
    const RefPtr<IInterlocuteur> second = autre->InterlocuteurDistant();
    Verrou->Entites.clear();
    Serveur->MemorisationJetonLogin().Memoriser(Guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));

    Serveur->SurConnexion(second);
    EXPECT_EQ(Serveur->InterlocuteurDistant(), second);
    EXPECT_EQ(Verrou->Entites,
              (std::vector<std::pair<TEntiteAdministrable*, bool>>{{Serveur.get(), true}}));
    // The first's login went with it.
    EXPECT_EQ(Serveur->MemorisationJetonLogin().GetJeton(), TGUID{});
    Serveur->SurDeconnexion(premier);
    EXPECT_EQ(Serveur->InterlocuteurDistant(), second);
    EXPECT_EQ(Verrou->Entites.size(), 1u);

    // Given back before the entities go, each to its own.
    Serveur->SurDeconnexion(second);
    autre = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Transports, ServeurSignaleConnexion,
                         ::testing::Values(TransportSignale::Tube, TransportSignale::Tcp),
                         [](const auto& AInfo) {
                             return AInfo.param == TransportSignale::Tube ? "Tube" : "Tcp";
                         });

}  // namespace
}  // namespace vx::tests

namespace vx::tests {
namespace {

class ServeurSignaleLibelles : public TestServeurSignale {};

TEST_F(ServeurSignaleLibelles, LocalOuDistantSelonCeQuiEstAnnonce) {
    Connecter(TransportSignale::Tube);
    if (HasFatalFailure()) return;
    Serveur->SetNom(u"Lycée Est");
    EXPECT_EQ(Serveur->GetLibelleComplet(), u"Lycée Est");
    Serveur->SetNomServiceWindows(u"VxLyceeEst");
    EXPECT_EQ(Serveur->GetLibelleComplet(),
              u"Lycée Est\r\n\r\nService Windows associé : VxLyceeEst");
    Serveur->AffecterVersion(TypeVersion{2024, 1, 0, 7}, TypePlateforme::linux64, FRANCE);
    // The console's title without version, then the local server's.
    EXPECT_EQ(Serveur->GetLibelleApplication(), u"Administration ORVANNE.net 2024.1.0.7 (64bit)");

    Serveur = nullptr;
    ArreterServeurEssai();
    Connecter(TransportSignale::Tcp);
    if (HasFatalFailure()) return;
    Serveur->SetAdresse(u"lycee-est.example:8080");
    // A remote server: the console, where it is, and what it announced.
    EXPECT_EQ(Serveur->GetLibelleApplication(),
              u"Administration ORVANNE.net 2024.1.0.5 (64bit) / lycee-est.example:8080 - "
              u"ORVANNE.net 2024.1.0.5 (64bit)");
}

}  // namespace
}  // namespace vx::tests
