#include "database/session/GestionNotificationsCommandesModifications.h"

#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/transactions/AbonnesExecutionCommandes.h"

namespace vx {

TGestionNotificationsCommandesModifications::TGestionNotificationsCommandesModifications(
    TNetBase* ABase)
    : FBase(ABase), FBaseXi(ABase ? ABase->GetBaseXi() : nullptr) {}

void TGestionNotificationsCommandesModifications::AfterConstruction() {
    Implements::AfterConstruction();
    if (!FBaseXi) return;
    FBaseXi->EnregistrerObjet(&ClasseStatique(), this, false);
    FGestionnaire = FBaseXi->GetGestionnaireInvocateurs();
    if (FGestionnaire)
        FGestionnaire->GetInvocateurMultiple<INotifieurCSCommandesModifications>().Abonner(this);
}

void TGestionNotificationsCommandesModifications::BeforeDestruction() {
    if (FGestionnaire)
        FGestionnaire->GetInvocateurMultiple<INotifieurCSCommandesModifications>().Desabonner(this);
    if (FBaseXi && FBaseXi->ObjetsParClasse().Get_(&ClasseStatique(), false) == this)
        FBaseXi->DeEnregistrerObjet(&ClasseStatique(), false);
    Implements::BeforeDestruction();
}

void TGestionNotificationsCommandesModifications::SurNotificationCommandes(
    const Octets& AFluxCommandes, const TGUID& AIdProxiesSource) {
    TLectureEcritureCommandesModifications* journal =
        FBase ? FBase->GetJournalCommandes() : nullptr;
    if (!journal || AFluxCommandes.empty()) return;
    const RefPtr<IInterlocuteur>& secondaire = FBase->GetInterlocuteurSecondaire();
    const bool estEmetteur = secondaire && secondaire->GetIdentifiant() == AIdProxiesSource;
    TRelaisAbonnesExecutionCommandes abonnes(*FBase);
    journal->LireCommandes(AFluxCommandes, &abonnes, estEmetteur);
}

}  // namespace vx
