/*
 * Adapts the general configuration menu to one displayed entity, which may be absent. The base
 * constructor builds the actions and sectors, then this class adds its own sector, binds the
 * messaging profile command and decides what is visible. The entity is consulted again when a
 * command runs, because authentication is checked at that moment and not when the menu is made.
 */
#include "console/menus/GestionMenuConfigurationAdminServeur.h"

#include "application/langues/ChangementDeLangue.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/core/Exception.h"
#include "mail/ecrans/FicheGestionProfilsMessagerie.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

namespace {

// A program without a language configuration (no module) has nothing to
// choose from: the menu must still be made.
bool PlusieursLangues() {
    try {
        // One definition gives false and two give true, so a single language hides the command.
        return DefinitionsLangues().size() > 1;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

// The base is initialised before FEntite, so the entity is still intact when its folders and
// identity are read; the move comes last.
TGestionMenuConfigurationAdminServeur::TGestionMenuConfigurationAdminServeur(
    TComponent* AOwner, RefPtr<TEntiteAdministrable> AEntite, RefPtr<IInterface> ASessionsHttp,
    RefPtr<IAttente> AAttente, bool AAdministrateur)
    : TGestionMenuConfiguration(AOwner, AEntite ? AEntite->DossierSpecial() : nullptr,
                                AEntite ? AEntite->InformationApplication() : nullptr,
                                std::move(ASessionsHttp), std::move(AAttente), AAdministrateur),
      FEntite(std::move(AEntite)) {
    // The complement sector must be created before AppliquerVisibilites, which empties it.
    Structure().AjouterSecteurs(kSecteurConfigurationVelmont1, {kSecteurConfigurationComplement});
    Structure().SetSeparateur(kSecteurConfigurationComplement, true);
    Action_GestionProfilMessagerie->OnExecute = [this](TAction*) { GererProfilsMessagerie(); };
    AppliquerVisibilites();
}

// These settings replace the base constructor's choice for the Windows command. Calling this again
// also drops whatever was added to the complement sector in the meantime.
void TGestionMenuConfigurationAdminServeur::AppliquerVisibilites() {
    const bool local = FEntite && FEntite->EstLocal();
    // The lowest bit decides: kind 3 gives 1 and shows the command, kind 2 gives 0 and hides it.
    const bool genreImpair = FEntite && (FEntite->GetGenreEntite() & 1) != 0;
    Action_GestionProfilMessagerie->SetVisible(
        dynamic_cast<TGestionServeurAdministre*>(FEntite.get()) != nullptr);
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

void TGestionMenuConfigurationAdminServeur::GererProfilsMessagerie() {
    auto* serveur = dynamic_cast<TGestionServeurAdministre*>(FEntite.get());
    try {
        // Throwing inside the try sends a missing or different entity to the same message as a
        // failed service call.
        if (!serveur) throw Exception(u"no administered server shown");
        // Raises for a server that does not offer the profiles.
        const RefPtr<IServiceProfilsMessagerie> service =
            serveur->GetService<IServiceProfilsMessagerie>();
        // A locked console, or a login the administrator refuses, shows
        // the profiles without letting them change.
        const bool modifiable = serveur->VerifierAuthentification();
        // The console offers the older TLS versions, as its workstation
        // settings do.
        TFicheGestionProfilsMessagerie::GererProfils(serveur->InformationConsole(),
                                                     Supports<ISessionsClientsHttp>(SessionsHttp()),
                                                     Attente(), modifiable, service, true);
    } catch (const std::exception&) {
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(GestionMenuConfigurationAdminServeur_RS_ActionImpossible));
    }
}

// Without an entity the answer is no, and the base command then stops without a message.
bool TGestionMenuConfigurationAdminServeur::AutoriserAdministrationWindows() {
    return FEntite && FEntite->VerifierAuthentification();
}

}  // namespace vx
