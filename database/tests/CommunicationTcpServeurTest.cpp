// The server end of the TCP order layer on loopback: with raw peers (a
// relay and its clients, malformed requests, a refused reader) and with the
// client end of the layer itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "database/reseau/CommunicationTcpServeur.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/reseau/CommunicationTcpClient.h"
#include "invocation/reseau/EvenementsClientServeur.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "platform/octets/PetitBoutiste.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "testing/PairsBruts.h"

namespace vx::essai {
namespace {

// A raw client of the server: connects, then the test drives it.
class TClientBrut {
public:
    explicit TClientBrut(std::uint16_t APort) : FSocket(tests::ConnecterTcpBoucle(APort)) {
        Connecte = FSocket.EstOuvert();
    }
    void Fermer() { FSocket.Reinitialiser(); }
    bool EnvoyerOrdre(TypeIdentConnexion AIdent, std::uint32_t AOrdre, Octets AParametres) {
        std::vector<Octets> pieces{std::move(AParametres)};
        const Octets p = OrdresTcp::PaquetOrdre(AIdent, AOrdre, pieces);
        return tests::EnvoyerUneFois(FSocket.Valeur(), p) == static_cast<ssize_t>(p.size());
    }
    bool Connecte = false;

private:
    plateforme::DescripteurPossede FSocket;
};

// An identification request of a client behind a relay.
Octets DemandeIdent(std::int32_t AIdentClient, const String& ANomCanal, Octets ASuite = {}) {
    TBytesStream flux;
    {
        TBinaryFormatter formateur(&TEncodage::UTF8(), &flux);
        formateur.WriteInteger(AIdentClient);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(0x0A000000u | static_cast<std::uint32_t>(AIdentClient));
        flux.Write(&adresse, sizeof adresse);
        formateur.WriteString(ANomCanal);
    }
    Octets o = flux.GetContenu();
    o.insert(o.end(), ASuite.begin(), ASuite.end());
    return o;
}

struct TEvenementsServeur {
    std::vector<String> Raisons;
    std::vector<std::pair<TypeIdentConnexion, TypeModeDeconnexionApplicatif>> Deconnectes;
    bool RefuserLecture = false;
    void SurMauvaisFormat(String, String ARaison) { Raisons.push_back(ARaison); }
    void SurLecture(String, bool* AAccepte, std::int32_t* ADuree) {
        if (!RefuserLecture) return;
        *AAccepte = false;
        *ADuree = 5000;
    }
    void SurDeconnecte(TypeIdentConnexion AIdent, TypeIdentConnexion,
                       TypeModeDeconnexionApplicatif AMode, std::int64_t) {
        Deconnectes.push_back({AIdent, AMode});
    }
};

class CommunicationTcpServeurTest : public ::testing::Test {
protected:
    CommunicationTcpServeurTest() {
        FGestionnaire.GetInvocateurMultipleMethode<TEvenementMauvaisFormatEchangeDonnees>()
            ->Abonner(TypePtrMethode<TEvenementMauvaisFormatEchangeDonnees>::De<
                      &TEvenementsServeur::SurMauvaisFormat>(&FEvenements));
        FGestionnaire.GetInvocateurMultipleMethode<TEvenementBlacklistageSurLectureDonnees>()
            ->Abonner(TypePtrMethode<TEvenementBlacklistageSurLectureDonnees>::De<
                      &TEvenementsServeur::SurLecture>(&FEvenements));
        FGestionnaire.GetInvocateurMultipleMethode<TEvenementDeconnecteClient>()->Abonner(
            TypePtrMethode<TEvenementDeconnecteClient>::De<&TEvenementsServeur::SurDeconnecte>(
                &FEvenements));
        FServeur.SetAdresseLocal(u"127.0.0.1");
        FServeur.SurChangementsClientsConnectes = [this](
                                                      TypeGenreChangementTableCommunication AGenre,
                                                      const TypeTableauInfosConnexionsTcp& AInfos) {
            Changements.push_back({AGenre, AInfos.size()});
        };
        FServeur.SurSuppressionInfosDistant =
            [this](TypeIdentConnexion AIdent, TypeIdentConnexion) { Supprimes.push_back(AIdent); };
        // Every direct client is given its identifier at once.
        FServeur.SurCommunicationPrete = [this](TypeIdentConnexion ALocal,
                                                TypeIdentConnexion AIdent, TypeIdentConnexion,
                                                TypeIdentConnexion) {
            if (ALocal == 0) FServeur.EnvoyerIdentConnexion(AIdent, 0, AIdent, 0, 0);
        };
        EXPECT_TRUE(FServeur.Activer());
    }
    ~CommunicationTcpServeurTest() override {
        FServeur.Desactiver(MDA_Aucun);
        DefinirBouclePrincipale(FAncienne);
    }
    int Lignes() { return FServeur.TableClientConnecte()->GetNombreArticles(); }

