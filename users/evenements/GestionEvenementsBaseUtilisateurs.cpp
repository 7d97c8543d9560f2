#include "users/evenements/GestionEvenementsBaseUtilisateurs.h"

#include "foundation/objects/GardeSortie.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"

namespace vx {

void TCustomInstanciateurAbonneEvenementsBaseUtilisateurs::CreerAbonnement(
    TBaseXiUTI* ABaseXiUTI, TNetBaseUTI* ANetBaseUTI) {
    // Not registered, the subscriber goes with its holder here.
    ObjetTenu abonne(CreerAbonne(ABaseXiUTI, ANetBaseUTI));
    FClasseAbonne = &abonne->ClassType();
    ABaseXiUTI->EnregistrerObjet(FClasseAbonne, std::move(abonne));
}

void TCustomInstanciateurAbonneEvenementsBaseUtilisateurs::SupprimerAbonnement(
    TBaseXiUTI* ABaseXiUTI, TNetBaseUTI*) {
    if (ABaseXiUTI && FClasseAbonne) ABaseXiUTI->DeEnregistrerObjet(FClasseAbonne);
}

TGestionEvenementsBaseUtilisateurs::TGestionEvenementsBaseUtilisateurs(
    RefPtr<IGestionNetBaseUtilisateurs> AGestionNetBaseUtilisateurs,
    RefPtr<IInstanciateurAbonneEvenementsBaseUtilisateurs> AInstanciateurAbonne)
    : FInstanciateurAbonne(std::move(AInstanciateurAbonne)),
      FGestionNetBaseUtilisateurs(std::move(AGestionNetBaseUtilisateurs)) {
    if (TGestionnaireInvocateursMultiples* evenements =
            FGestionNetBaseUtilisateurs->GetGestionEvenements()) {
        FInvocateurCreation =
            evenements->GetInvocateurMultipleMethode<TEvenementCreationBaseUtilisateurs>();
        FInvocateurCreation->Abonner(MethodeCreation());
    }
    // The object is not made if this fails: the holder must not call it.
    TGardeSortie desabonnement([&] {
        if (FInvocateurCreation) FInvocateurCreation->Desabonner(MethodeCreation());
    });
    if (TBaseXiUTI* base = FGestionNetBaseUtilisateurs->GetBaseUTI())
        FInstanciateurAbonne->CreerAbonnement(base, FGestionNetBaseUtilisateurs->GetNetBaseUTI());
    desabonnement.Desarmer();
}

TGestionEvenementsBaseUtilisateurs::~TGestionEvenementsBaseUtilisateurs() {
    if (TBaseXiUTI* base = FGestionNetBaseUtilisateurs->GetBaseUTI())
        FInstanciateurAbonne->SupprimerAbonnement(base,
                                                  FGestionNetBaseUtilisateurs->GetNetBaseUTI());
    if (FInvocateurCreation) FInvocateurCreation->Desabonner(MethodeCreation());
}

void TGestionEvenementsBaseUtilisateurs::SurCreationBase(TBaseXiUTI* ABase, TNetBaseUTI* ANetBase,
                                                         TMarqueCreationBaseUtilisateurs) {
    FInstanciateurAbonne->CreerAbonnement(ABase, ANetBase);
}

}  // namespace vx
