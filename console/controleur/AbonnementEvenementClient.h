#pragma once
// Subscribing a method to one event of the controller client's event
// manager, or taking it off again: the machine and the module each follow
// three of them for their whole life.

#include "invocation/multiples/GestionnaireInvocateursMultiples.h"

namespace vx {

template <class Signature>
void AbonnerEvenementClient(TGestionnaireInvocateursMultiples& AEvenements,
                            const TypePtrMethode<Signature>& AMethode, bool AAbonner) {
    auto invocateur = AEvenements.GetInvocateurMultipleMethode<Signature>();
    if (AAbonner)
        invocateur->Abonner(AMethode);
    else
        invocateur->Desabonner(AMethode);
}

}  // namespace vx
