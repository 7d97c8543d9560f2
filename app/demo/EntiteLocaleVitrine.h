/*
 * Replaces the answers that would depend on a connection with constants, so a screen can show the
 * entity with no server behind it. Only the icons, the name and the deferred processing come from
 * the caller.
 */
#pragma once
// A local server's entity for the console's showcases: named, always
// reachable, asking no authentication, its tabs' collection empty.

#include <memory>

#include "console/entites/EntiteAdministrable.h"

namespace vx {

class TEntiteLocaleVitrine : public TEntiteAdministrable {
public:
    TEntiteLocaleVitrine(RefPtr<IGestionTraitementDiffere> ATraitementDiffere, String AIcone,
                         String AIconeGrande, String ANom)
        : TEntiteAdministrable(nullptr, std::move(ATraitementDiffere), std::move(AIcone),
                               std::move(AIconeGrande)) {
        SetEstLocal(true);
        SetNom(std::move(ANom));
    }
    // Each call makes a new empty collection, which the caller owns.
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    // The value is kept, yet VerifierAuthentification answers true whatever it is.
    void SetAuthentificationNecessaire(bool AValeur) override {
        FAuthentificationNecessaire = AValeur;
    }
    std::uint8_t GetGenreEntite() override { return kGenreServeurLocal; }
    bool EstAccessible() override { return true; }
    // Empty to agree with EstAccessible, which never reports a failure to explain.
    String GetMessageErreurConnexion() override { return {}; }
    bool VerifierAuthentification() override { return true; }
};

}  // namespace vx
