/*
 * Checks the machine and the installation, then registers the application's shared services as
 * extensions, and takes them out again at shutdown.
 */
#include "application/commune/ApplicationCommuneVelmont.h"

#include "application/commune/I_AdminJournalEvenement.h"
#include "application/commune/VerificationsDemarrage.h"
#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "foundation/journal/JournalEvenements.h"
#include "invocation/gestionnaire/GestionnaireInterlocuteurs.h"

namespace vx {

void TApplicationCommuneVelmont::Initialiser() {
    TApplicationVelmontVcl::Initialiser();
    auto dossiers = Get<IDossierSpecial>();
    auto information = Get<IInformationApplication>();
    // The checks run before the first AjouterExtension below, so a check that throws leaves none
    // of these three extensions behind.
    VerifierVersionWindows(information->GetGenre());
    VerifierMsxml();
    VerifierInstallation(*information);

    AjouterExtension<IGestionnaireInterlocuteurs>(Creer<TGestionnaireInterlocuteurs>());
    // The temporary reference lives until the end of this statement, so the raw pointer stays
    // valid during the call; without a maker it is nullptr.
    AjouterExtension<IAdminJournalEvenement>(CreerAdminJournalEvenement(dossiers.get()).get());
    // The event log's source is named after the product's year ("Millesime").
    AjouterExtension<IJournalEvenements>(
        Creer<TJournalEvenementsWindows>(information->GetTexteAnnee()));
}

void TApplicationCommuneVelmont::Terminer() {
    // Removal comes before the base class's own ending, mirroring the start.
    SupprimerExtension(IJournalEvenements::IID);
    SupprimerExtension(IAdminJournalEvenement::IID);
    SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    TApplicationVelmontVcl::Terminer();
}

}  // namespace vx
