#include "console/menus/GestionMenuConfigurationAdminServeur.h"

#include "application/langues/ChangementDeLangue.h"
#include "foundation/core/Exception.h"

namespace vx {

namespace {

// A program without a language configuration (no module) has nothing to
// choose from: the menu must still be made.
bool PlusieursLangues() {
    try {
        return DefinitionsLangues().size() > 1;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

TGestionMenuConfigurationAdminServeur::TGestionMenuConfigurationAdminServeur(
    TComponent* AOwner, RefPtr<TEntiteAdministrable> AEntite, RefPtr<IInterface> ASessionsHttp,
    RefPtr<IAttente> AAttente, bool AAdministrateur)
    : TGestionMenuConfiguration(AOwner, AEntite ? AEntite->DossierSpecial() : nullptr,
                                AEntite ? AEntite->InformationApplication() : nullptr,
                                std::move(ASessionsHttp), std::move(AAttente), AAdministrateur),
      FEntite(std::move(AEntite)) {
    Structure().AjouterSecteurs(kSecteurConfigurationVelmont1, {kSecteurConfigurationComplement});
    Structure().SetSeparateur(kSecteurConfigurationComplement, true);
    AppliquerVisibilites();
}

void TGestionMenuConfigurationAdminServeur::AppliquerVisibilites() {
    const bool local = FEntite && FEntite->EstLocal();
    const bool genreImpair = FEntite && (FEntite->GetGenreEntite() & 1) != 0;
    Action_GestionProfilMessagerie->SetVisible(false);
    Action_ConfigClientsHttp->SetVisible(local);
    Action_TesterPerformancesConnexion->SetVisible(false);
    Action_MettreAJourFichierVacances->SetVisible(false);
    Action_AdministrerParametresWindows->SetVisible(genreImpair);
    Action_AccederFichiersConfiguration->SetVisible(local);
    Action_ChoixLangues->SetVisible(PlusieursLangues());
    Action_APropos->SetVisible(true);
    Action_AProposDeLaBase->SetVisible(false);
    Structure().ViderContenu(kSecteurConfigurationComplement);
}

bool TGestionMenuConfigurationAdminServeur::AutoriserAdministrationWindows() {
    return FEntite && FEntite->VerifierAuthentification();
}

}  // namespace vx
