#include "invocation/multiples/GestionnaireInvocateursMultiples.h"

namespace vx {

TGestionnaireInvocateursMultiples::TGestionnaireInvocateursMultiples(
    TypeGestionExceptionInvocationMultiple AGestionException)
    : FGestionException(AGestionException) {}

RefPtr<IInvocateurMultiple> TGestionnaireInvocateursMultiples::GetInvocateurMultiple(
    PTypeInfo AType) {
    if (auto it = FDictParTypeInfo.find(AType); it != FDictParTypeInfo.end()) return it->second;
    if (!AType || AType->Kind != tkInterface) return nullptr;
    RefPtr<IInvocateurMultiple> invocateur;
    if (auto it = FDictParGuid.find(AType->Guid); it != FDictParGuid.end()) {
        invocateur = it->second;
    } else {
        invocateur = CreerInvocateurMultiple(AType, FGestionException);
        if (AType->Guid != TGUID{}) FDictParGuid[AType->Guid] = invocateur;
    }
    FDictParTypeInfo[AType] = invocateur;
    return invocateur;
}

RefPtr<IInvocateurMultiple> TGestionnaireInvocateursMultiples::GetInvocateurMultipleDeService(
    const RefPtr<IInfoServiceInvocable>& AInfoService) {
    RefPtr<IInvocateurMultiple>& place = FDictParGuid[AInfoService->GetGuidService()];
    if (!place)
        place = RefPtr<IInvocateurMultiple>(
            Creer<TObjInvocateurMultipleInterface>(AInfoService, FGestionException));
    return place;
}

}  // namespace vx
