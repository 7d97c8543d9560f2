// The test server's order layer (--port-ordres) from a controller client
// over loopback: its options, the host record it answers with, and the
// commands of its control socket that disconnect its clients or send them
// an unreadable record.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>
#include <memory>

#include "application/identite/IdentiteProtection.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "invocation/tests/BoucleEssai.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "testing/serveur_essai/OptionsServeurEssai.h"
#include "testing/serveur_essai/clients/ClientControleurEssai.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/ordres/EcouteOrdresEssai.h"

namespace vx::essai {
namespace {

using namespace std::chrono_literals;

TEST(OptionsServeurEssai, CoucheDOrdres) {
    const auto defaut = LireOptionsServeurEssai({"--port-ordres", "0"});
    ASSERT_TRUE(defaut);
    EXPECT_EQ(defaut->PortOrdres, 0);
    // A controller of the console's own version and country.
    EXPECT_EQ(defaut->HoteGenre, GAI_Controleur);
    EXPECT_EQ(defaut->HoteVersion,
              std::vector<std::uint32_t>(kVersionProduit.begin(), kVersionProduit.end()));
    EXPECT_EQ(defaut->HotePays, FRANCE);
    EXPECT_FALSE(defaut->HoteIllisible);
    const auto sansOrdres = LireOptionsServeurEssai({});
    ASSERT_TRUE(sansOrdres);
    EXPECT_FALSE(sansOrdres->PortOrdres);

    const auto donnees =
        LireOptionsServeurEssai({"--port-ordres", "21200", "--hote-genre", "2", "--hote-version",
                                 "2023.2", "--hote-pays", "2", "--hote-illisible", "1"});
    ASSERT_TRUE(donnees);
    EXPECT_EQ(donnees->PortOrdres, 21200);
    EXPECT_EQ(donnees->HoteGenre, GAI_ServeurDonnees);
    EXPECT_EQ(donnees->HoteVersion, (std::vector<std::uint32_t>{2023, 2}));
    EXPECT_EQ(donnees->HotePays, BELGIQUE);
    EXPECT_TRUE(donnees->HoteIllisible);

    const std::vector<std::vector<std::string>> refusees = {
        {"--port-ordres", "70000"},
        {"--port-ordres", "0", "--hote-version", "2023.x"},
        {"--port-ordres", "0", "--hote-genre", "256"},
        {"--port-ordres", "0", "--hote-illisible", "2"},
        // An unreadable record with no listener to send it.
        {"--hote-illisible", "1"},
    };
    for (const auto& args : refusees) EXPECT_FALSE(LireOptionsServeurEssai(args)) << args.back();
}

// The client's peer knows the server's: the server's intermediary for the
// connection is up.
bool VoitLePeerDuServeur(const TClientControleurEssai& AClient) {
    return static_cast<bool>(
        TrouverInterlocuteurConnecte(AClient.Peer.get(), kFonctionsOrdresEssai));
}

class OrdresServeurEssaiTest : public ::testing::Test {
protected:
    // Starts the server with the order layer, a control socket and AOptions.
    bool Demarrer(std::vector<std::string> AOptions = {}) {
        FControle = (FServeur.Chemin() / "controle").string();
        AOptions.insert(AOptions.end(), {"--port-ordres", "0", "--controle", FControle});
        FProcessus.emplace(AOptions);
        const auto pret = FProcessus->AttendrePret(10s, false);
        if (!pret || !pret->PortOrdres) return false;
        FPort = *pret->PortOrdres;
        return true;
    }
    // The client connected, the server's record received.
    bool Connecter(TClientControleurEssai& AClient) {
        return AClient.Activer(FPort) &&
               PomperJusqua([&] { return !AClient.HotesRecus.empty(); }, 10000);
    }
    TControleServeurEssai Controle() const { return TControleServeurEssai(FControle); }

