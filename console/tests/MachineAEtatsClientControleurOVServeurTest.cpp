// The controller link's machine and module against the test server's
// order layer, over loopback, the console's peer on the client as the
// controller entity makes it: from the target to the connection ready,
// and the servers the module refuses.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "console/tests/MachineAEtatsClientControleurEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/reseau/ConnecteurReseau.h"
#include "invocation/reseau/InterlocuteurReseau.h"
#include "invocation/tests/OutilsReseauTcp.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "ui/controls/boutons/VXButton.h"

namespace vx::tests {
namespace {

using namespace std::chrono_literals;

// The flags of the invokers of the controller entity's peer.
constexpr std::int32_t kFonctionsInvocateurs = 8196;

class MachineAEtatsClientControleurOVServeur : public MachineClientControleurEssai {
protected:
    MachineAEtatsClientControleurOVServeur() {
        // The peer over the client, as the controller entity builds it.
        Interlocuteur->SetConnecte(false);
        Interlocuteur = Creer<TInterlocuteurReseau>(
            84,
            RefPtr<IConnecteurReseau>(Creer<TConnecteurReseau>(
                RefPtr<ICommuniquantReseau>(Client.get()),
                RefPtr<IFabriqueInvocateursInterlocuteurs>(
                    Creer<TFabriqueInvocateursInterlocuteurs>(
                        kFonctionsInvocateurs,
                        RefPtr<IAttente>(Creer<TAttenteBouclePrincipale>(
                            RefPtr<IBouclePrincipale>(Boucle.get()))),
                        RefPtr<IGestionAttenteMaxInterlocuteur>(Creer<TTimeoutInterlocuteur>()))))),
            nullptr, false, nullptr, nullptr);
    }

    // The server of a console's own version, with AOptions.
    bool Demarrer(std::vector<std::string> AOptions = {}) {
        AOptions.insert(AOptions.end(), {"--port-ordres", "0", "--hote-version", "2024.1.0.5"});
        ServeurEssai.emplace(AOptions);
        const auto pret = ServeurEssai->AttendrePret(10s, false);
        if (!pret || !pret->PortOrdres) return false;
        Cible(*pret->PortOrdres);
        return true;
    }
    // The machine ticked and the loop turned until ACondition holds.
    bool Avancer(const std::function<bool()>& ACondition, int ADelaiMs = 10000) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
        while (!ACondition()) {
            if (std::chrono::steady_clock::now() > fin) return false;
            Machine->Executer();
            Boucle->TraiterUnTour(nullptr, 10);
        }
        return true;
    }

    std::optional<essai::TProcessusServeurEssai> ServeurEssai;
};

TEST_F(MachineAEtatsClientControleurOVServeur, DeLaCibleALaConnexionPrete) {
    ASSERT_TRUE(Demarrer());
    CreerModule();
    CreerMachine();
    ASSERT_TRUE(Avancer([&] { return Machine->GetEtat() == ECC_ConnexionPrete; }))
        << ::testing::PrintToString(Machine->GetEtat());
    // Every state on the way, the activation telling its own; the record
    // accepted, with its data server.
    EXPECT_EQ(Abonne->Etats, (std::vector<int>{ECC_ControleurTrouveOuDeconnecteDuServeur,
                                               ECC_EnCoursDeConnexion, ECC_EnCoursDeConnexion,
                                               ECC_ConnecteAuControleur, ECC_ConnexionPrete}));
    EXPECT_TRUE(Client->EstConnecte());
    EXPECT_FALSE(Machine->GetRechercheBloquee());
    EXPECT_TRUE(MessagesEntite().empty());
    // The server's peer of the users base, which the next tick prepares,
    // is announced to the console's peer.
    EXPECT_TRUE(essai::PomperJusqua([&] {
        return TrouverInterlocuteurConnecte(Interlocuteur.get(), kFonctionsLoginClientControleur) !=
               nullptr;
    }));
}

TEST_F(MachineAEtatsClientControleurOVServeur, UnServeurRefuseEstDitEtArreteLaRecherche) {
    struct Cas {
        const char* Nom;
        std::vector<std::string> Options;
        bool ControlerPays;
        std::string Titre;
        std::string Texte;
    } const cas[] = {
        {"serveur au lieu du contrôleur",
         {"--hote-genre", "2"},
         false,
         "Paramètres de connexion incorrects",
         "Administration ORVANNE.net est paramétré pour se connecter au contrôleur mais "
         "l'adresse IP et le n° de port renseignés correspondent au serveur."},
        {"autre pays",
         {"--hote-pays", "2"},
         true,
         "Télécharger la version compatible",
         " - FR\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(Demarrer(c.Options));
        CreerModule();
        Module->SetControlerPays(c.ControlerPays);
        CreerMachine();
        ASSERT_TRUE(Avancer([&] { return Machine->GetEtat() == ECC_RechercheSuspendue; }))
            << ::testing::PrintToString(Machine->GetEtat());
        EXPECT_TRUE(Machine->GetRechercheBloquee());
        EXPECT_FALSE(Client->EstActif());
        ASSERT_EQ(MessagesEntite().size(), 1u);
        EXPECT_EQ(MessagesEntite()[0].second, c.Titre);
        EXPECT_NE(MessagesEntite()[0].first.find(c.Texte), std::string::npos)
            << MessagesEntite()[0].first;
        if (c.ControlerPays)
            EXPECT_EQ(MessagesEntite()[0].first.substr(MessagesEntite()[0].first.size() - 5),
                      " - BE");
        // The next case starts afresh.
        Machine->Arreter();
        Machine = nullptr;
        Module.reset();
        for (TypeMessagesServeur m; Messages->ExtraireMessage(m);) {
        }
        Abonne->Etats.clear();
        Informations->SetReconnexionDemandee(true);
        ServeurEssai.reset();
    }
}

}  // namespace
}  // namespace vx::tests
