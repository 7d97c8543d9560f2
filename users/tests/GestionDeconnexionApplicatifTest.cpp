// The application-level disconnection handling of a client connected on
// loopback to a raw peer that gave it its connection ident, and the
// callback a server calls back with the reason.

#include <gtest/gtest.h>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "invocation/reseau/CommunicationTcpClient.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "platform/octets/PetitBoutiste.h"
#include "users/login/CallbackRaisonDeconnexion.h"
#include "users/login/GestionDeconnexionApplicatif.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

constexpr TypeIdentConnexion kIdentClient = 42;

std::string Mode(TypeModeDeconnexionApplicatif AMode) {
    return std::to_string(static_cast<int>(AMode));
}

// What the handler and the two events saw, in order.
struct TJournal {
    std::vector<std::string> Lignes;
    String Canal;
    RefPtr<TVxClientServeur> Client;

    void SurDeconnexion(TObject* AEmetteur, TypeIdentConnexion AIdent,
                        TypeModeDeconnexionApplicatif AMode, std::int64_t ADelai) {
        Lignes.push_back(std::string("gestionnaire ") + (AEmetteur ? "emetteur " : "") +
                         std::to_string(AIdent) + " " + Mode(AMode) + " " + std::to_string(ADelai) +
                         (Client->EstActif() ? " actif" : " inactif"));
    }
    void SurApplicatif(TypeModeDeconnexionApplicatif AMode, std::int64_t ADelai) {
        Lignes.push_back("applicatif " + Mode(AMode) + " " + std::to_string(ADelai));
    }
    void SurBasNiveau(String ANomCanal, TypeModeDeconnexionApplicatif AMode, std::int64_t ADelai) {
        Canal = ANomCanal;
        Lignes.push_back("bas niveau " + Mode(AMode) + " " + std::to_string(ADelai));
    }
};

class GestionDeconnexionApplicatifTest : public ::testing::Test {
protected:
    GestionDeconnexionApplicatifTest() {
        auto communication =
            std::make_unique<TCommunicationTcpClient>(FClient->GetGestionnaireEvenements());
        communication->SetAdresseDistant(u"127.0.0.1");
        FClient->SetCommunication(std::move(communication));
        FClient->SetPortDistant(FPair.Port);
        FJournal.Client = FClient;
        auto* g = FClient->GetGestionnaireEvenements();
        g->GetInvocateurMultipleMethode<TEvenementDeconnexionApplicatif>()->Abonner(
            TypePtrMethode<TEvenementDeconnexionApplicatif>::De<&TJournal::SurApplicatif>(
                &FJournal));
        g->GetInvocateurMultipleMethode<TEvenementDeconnexionApplicatifBasNiveau>()->Abonner(
            TypePtrMethode<TEvenementDeconnexionApplicatifBasNiveau>::De<&TJournal::SurBasNiveau>(
                &FJournal));
    }

    // The client connected, with its ident from the peer.
    void Connecter() {
        FClient->Activer(TypeContexteActivation{}, false);
        ASSERT_TRUE(FPair.Accepter());
        Octets idents(16);
        PetitBoutiste::Ecrire32(idents.data() + 4, kIdentClient);
        ASSERT_TRUE(FPair.EnvoyerOrdre(kIdentClient, CM_ENVOYER_IDENT_CONNEXION, idents));
        ASSERT_TRUE(PomperJusqua([&] { return IdentConnexionDuClient(*FClient) == kIdentClient; }));
        ASSERT_TRUE(FClient->EstActif());
    }

    RefPtr<TGestionDeconnexionApplicatif> Gestion() {
        return RefPtr<TGestionDeconnexionApplicatif>(Creer<TGestionDeconnexionApplicatif>(
            FClient->GetGestionnaireEvenements(),
            [this](TObject* AEmetteur, TypeIdentConnexion AIdent,
                   TypeModeDeconnexionApplicatif AMode, std::int64_t ADelai) {
                FJournal.SurDeconnexion(AEmetteur, AIdent, AMode, ADelai);
            },
            FClient));
    }

    AvecBouclePropre FBoucle;
    TPairBrut FPair;
    RefPtr<TVxClientServeur> FClient{Creer<TVxClientServeur>(TypeVersion{2024, 1, 0, 0})};
    TJournal FJournal;
};

TEST_F(GestionDeconnexionApplicatifTest, LaNoticeDUnAutreIdentEstIgnoree) {
    Connecter();
    RefPtr<INotifCSDeconnexion> notif(Gestion().get());
    notif->SurDeconnecteClient(kIdentClient + 1, kIdentClient, MDA_DeconnexionParAdministrateur,
                               5000);
    EXPECT_TRUE(FJournal.Lignes.empty());
    EXPECT_TRUE(FClient->EstActif());
}

TEST_F(GestionDeconnexionApplicatifTest,
       LaNoticeDeSonIdentDesactiveAvantLeGestionnaireEtLesEvenements) {
    Connecter();
    const String canal = FClient->GetInfoConnexion(0);
    RefPtr<INotifCSDeconnexion> notif(Gestion().get());
    notif->SurDeconnecteClient(kIdentClient, 3, MDA_AdresseIpBlacklistee, 60000);
    EXPECT_FALSE(FClient->EstActif());
    EXPECT_EQ(FJournal.Lignes,
              (std::vector<std::string>{"gestionnaire 42 6 60000 inactif", "applicatif 6 60000",
                                        "bas niveau 6 60000"}));
    // The channel the client had, not the closed one's bare description.
    EXPECT_EQ(FJournal.Canal, canal);
    EXPECT_NE(canal.find(u"remoteaddress"), String::npos) << Utf16VersUtf8(canal);
}