    TBoucleEssai FBoucle;
    tests::TDossierTemporaire FServeur;
    std::string FControle;
    std::optional<TProcessusServeurEssai> FProcessus;
    std::uint16_t FPort = 0;
};

TEST_F(OrdresServeurEssaiTest, LEnregistrementDuServeurEstCeluiDesOptions) {
    const struct {
        const char* Nom;
        std::vector<std::string> Options;
        TypeGenreApplicationVelmont Genre;
        TypeVersion Version;
        TypePaysDistribution Pays;
        bool Verifie;
    } cas[] = {
        {"par défaut", {}, GAI_Controleur, InformationConsoleEssai()->GetVersion(), FRANCE, true},
        {"serveur de données belge",
         {"--hote-genre", "2", "--hote-version", "2024.1.0.7", "--hote-pays", "2"},
         GAI_ServeurDonnees,
         TypeVersion{2024, 1, 0, 7},
         BELGIQUE,
         true},
        // The default grading refuses another year.
        {"autre millésime",
         {"--hote-version", "2023.1.0.5"},
         GAI_Controleur,
         TypeVersion{2023, 1, 0, 5},
         FRANCE,
         false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(Demarrer(c.Options));
        TClientControleurEssai client;
        ASSERT_TRUE(Connecter(client));
        const TEnvoiHostServeur& hote = client.HotesRecus[0];
        EXPECT_EQ(hote.FGenreApplication, c.Genre);
        EXPECT_EQ(hote.FGenreProduit, PZX_OV);
        EXPECT_EQ(hote.FVersion, c.Version);
        EXPECT_EQ(hote.FPaysDeDistribution, c.Pays);
        EXPECT_EQ(hote.FPortTCP, FPort);
        EXPECT_NE(client.Client->GetIdentConnexion(), 0);
        EXPECT_EQ(client.VersionsVerifiees.size(), c.Verifie ? 1u : 0u);
        EXPECT_EQ(client.Client->EstActif(), c.Verifie);
        FProcessus.reset();
    }
}

TEST_F(OrdresServeurEssaiTest, UnEnregistrementIllisibleDesactiveLeClient) {
    ASSERT_TRUE(Demarrer({"--hote-illisible", "1"}));
    TClientControleurEssai client;
    ASSERT_TRUE(client.Activer(FPort));
    ASSERT_TRUE(PomperJusqua([&] { return !client.Client->EstActif(); }, 10000));
    EXPECT_EQ(client.Incompatibilites,
              std::vector<TypeCauseIncompatibiliteApplication>{CIA_ApplicationsIncompatibles});
    EXPECT_TRUE(client.VersionsVerifiees.empty());
}

TEST_F(OrdresServeurEssaiTest, UnEnregistrementIllisibleSurCommandeDesactiveLeClientAccepte) {
    ASSERT_TRUE(Demarrer());
    TClientControleurEssai client;
    ASSERT_TRUE(Connecter(client));
    ASSERT_EQ(client.VersionsVerifiees.size(), 1u);
    ASSERT_TRUE(Controle().EnvoyerHoteIllisible());
    ASSERT_TRUE(PomperJusqua([&] { return !client.Client->EstActif(); }, 10000));
    EXPECT_EQ(client.Incompatibilites,
              std::vector<TypeCauseIncompatibiliteApplication>{CIA_ApplicationsIncompatibles});
}

TEST_F(OrdresServeurEssaiTest, UneDeconnexionImminenteNeFermeRien) {
    ASSERT_TRUE(Demarrer());
    TClientControleurEssai client;
    ASSERT_TRUE(Connecter(client));
    ASSERT_TRUE(Controle().AnnoncerDeconnexionImminente(MDA_ArretFonctionServeur));
    // What the server sends after the notice still reaches the client on
    // the same connection.
    ASSERT_TRUE(Controle().EnvoyerHoteIllisible());
    ASSERT_TRUE(PomperJusqua([&] { return !client.Incompatibilites.empty(); }, 10000));
    EXPECT_EQ(client.Incompatibilites,
              std::vector<TypeCauseIncompatibiliteApplication>{CIA_ApplicationsIncompatibles});
}

TEST_F(OrdresServeurEssaiTest, LesDeconnexionsSurCommande) {
    ASSERT_TRUE(Demarrer());
    TClientControleurEssai client;
    ASSERT_TRUE(Connecter(client));
    // Out of range, and the reserved ordinals.
    for (const char* mode : {"11", "3", "8", "9"})
        EXPECT_EQ(Controle().Envoyer({kCommandeDeconnecter, mode, "0"}),
                  std::string("ERREUR Mode de déconnexion invalide : ") + mode);
    EXPECT_EQ(Controle().Envoyer({kCommandeDeconnecter, "6"}),
              "ERREUR Commande de déconnexion mal formée");
    EXPECT_EQ(Controle().Envoyer({kCommandeDeconnecter, "6", "-1"}),
              "ERREUR Commande de déconnexion mal formée");
    EXPECT_TRUE(client.Client->EstConnecte());

    ASSERT_TRUE(Controle().Deconnecter(MDA_AdresseIpBlacklistee, 60000));
    ASSERT_TRUE(PomperJusqua([&] { return client.DeconnexionsServeur == 1; }, 10000));
    EXPECT_FALSE(client.Client->EstConnecte());
}

// Stopped while a client is still connected (its closing not yet read),
// the server stops cleanly: nothing of the connection is left over.
TEST_F(OrdresServeurEssaiTest, UnArretAvecUnClientConnecteEstPropre) {
    ASSERT_TRUE(Demarrer());
    TClientControleurEssai client;
    ASSERT_TRUE(Connecter(client));
    ASSERT_TRUE(PomperJusqua([&] { return VoitLePeerDuServeur(client); }, 10000));
    const int statut = FProcessus->Arreter(SIGTERM);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "status " << statut;
}

// The raw answer is given only to a record any client's would be: one too
// short closes the connection unanswered.
TEST_F(OrdresServeurEssaiTest, LaReponseBruteSuitLesControlesDeLEnregistrementClient) {
    ASSERT_TRUE(Demarrer({"--hote-illisible", "1"}));
    plateforme::DescripteurPossede socket = tests::ConnecterTcpBoucle(FPort);
    TBufferDynamique recus(512);
    std::vector<TypeOrdreTcp> ordres;
    bool ferme = false;
    // The orders until the server closes, or until AAssez says enough.
    const auto lire = [&](const std::function<bool()>& AAssez) {
        PomperJusqua(
            [&] {
                TypeOrdreTcp ordre;
                while (OrdresTcp::LirePaquet(recus, u"brut", ordre)) ordres.push_back(ordre);
                Octet tampon[65536];
                const ssize_t n = ::recv(socket.Valeur(), tampon, sizeof tampon, MSG_DONTWAIT);
                if (n > 0) recus.Put(tampon, static_cast<std::size_t>(n));
                ferme = n == 0;
                return ferme || AAssez();
            },
            10000);
    };
    lire([&] { return !ordres.empty(); });
    ASSERT_FALSE(ordres.empty());
    ASSERT_EQ(ordres[0].OrdreId, CM_ENVOYER_IDENT_CONNEXION);
    const TypeIdentConnexion ident = ordres[0].IdentConnexion;
    ordres.clear();
    std::vector<Octets> court{Octets{1, 2, 3}};
    ASSERT_TRUE(
        tests::EcrireTout(socket.Valeur(), OrdresTcp::PaquetOrdre(ident, CM_ENVOYER_HOST, court)));
    // What the server's peer sends of its own after the ident (its routes)
    // may come in the same read as the ident or later: only an answer
    // record counts.
    lire([] { return false; });
    EXPECT_TRUE(ferme);
    for (const TypeOrdreTcp& ordre : ordres) EXPECT_NE(ordre.OrdreId, CM_ENVOYER_HOST);
}

// A listener announcing a controller of the console's own version.
OptionsEcouteOrdresEssai OptionsEcouteControleur() {
    OptionsEcouteOrdresEssai options;
    options.Hote.FGenreProduit = PZX_OV;
    options.Hote.FGenreApplication = GAI_Controleur;
    options.Hote.FVersion = InformationConsoleEssai()->GetVersion();
    options.Hote.FIdentifiantBase = u"BASE";
    return options;
}

// Every closing announced happens once, and its timer goes with it.
TEST(EcouteOrdresEssai, UneFermetureAnnonceeNePasseQuUneFois) {
    TBoucleEssai boucle;
    TEcouteOrdresEssai ecoute(OptionsEcouteControleur(),
                              DocumentIdentiteApplication(*InformationConsoleEssai()),
                              boucle.Attente());
    TClientControleurEssai client;
    ASSERT_TRUE(client.Activer(ecoute.Port()));
    ASSERT_TRUE(PomperJusqua([&] { return !client.VersionsVerifiees.empty(); }));
    ecoute.Deconnecter(MDA_DeconnexionParAdministrateur, 0);
    EXPECT_EQ(ecoute.FermeturesEnAttente(), 1u);
    ASSERT_TRUE(PomperJusqua([&] { return !client.Client->EstConnecte(); }));
    EXPECT_EQ(ecoute.FermeturesEnAttente(), 0u);
}

// The listener goes while a client's connection is open and nothing has
// read its end: the connection's intermediary lets the peer go with it.
TEST(EcouteOrdresEssai, LEcouteArreteeAvecUnClientConnecteRelacheSonPeer) {
    TBoucleEssai boucle;
    auto ecoute = std::make_unique<TEcouteOrdresEssai>(
        OptionsEcouteControleur(), DocumentIdentiteApplication(*InformationConsoleEssai()),
        boucle.Attente());
    TClientControleurEssai client;
    ASSERT_TRUE(client.Activer(ecoute->Port()));
    ASSERT_TRUE(PomperJusqua([&] { return VoitLePeerDuServeur(client); }));
    RefPtr<TInterlocuteurReseau> peer(&ecoute->Peer());
    ecoute.reset();
    EXPECT_EQ(peer->CompteurReferences(), 1);
}

}  // namespace
}  // namespace vx::essai
