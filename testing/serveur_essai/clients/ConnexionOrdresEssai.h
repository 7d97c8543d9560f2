#pragma once
// The console's side of the order layer to a test server started for the
// test: a controller client (TVxClient) dialling the server's order port
// on loopback, its network peer whose calls wait in the test's loop, the
// server's peer reached and its proxies fetched, as the console's machine
// does once the server is accepted.
//
//   TConnexionOrdresEssai o;
//   o.Connecter(Attente, {"--controle", chemin});
//   ASSERT_FALSE(HasFatalFailure());
//   o.Distant->GetListeProxies() ...

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "testing/serveur_essai/clients/ClientControleurEssai.h"
#include "testing/serveur_essai/ordres/EcouteOrdresEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"

namespace vx::essai {

class TConnexionOrdresEssai {
public:
    // Starts the server with its order port (AOptions after it) and
    // connects; fails the test when the server never gets ready or its
    // peer never shows.
    void Connecter(const RefPtr<IAttente>& AAttente,
                   const std::vector<std::string>& AOptions = {}) {
        using namespace std::chrono_literals;
        std::vector<std::string> options = {"--port-ordres", "0"};
        options.insert(options.end(), AOptions.begin(), AOptions.end());
        Serveur = std::make_unique<TProcessusServeurEssai>(options, false);
        const auto pret = Serveur->AttendrePret(10s, false);
        ASSERT_TRUE(pret && pret->PortOrdres) << "no ready line with an order port";
        Peer = Creer<TInterlocuteurReseau>(
            0,
            RefPtr<IConnecteurReseau>(
                Creer<TConnecteurReseau>(RefPtr<ICommuniquantReseau>(Client.get()),
                                         RefPtr<IFabriqueInvocateursInterlocuteurs>(
                                             Creer<TFabriqueInvocateursInterlocuteurs>(
                                                 kTypesClientAuthentifieEssai, AAttente, Garde)))),
            nullptr, false, nullptr, nullptr);
        Client->SetAdresseDistant(u"127.0.0.1");
        Client->SetPortDistant(*pret->PortOrdres);
        Activer();
    }

    // The connection lost: the server's peer gone from the client's table.
    void Couper() {
        Distant = nullptr;
        Client->SetActif(false);
        ASSERT_TRUE(PomperJusqua(
            [&] { return !TrouverInterlocuteurConnecte(Peer.get(), kFonctionsOrdresEssai); },
            10000));
    }
    // Closes the connection; the server, asked to stop, must stop cleanly.
    void Deconnecter() {
        Distant = nullptr;
        Client->SetActif(false);
        if (Peer) Peer->SetConnecte(false);
        if (Serveur && Serveur->EnCours()) {
            const int statut = Serveur->Arreter(SIGTERM);
            EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "status " << statut;
        }
    }

    std::unique_ptr<TProcessusServeurEssai> Serveur;
    RefPtr<TVxClient> Client = Creer<TVxClient>(InformationConsoleEssai(), nullptr);
    RefPtr<TTimeoutInterlocuteur> Garde = Creer<TTimeoutInterlocuteur>(5000);
    RefPtr<TInterlocuteurReseau> Peer;
    RefPtr<IInterlocuteur> Distant;

private:
    void Activer() {
        Client->Activer(TypeContexteActivation{}, false);
        ASSERT_TRUE(PomperJusqua(
            [&] {
                Distant = TrouverInterlocuteurConnecte(Peer.get(), kFonctionsOrdresEssai);
                return Distant != nullptr;
            },
            10000));
        Distant->ActiverProxies(nullptr);
    }
};

}  // namespace vx::essai
