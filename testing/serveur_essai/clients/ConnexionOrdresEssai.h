#pragma once
// The order-layer connection of TOuvertureOrdresEssai for the tests: each
// step that goes wrong fails the test.
//
//   TConnexionOrdresEssai o;
//   o.Connecter(Attente, {"--controle", chemin});
//   ASSERT_FALSE(HasFatalFailure());
//   o.Distant->GetListeProxies() ...

#include <gtest/gtest.h>

#include "testing/serveur_essai/clients/OuvertureOrdresEssai.h"

namespace vx::essai {

class TConnexionOrdresEssai : public TOuvertureOrdresEssai {
public:
    // Starts the server with its order port (AOptions after it) and
    // connects; fails the test when the server never gets ready or its
    // peer never shows.
    void Connecter(const RefPtr<IAttente>& AAttente,
                   const std::vector<std::string>& AOptions = {}) {
        const std::string echec = Ouvrir(AAttente, AOptions);
        ASSERT_TRUE(echec.empty()) << echec;
    }
    // The connection lost: the server's peer gone from the client's table.
    void Couper() { ASSERT_TRUE(TOuvertureOrdresEssai::Couper()); }
    // Closes the connection; the server, asked to stop, must stop cleanly.
    void Deconnecter() {
        const std::optional<int> statut = Fermer();
        if (statut) {
            EXPECT_TRUE(WIFEXITED(*statut) && WEXITSTATUS(*statut) == 0) << "status " << *statut;
        }
    }
};

}  // namespace vx::essai
