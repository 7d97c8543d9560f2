#pragma once
// An administered server of the tests over the real remote-invocation
// layer: the test server started and reached by a pipe, the administered
// server on deferred treatments of its own, a noted lock and a clock the
// test moves, its peer the test server's; the server's control socket, for
// the tests that give it, in the test's folder.
//
//   class MonTest : public TestServeurAdministreDistantDe<TestDialogues> {
//   protected:
//       void SetUp() override {
//           ConnecterServeurAdministre({"--controle", CheminControle()});
//           if (HasFatalFailure()) return;
//           Service = Service<IServiceX>();
//       }
//       void TearDown() override {
//           Service = nullptr;
//           TestServeurAdministreDistantDe::TearDown();
//       }
//   };

#include <cstdint>
#include <string>
#include <vector>

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

// TBase: the window fixture of the test, with its loop Boucle.
template <class TBase>
class TestServeurAdministreDistantDe : public TBase, protected essai::TConnexionServeurEssai {
protected:
    // The test server started with AOptions, then the administered server
    // over the connection.
    void ConnecterServeurAdministre(const std::vector<std::string>& AOptions) {
        Connecter(Attente, essai::TransportEssai::Tube, AOptions);
        if (this->HasFatalFailure()) return;
        Serveur = Creer<TServeurAdministreEssai>(
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), Attente, Horloge);
        Serveur->Distant = Distant;
    }
    // After the test's own frames and services.
    void TearDown() override {
        Serveur = nullptr;
        Deconnecter();
    }

    std::string CheminControle() const { return (Dossier / "controle").string(); }

    TDossierTemporaire Dossier;
    RefPtr<IAttente> Attente =
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(this->Boucle.get()));
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TVerrouillageNote> Verrou = Creer<TVerrouillageNote>();
    std::int64_t Horloge = 80000;
    RefPtr<TServeurAdministreEssai> Serveur;
};

}  // namespace vx::tests
