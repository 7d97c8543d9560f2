#include "console/serveurhttp/entite/InstanciateurGestionServeurAdministreServeurHttpOV.h"

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

RefPtr<TGestionServeurAdministreSignale>
TInstanciateurGestionServeurAdministreServeurHttpOV::CreerGestionServeurAdministre(
    const RefPtr<IInstanciateurPointDAttache>& APointDAttache, const String& AGuidServeur) {
    RefPtr<IVerrouillageAdministrationAuthentification> verrouillage;
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(verrouillage);
    return RefPtr<TGestionServeurAdministreSignale>(Creer<TGestionServeurAdministreServeurHttpOV>(
        APointDAttache, FServices.AvecContexte, AGuidServeur, std::move(verrouillage),
        FServices.TraitementDiffere, FServices.InformationConsole, FServices.ClientSvcMaj,
        FServices.CreationSuperAdministrateur, FServices.Attente, FServices.Services,
        FServices.Horloge));
}

}  // namespace vx
