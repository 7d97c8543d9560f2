#include "users/sessions/DescriptionsServicesLoginControleur.h"

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/callbacks/SerialisateurParametreCallback.h"
#include "invocation/trames/Autorisations.h"
#include "users/sessions/ServiceApp_Login.vxd.h"
#include "users/sessions/ServicesLoginControleur.vxd.h"

namespace vx {

namespace {

// The description AService whose parameter AParametre of AMethode is a
// callback of the interface ACallback.
RefPtr<IInfoServiceInvocable> AvecParametreCallback(PTypeInfo AService, const char16_t* AMethode,
                                                    StringView AParametre, const TGUID& AGuid,
                                                    PTypeInfo ACallback) {
    RefPtr<TInfoServiceInvocableAuto> info = Creer<TInfoServiceInvocableAuto>(AService);
    TInfoMethodeServiceInvocable* methode = info->GetMethodeParNom(AMethode);
    for (std::int32_t i = 0; i < methode->GetNombreParametres(); ++i)
        if (methode->GetParametre(i)->Nom == AParametre)
            methode->GetParametre(i)->SetSerialisateur(
                RefPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreCallback>(
                    AGuid,
                    RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(ACallback)))));
    return RefPtr<IInfoServiceInvocable>(info.get());
}

}  // namespace

RefPtr<IInfoServiceInvocable> DescriptionServiceLoginVelmont() {
    RefPtr<TInfoServiceInvocableAuto> description =
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceLoginVelmont());
    for (const char16_t* methode :
         {u"InitialiserLogin", u"IdentifierUtilisateur", u"AuthentifierUtilisateur"})
        description->GetMethodeParNom(methode)->AutorisationsSpeciales =
            AUT_SANS_CONTROLE_ACCES | AUT_SANS_DONNEES_ANNEXES;
    return RefPtr<IInfoServiceInvocable>(description.get());
}

RefPtr<IInfoServiceInvocable> DescriptionServiceRecupBaseUtilisateurs() {
    return AvecParametreCallback(TypeInfo_IServiceRecupBaseUtilisateurs(),
                                 u"RecupererBaseUtilisateurs", u"ACallbackFinFabricationFlux",
                                 ICallbackFinFabricationFlux::IID,
                                 TypeInfo_ICallbackFinFabricationFlux());
}

RefPtr<IInfoServiceInvocable> DescriptionServiceSignalementCallbackRaisonDeconnexion() {
    return AvecParametreCallback(TypeInfo_IServiceSignalementCallbackRaisonDeconnexion(),
                                 u"FournirCallback", u"ACallback", ICallbackRaisonDeconnexion::IID,
                                 TypeInfo_ICallbackRaisonDeconnexion());
}

}  // namespace vx
