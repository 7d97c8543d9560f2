#include "invocation/routage/InfoItineraire.h"

#include "invocation/routage/IInterlocuteur.h"

namespace vx {

TypeInfoEtapeItineraire TypeInfoEtapeItineraire::CreerPourInterlocuteur(
    IInterlocuteur* AInterlocuteur) {
    return {AInterlocuteur->GetNom(), true, AInterlocuteur->GetIdentifiant(), AInterlocuteur};
}

TypeInfoEtapeItineraire TypeInfoEtapeItineraire::CreerPourIntermediaire(
    IIntermediaire* AIntermediaire) {
    return {AIntermediaire->GetNom(), false, TGUID{}, nullptr};
}

}  // namespace vx
