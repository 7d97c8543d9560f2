#include "users/sessions/DescriptionsServicesLoginControleur.h"

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/callbacks/SerialisateurParametreCallback.h"
#include "users/sessions/ServicesLoginControleur.vxd.h"

namespace vx {

namespace {

// The description AService whose parameter AParametre of AMethode is a
// callback of the interface ACallback.
RefPtr<IInfoServiceInvocable> AvecParametreCallback(PTypeInfo AService, const char16_t* AMethode,
                                                    std::int32_t AParametre, const TGUID& AGuid,
                                                    PTypeInfo ACallback) {
    RefPtr<TInfoServiceInvocableAuto> info = Creer<TInfoServiceInvocableAuto>(AService);
    info->GetMethodeParNom(AMethode)
        ->GetParametre(AParametre)
        ->SetSerialisateur(RefPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreCallback>(
            AGuid, RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(ACallback)))));
    return RefPtr<IInfoServiceInvocable>(info.get());
}

}  // namespace

RefPtr<IInfoServiceInvocable> DescriptionServiceRecupBaseUtilisateurs() {
    return AvecParametreCallback(TypeInfo_IServiceRecupBaseUtilisateurs(),
                                 u"RecupererBaseUtilisateurs", 1, ICallbackFinFabricationFlux::IID,
                                 TypeInfo_ICallbackFinFabricationFlux());
}

RefPtr<IInfoServiceInvocable> DescriptionServiceSignalementCallbackRaisonDeconnexion() {
    return AvecParametreCallback(TypeInfo_IServiceSignalementCallbackRaisonDeconnexion(),
                                 u"FournirCallback", 0, ICallbackRaisonDeconnexion::IID,
                                 TypeInfo_ICallbackRaisonDeconnexion());
}

}  // namespace vx
