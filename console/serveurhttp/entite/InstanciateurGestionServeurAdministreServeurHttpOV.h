#pragma once
// The factory of the console's web-server entities, which the registry of
// administered servers calls for each server it adds. It keeps the
// application's services the entities need; the console lock is taken from
// the application's dictionary of extensions at each creation (none when
// it is not registered).

#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"

namespace vx {

// What the factory hands to every entity.
struct TypeServicesInstanciateurServeurHttp {
    RefPtr<IGestionTraitementDiffere> TraitementDiffere;
    RefPtr<IInformationApplication> InformationConsole;
    RefPtr<IClientSvcMajSecondaire> ClientSvcMaj;
    RefPtr<IAttente> Attente;
    TypeServicesServeurHttp Services;
    // The entity's execution context, and whether it may create the first
    // super-administrator.
    bool AvecContexte = false;
    bool CreationSuperAdministrateur = true;
    THorlogeTicks Horloge = HorlogeTicksSysteme();
};

class TInstanciateurGestionServeurAdministreServeurHttpOV
    : public Implements<TObjetInterfacable, IInstanciateurGestionServeurAdministre> {
public:
    explicit TInstanciateurGestionServeurAdministreServeurHttpOV(
        TypeServicesInstanciateurServeurHttp AServices)
        : FServices(std::move(AServices)) {}

    // The entity, its GUID text kept; the registry names it afterwards.
    RefPtr<TGestionServeurAdministreSignale> CreerGestionServeurAdministre(
        const RefPtr<IInstanciateurPointDAttache>& APointDAttache,
        const String& AGuidServeur) override;

private:
    TypeServicesInstanciateurServeurHttp FServices;
};

}  // namespace vx
