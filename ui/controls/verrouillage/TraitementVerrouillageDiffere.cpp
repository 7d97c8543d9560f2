/*
 * Holds back the automatic lock until the base class agrees to execute and the wait service, when
 * one is registered, reports no wait in progress. Execution then locks everything through the
 * counted reference kept here.
 */
#include "ui/controls/verrouillage/TraitementVerrouillageDiffere.h"

#include "foundation/services/I_Attente.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

TTraitementVerrouillageDiffere::TTraitementVerrouillageDiffere(
    IVerrouillageAdministrationAuthentification* AVerrouillage, THandleFenetre AFicheAConserver)
    : TTraitementDiffereApresSortieSaisieEtFermetureFiches(AFicheAConserver),
      FVerrouillage(AVerrouillage) {}

TypeEtatTraitementDiffere TTraitementVerrouillageDiffere::GetEtat(bool AApplicationTerminee) {
    const auto etat =
        TTraitementDiffereApresSortieSaisieEtFermetureFiches::GetEtat(AApplicationTerminee);
    // The base's answer stands unless it is etdExecuter, so the wait service can only postpone an
    // execution.
    if (etat != etdExecuter) return etat;
    RefPtr<IAttente> attente;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(attente) &&
        attente->AttenteEnCours())
        return etdAttendre;
    return etdExecuter;
}

void TTraitementVerrouillageDiffere::Executer() {
    FVerrouillage->VerrouillerTout();
}

}  // namespace vx