    RefPtr<IBouclePrincipale> FBoucle{Creer<TBouclePrincipaleAutonome>()};
    RefPtr<IBouclePrincipale> FAncienne{DefinirBouclePrincipale(FBoucle)};
    TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
    TEvenementsServeur FEvenements;
    TCommunicationTcpServeur FServeur{&FGestionnaire};
    std::vector<std::pair<TypeGenreChangementTableCommunication, std::size_t>> Changements;
    std::vector<TypeIdentConnexion> Supprimes;
};

TEST_F(CommunicationTcpServeurTest, RetirerUnRelaisRetireSesClientsEnUneNotification) {
    TClientBrut relais(FServeur.PortEcoute());
    ASSERT_TRUE(relais.Connecte);
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 1; }));
    ASSERT_TRUE(relais.EnvoyerOrdre(1, CM_DEMANDER_IDENT_CONNEXION, DemandeIdent(7, u"c7")));
    ASSERT_TRUE(relais.EnvoyerOrdre(1, CM_DEMANDER_IDENT_CONNEXION, DemandeIdent(8, u"c8")));
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 3; }));
    std::uint32_t numero = 0;
    TypeClientIP client;
    ASSERT_TRUE(FServeur.TrouverClientConnecteAuRelais(8, numero, client));
    EXPECT_FALSE(client.ConnexionDirecte);
    EXPECT_EQ(client.NomCanal, u"c8");
    EXPECT_EQ(client.IdentConnexionParent, 1);
    ASSERT_TRUE(FServeur.TrouverParentClientConnecte(client.IdentConnexion, numero, client));
    EXPECT_EQ(client.IdentConnexion, 1);
    EXPECT_EQ(FServeur.TableClientConnecte()->ListerEnfants(1).size(), 2u);

    Changements.clear();
    relais.Fermer();
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 0; }));
    EXPECT_EQ(Changements, (decltype(Changements){{GCTC_Suppression, 3}}));
    EXPECT_EQ(Supprimes.size(), 3u);
}

// What stands on a connection learns of its end when the server is
// deactivated as when the client closes: a relay's clients go with it.
TEST_F(CommunicationTcpServeurTest, LaDesactivationDitLaDeconnexionDeChaqueClient) {
    std::vector<TypeIdentConnexion> dites;
    FServeur.SurDeconnexion = [&](TCommunicationTcp&, TypeIdentConnexion AIdent, TypeIdentConnexion,
                                  const String&) { dites.push_back(AIdent); };
    TClientBrut relais(FServeur.PortEcoute());
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 1; }));
    ASSERT_TRUE(relais.EnvoyerOrdre(1, CM_DEMANDER_IDENT_CONNEXION, DemandeIdent(7, u"c7")));
    TClientBrut direct(FServeur.PortEcoute());
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 3; }));
    std::vector<TypeIdentConnexion> directs;
    for (TypeIdentConnexion ident = 1; ident <= 3; ++ident) {
        std::uint32_t numero = 0;
        TypeClientIP client;
        ASSERT_TRUE(FServeur.TrouverClientConnecteDIdent(ident, numero, client));
        if (client.ConnexionDirecte) directs.push_back(ident);
    }
    ASSERT_EQ(directs.size(), 2u);

    Changements.clear();
    ASSERT_TRUE(FServeur.Desactiver(MDA_Aucun));
    std::sort(dites.begin(), dites.end());
    EXPECT_EQ(dites, directs);
    std::sort(Supprimes.begin(), Supprimes.end());
    EXPECT_EQ(Supprimes, (std::vector<TypeIdentConnexion>{1, 2, 3}));
    ASSERT_FALSE(Changements.empty());
    EXPECT_EQ(Changements.back().first, GCTC_Finalisation);
    std::size_t retirees = 0;
    for (const auto& [genre, nombre] : Changements)
        if (genre == GCTC_Suppression) retirees += nombre;
    EXPECT_EQ(retirees, 3u);

    // Told once: the table is gone, nothing is left to tell again.
    ASSERT_TRUE(FServeur.Activer());
    FServeur.Desactiver(MDA_Aucun);
    EXPECT_EQ(dites.size(), 2u);
}