TEST_F(GestionDeconnexionApplicatifTest, UneNoticeDIdentNulNeVisePasUnClientSansIdent) {
    // Connected, but not yet given its ident by the peer.
    FClient->Activer(TypeContexteActivation{}, false);
    ASSERT_TRUE(FPair.Accepter());
    ASSERT_EQ(IdentConnexionDuClient(*FClient), 0);
    RefPtr<INotifCSDeconnexion> notif(Gestion().get());
    notif->SurDeconnecteClient(0, 3, MDA_DeconnexionParAdministrateur, 0);
    EXPECT_TRUE(FJournal.Lignes.empty());
    EXPECT_TRUE(FClient->EstActif());
}

TEST_F(GestionDeconnexionApplicatifTest, UnAbonneQuiEchoueNEmpechePasLAutreEvenement) {
    struct TAbonne {
        void Sur(TypeModeDeconnexionApplicatif, std::int64_t) {
            throw Exception(u"Abonné en échec");
        }
    } abonne;
    FClient->GetGestionnaireEvenements()
        ->GetInvocateurMultipleMethode<TEvenementDeconnexionApplicatif>()
        ->Abonner(TypePtrMethode<TEvenementDeconnexionApplicatif>::De<&TAbonne::Sur>(&abonne));
    Connecter();
    EXPECT_NO_THROW(Gestion()->Deconnecter(MDA_ArretFonctionServeur, 250, true));
    EXPECT_FALSE(FClient->EstActif());
    EXPECT_EQ(FJournal.Lignes, (std::vector<std::string>{"gestionnaire 42 4 250 inactif",
                                                         "applicatif 4 250", "bas niveau 4 250"}));
}

TEST_F(GestionDeconnexionApplicatifTest, UneDeconnexionImminenteLaisseLeClientActif) {
    Connecter();
    RefPtr<INotifCSDeconnexion> notif(Gestion().get());
    notif->SurDeconnexionImminente(MDA_ArretFonctionServeur);
    EXPECT_TRUE(FClient->EstActif());
    EXPECT_EQ(FJournal.Lignes, (std::vector<std::string>{"gestionnaire 0 4 0 actif",
                                                         "applicatif 4 0", "bas niveau 4 0"}));
    EXPECT_EQ(FJournal.Canal, u"");
}

TEST_F(GestionDeconnexionApplicatifTest, DeconnecterNeDesactiveQueSurDemande) {
    Connecter();
    RefPtr<TGestionDeconnexionApplicatif> gestion = Gestion();
    gestion->Deconnecter(MDA_DeconnexionParAdministrateur, 1500, false);
    EXPECT_TRUE(FClient->EstActif());
    gestion->Deconnecter(MDA_ServeurNonConnecteAuControleur, 0, true);
    EXPECT_FALSE(FClient->EstActif());
    EXPECT_EQ(FJournal.Lignes,
              (std::vector<std::string>{"gestionnaire 42 2 1500 actif", "applicatif 2 1500",
                                        "bas niveau 2 1500", "gestionnaire 42 10 0 inactif",
                                        "applicatif 10 0", "bas niveau 10 0"}));
}

TEST_F(GestionDeconnexionApplicatifTest, DetacheLeGestionnaireNEstPlusAppeleMaisLesEvenementsOui) {
    Connecter();
    RefPtr<TGestionDeconnexionApplicatif> gestion = Gestion();
    gestion->Detacher();
    gestion->Deconnecter(MDA_AdresseIpBlacklistee, 60000, true);
    EXPECT_FALSE(FClient->EstActif());
    EXPECT_EQ(FJournal.Lignes,
              (std::vector<std::string>{"applicatif 6 60000", "bas niveau 6 60000"}));
}

// A target that notes what it is asked.
class TCibleEssai : public Implements<TObjetInterfacable, IGestionDeconnexionApplicatif> {
public:
    std::vector<std::string> Appels;
    void Deconnecter(TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs,
                     bool AForce) override {
        Appels.push_back(Mode(AMode) + " " + std::to_string(ADelaiMs) + (AForce ? " force" : ""));
    }
};

TEST(CallbackRaisonDeconnexionTest, LaRaisonDuServeurVaALaCibleSansDelaiNiForce) {
    RefPtr<TCibleEssai> cible(Creer<TCibleEssai>());
    RefPtr<TCallbackRaisonDeconnexion> callback(Creer<TCallbackRaisonDeconnexion>(cible));
    RefPtr<ICallbackRaisonDeconnexion> distant(callback.get());
    distant->SurDeconnexionParLeServeur(MDA_DeconnexionParAdministrateur);
    EXPECT_EQ(cible->Appels, (std::vector<std::string>{"2 0"}));
}

TEST(CallbackRaisonDeconnexionTest, UnAppelApresLaLiberationNeFaitRien) {
    for (const bool parFinCallback : {false, true}) {
        RefPtr<TCibleEssai> cible(Creer<TCibleEssai>());
        RefPtr<TCallbackRaisonDeconnexion> callback(Creer<TCallbackRaisonDeconnexion>(cible));
        if (parFinCallback)
            RefPtr<ICallbackServiceAsynchrone>(callback.get())->FinCallback(false, u"");
        else
            callback->Liberer();
        callback->SurDeconnexionParLeServeur(MDA_DeconnexionParAdministrateur);
        EXPECT_TRUE(cible->Appels.empty()) << parFinCallback;
    }
}

}  // namespace
}  // namespace vx::essai
