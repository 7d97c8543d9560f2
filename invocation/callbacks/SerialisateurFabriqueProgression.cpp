#include "invocation/callbacks/SerialisateurFabriqueProgression.h"

#include "foundation/progression/FabriqueProgression.h"

namespace vx {

TGUID TConvertisseurFabriqueProgression::GetGuidInterfaceLocale() {
    return IFabriqueProgression::IID;
}

RefPtr<IInterface> TConvertisseurFabriqueProgression::VersAsynchrone(
    const RefPtr<IInterface>& ALocale) {
    RefPtr<IFabriqueProgression> fabrique = Supports<IFabriqueProgression>(ALocale);
    return fabrique ? RefPtr<IInterface>(fabrique->FabriqueAsync()) : nullptr;
}

RefPtr<IInterface> TConvertisseurFabriqueProgression::DepuisAsynchrone(
    const RefPtr<IInterface>& AProxy) {
    RefPtr<IFabriqueProgressionAsync> async = Supports<IFabriqueProgressionAsync>(AProxy);
    return async ? RefPtr<IInterface>(CreerFabriqueProgression(async)) : nullptr;
}

TSerialisateurFabriqueProgression::TSerialisateurFabriqueProgression(bool ALibererSurDernierRelease)
    : TSerialisateurParametreCallback(ALibererSurDernierRelease) {}

TSerialisateurFabriqueProgression::TSerialisateurFabriqueProgression(
    RefPtr<IInfoServiceInvocable> AInfoFabriqueAsync)
    : TSerialisateurParametreCallback(IFabriqueProgression::IID, std::move(AInfoFabriqueAsync)) {}

RefPtr<IConvertisseurInterfaceAsync> TSerialisateurFabriqueProgression::CreerConvertisseur() {
    return Creer<TConvertisseurFabriqueProgression>();
}

}  // namespace vx
