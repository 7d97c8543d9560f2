#include "console/menus/GestionMenuConfigurationAdminServeur.h"

#include "application/langues/ChangementDeLangue.h"

namespace vx {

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
    Action_ChoixLangues->SetVisible(DefinitionsLangues().size() > 1);
    Action_APropos->SetVisible(true);
    Action_AProposDeLaBase->SetVisible(false);
    Structure().ViderContenu(kSecteurConfigurationComplement);
}

bool TGestionMenuConfigurationAdminServeur::AutoriserAdministrationWindows() {
    return FEntite && FEntite->VerifierAuthentification();
}

}  // namespace vx