TEST_F(CommunicationTcpServeurTest, UneDemandeDIdentAvecDesOctetsEnTropEstRefusee) {
    TClientBrut client(FServeur.PortEcoute());
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 1; }));
    ASSERT_TRUE(client.EnvoyerOrdre(1, CM_DEMANDER_IDENT_CONNEXION, DemandeIdent(7, u"c", {0})));
    ASSERT_TRUE(PomperJusqua([&] { return !FEvenements.Raisons.empty(); }));
    EXPECT_EQ(FEvenements.Raisons[0], u"Format invalide pour ordre CM_DEMANDER_IDENT_CONNEXION");
    // The client that sent it is closed.
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 0; }));

    TClientBrut autre(FServeur.PortEcoute());
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 1; }));
    ASSERT_TRUE(autre.EnvoyerOrdre(2, CM_NOTIFDECONNEXIONCLIENTPASSERELLE, Octets(3, 0)));
    ASSERT_TRUE(PomperJusqua([&] { return FEvenements.Raisons.size() == 2; }));
    EXPECT_EQ(FEvenements.Raisons[1],
              u"Taille erronée 3 pour ordre CM_NOTIFDECONNEXIONCLIENTPASSERELLE");
}

TEST_F(CommunicationTcpServeurTest, UnLecteurRefuseEstPrevenuPuisFerme) {
    TClientBrut client(FServeur.PortEcoute());
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 1; }));
    FEvenements.RefuserLecture = true;
    ASSERT_TRUE(client.EnvoyerOrdre(1, ORDRE_HEARTBEAT, {}));
    const auto debut = std::chrono::steady_clock::now();
    ASSERT_TRUE(PomperJusqua([&] { return !FEvenements.Deconnectes.empty(); }));
    EXPECT_EQ(FEvenements.Deconnectes[0],
              (std::pair<TypeIdentConnexion, TypeModeDeconnexionApplicatif>{
                  1, MDA_AdresseIpBlacklistee}));
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 0; }));
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(90));
}

TEST_F(CommunicationTcpServeurTest, LeClientDeLaCoucheSIdentifieEtEchangeLesEnregistrementsHote) {
    FServeur.SetGenreProduit(PZX_OV);
    FServeur.SetGenreApplication(GAI_Controleur);
    std::vector<TEnvoiHostClient> hotesClients;
    FServeur.OnReceptionHostClient = [&](TypeIdentConnexion, TEnvoiHostClient& AHost, bool) {
        hotesClients.push_back(AHost);
    };
    TCommunicationTcpClient client(&FGestionnaire);
    client.SetPortDistant(FServeur.PortEcoute());
    std::vector<TEnvoiHostServeur> hotesServeur;
    client.OnReceptionHostServeur = [&](TypeIdentConnexion, const sockaddr_in&,
                                        TEnvoiHostServeur& AHost, bool) {
        hotesServeur.push_back(AHost);
        return true;
    };
    ASSERT_TRUE(client.Activer());
    ASSERT_TRUE(PomperJusqua([&] { return !hotesServeur.empty(); }));
    EXPECT_EQ(client.IdentConnexionDirecte(), 1);
    ASSERT_EQ(hotesClients.size(), 1u);
    EXPECT_FALSE(hotesClients[0].FViaRelais);
    EXPECT_EQ(hotesServeur[0].FGenreProduit, PZX_OV);
    EXPECT_EQ(hotesServeur[0].FGenreApplication, GAI_Controleur);

    // Network orders both ways.
    std::vector<Octets> recusServeur;
    FServeur.ExecuterOrdreReseau = [&](TCommunicationTcp&, const sockaddr_in&, TypeIdentConnexion,
                                       std::int32_t,
                                       Octets& ADonnees) { recusServeur.push_back(ADonnees); };
    Octets donnees = {1, 2, 3};
    client.EnvoyerOrdreReseau(1, 0, donnees);
    ASSERT_TRUE(PomperJusqua([&] { return !recusServeur.empty(); }));
    EXPECT_EQ(recusServeur[0], (Octets{1, 2, 3}));

    client.Desactiver(MDA_Aucun);
    ASSERT_TRUE(PomperJusqua([&] { return Lignes() == 0; }));
}

TEST_F(CommunicationTcpServeurTest, UnPortOccupeEmpecheLActivation) {
    TCommunicationTcpServeur second(&FGestionnaire);
    second.SetAdresseLocal(u"127.0.0.1");
    second.SetPortLocal(FServeur.PortEcoute());
    try {
        second.Activer();
        ADD_FAILURE() << "the port is taken";
    } catch (const EActivationImpossible& e) {
        EXPECT_EQ(e.PortNum(), FServeur.PortEcoute());
    }
    EXPECT_FALSE(second.Actif());
}

}  // namespace
}  // namespace vx::essai
