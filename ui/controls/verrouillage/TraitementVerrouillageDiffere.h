#pragma once
// The automatic lock, queued by the inactivity controller: it waits for the
// other windows to close, for edit mode to end and for the application's
// wait service to run no wait, then locks everything.
//
// Kept apart from the lock object: the deferred treatments' event types
// and the window layer's share names.

#include "application/traitements/TraitementDiffere.h"
#include "ui/controls/verrouillage/VerrouillageAdmin.h"

namespace vx {

// Locks everything once the other windows are closed, edit mode is left
// and the application's wait service runs no wait.
class TTraitementVerrouillageDiffere : public TTraitementDiffereApresSortieSaisieEtFermetureFiches {
public:
    TTraitementVerrouillageDiffere(IVerrouillageAdministrationAuthentification* AVerrouillage,
                                   THandleFenetre AFicheAConserver);
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override;
    void Executer() override;

private:
    RefPtr<IVerrouillageAdministrationAuthentification> FVerrouillage;
};

}  // namespace vx
