#include "users/serveurs/InstanciateursCommunsApplicationsServeurHttpOV.h"

#include "foundation/core/Exception.h"
#include "users/serveurs/ParametresServicesNTServeurSecondaire.h"

namespace vx {

VX_RESOURCESTRING(InstanciateursCommunsApplicationsServeurHttpOV_RS_CompteServiceVide,
                  u"Le compte de service des serveurs secondaires ne peut pas être vide.");

TGestionInstanciateurParametresServiceNTServeurHttpOV::
    TGestionInstanciateurParametresServiceNTServeurHttpOV(String ACompteService)
    : FCompteService(std::move(ACompteService)) {
    if (FCompteService.empty())
        throw EArgumentException(
            InstanciateursCommunsApplicationsServeurHttpOV_RS_CompteServiceVide);
}

RefPtr<IInstanciateurParametresServiceNT>
TGestionInstanciateurParametresServiceNTServeurHttpOV::CreerInstanciateur(
    IInformationApplication* AInformation, IOffuscateur* AOffuscateur,
    IGestionBaseUtilisateurs* AGestionBase, const String& AExecutable) {
    return RefPtr<IInstanciateurParametresServiceNT>(
        Creer<TInstanciateurParametresServiceNTServeurHttpOVModeLanceur>(
            AInformation, AOffuscateur, AGestionBase, AExecutable, FCompteService));
}

TInstanciateurParametresServiceNTServeurHttpOVModeLanceur::
    TInstanciateurParametresServiceNTServeurHttpOVModeLanceur(
        IInformationApplication* AInformation, IOffuscateur* AOffuscateur,
        IGestionBaseUtilisateurs* AGestionBase, String AExecutable, String ACompteService)
    : FInformation(AInformation),
      FOffuscateur(AOffuscateur),
      FGestionBase(AGestionBase),
      FExecutable(std::move(AExecutable)),
      FCompteService(std::move(ACompteService)) {}

RefPtr<IParametresServicesNT>
TInstanciateurParametresServiceNTServeurHttpOVModeLanceur::CreerParametres(
    const String& ANomServeur) {
    return RefPtr<IParametresServicesNT>(Creer<TParametresServicesNTServeurSecondaire>(
        FInformation.get(), FOffuscateur.get(), FGestionBase.get(), ANomServeur,
        kPrefixeIdentifiantServeurHttpOV, String(kPrefixeTitreServeurHttpOV),
        ChargerChaineRessource(
            InstanciateursCommunsApplicationsServeurHttpOV_RS_DescriptionServeurHttpOV),
        FExecutable, std::vector<String>{String(kDependanceServeurHttpOV)},
        TypeLoginChiffre::Create(FCompteService), TypeMotDePasseChiffre::Create(u""), String()));
}

}  // namespace vx
