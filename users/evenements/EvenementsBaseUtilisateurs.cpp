#include "users/evenements/EvenementsBaseUtilisateurs.h"

#include "invocation/multiples/GestionnaireInvocateursMultiples.h"

namespace vx {

void AnnoncerCreationBaseUtilisateurs(TGestionnaireInvocateursMultiples& AGestionnaire,
                                      TBaseXiUTI* ABase, TNetBaseUTI* ANetBase) {
    AGestionnaire.GetInvocateurMultipleMethode<TEvenementCreationBaseUtilisateurs>()->Diffuser(
        ABase, ANetBase, TMarqueCreationBaseUtilisateurs{});
}

void AnnoncerLiberationBaseUtilisateurs(TGestionnaireInvocateursMultiples& AGestionnaire,
                                        TBaseXiUTI* ABase, TNetBaseUTI* ANetBase) {
    AGestionnaire.GetInvocateurMultipleMethode<TEvenementLiberationBaseUtilisateurs>()->Diffuser(
        ABase, ANetBase, TMarqueLiberationBaseUtilisateurs{});
}

}  // namespace vx
