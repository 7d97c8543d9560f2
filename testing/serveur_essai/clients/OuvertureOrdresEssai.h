#pragma once
// The console's side of the order layer to a test server it starts: a
// controller client (TVxClient) dialling the server's order port on
// loopback, its network peer whose calls wait in the caller's loop, the
// server's peer reached and its proxies fetched, as the console's machine
// does once the server is accepted. Reports what went wrong rather than
// asserting, for the programs that are not tests (the benchmarks); the
// tests use TConnexionOrdresEssai over it.
//
//   TOuvertureOrdresEssai o;
//   if (const std::string e = o.Ouvrir(Attente, {}); !e.empty()) ... // e says why
//   o.Distant->GetListeProxies() ...

#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "testing/serveur_essai/clients/ClientControleurEssai.h"
#include "testing/serveur_essai/ordres/EcouteOrdresEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"

namespace vx::essai {

class TOuvertureOrdresEssai {
public:
    // Starts the server with its order port (AOptions after it) and
    // connects; empty when connected, else why not (the server never got
    // ready, or its peer never showed).
    std::string Ouvrir(const RefPtr<IAttente>& AAttente,
                       const std::vector<std::string>& AOptions = {}) {
        using namespace std::chrono_literals;
        std::vector<std::string> options = {"--port-ordres", "0"};
        options.insert(options.end(), AOptions.begin(), AOptions.end());
        Serveur = std::make_unique<TProcessusServeurEssai>(options, false);
        const auto pret = Serveur->AttendrePret(DelaiPret, false);
        if (!pret || !pret->PortOrdres) return "no ready line with an order port";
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
        Client->Activer(TypeContexteActivation{}, false);
        const bool trouve = PomperJusqua(
            [&] {
                Distant = TrouverInterlocuteurConnecte(Peer.get(), kFonctionsOrdresEssai);
                return Distant != nullptr;
            },
            10000);
        if (!trouve) return "the server's peer never showed";
        Distant->ActiverProxies(nullptr);
        return {};
    }

    // The connection lost: false when the server's peer stayed in the
    // client's table.
    bool Couper() {
        Distant = nullptr;
        Client->SetActif(false);
        return PomperJusqua(
            [&] { return !TrouverInterlocuteurConnecte(Peer.get(), kFonctionsOrdresEssai); },
            10000);
    }
    // Closes the connection and stops the server; its wait status (none
    // when it was not running).
    std::optional<int> Fermer() {
        Distant = nullptr;
        Client->SetActif(false);
        if (Peer) Peer->SetConnecte(false);
        if (!Serveur || !Serveur->EnCours()) return std::nullopt;
        return Serveur->Arreter(SIGTERM);
    }

    // How long the server may take to get ready (a large users base to
    // read first takes longer).
    std::chrono::milliseconds DelaiPret{10000};
    std::unique_ptr<TProcessusServeurEssai> Serveur;
    RefPtr<TVxClient> Client = Creer<TVxClient>(InformationConsoleEssai(), nullptr);
    RefPtr<TTimeoutInterlocuteur> Garde = Creer<TTimeoutInterlocuteur>(5000);
    RefPtr<TInterlocuteurReseau> Peer;
    RefPtr<IInterlocuteur> Distant;
};

}  // namespace vx::essai
