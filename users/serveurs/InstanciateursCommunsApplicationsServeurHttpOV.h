#pragma once
// The factories of the service parameters of the web server's secondary
// servers, with the product's fixed texts: service names ".NETOV<major>
// <minor>Service<CRC>", display names "Serveur Http OV <major><minor>
// <label> (<CRC>)", the product's description, one dependency (the "HTTP"
// service), no label of their own (the users database's published name, or
// the server name).
//
// A secondary server's service runs under the product's own service
// account, never under the service manager's account (root): the account
// is a setting of the factory of factories, "velmont" by default; no
// password is given, the account is named, never logged into.

#include "foundation/core/ChaineRessource.h"
#include "users/serveurs/I_InstanciateurParametresServiceNT.h"

namespace vx {

VX_RESOURCESTRING(InstanciateursCommunsApplicationsServeurHttpOV_RS_DescriptionServeurHttpOV,
                  u"ORVANNE.net. Gestion de plannings annuels pour l'enseignement supérieur et "
                  u"la formation.");

inline constexpr StringView kPrefixeIdentifiantServeurHttpOV = u".NETOV";
inline constexpr StringView kPrefixeTitreServeurHttpOV = u"Serveur Http OV";
inline constexpr StringView kDependanceServeurHttpOV = u"HTTP";
inline constexpr StringView kCompteServiceServeurHttpOVParDefaut = u"velmont";

class TGestionInstanciateurParametresServiceNTServeurHttpOV
    : public Implements<TObjetInterfacable, IGestionInstanciateurParametresServiceNT> {
public:
    // ACompteService: the account the secondary servers' services run
    // under; an empty one is refused (EArgumentException), since it would
    // leave them under the service manager's own account.
    explicit TGestionInstanciateurParametresServiceNTServeurHttpOV(
        String ACompteService = String(kCompteServiceServeurHttpOVParDefaut));

    RefPtr<IInstanciateurParametresServiceNT> CreerInstanciateur(
        IInformationApplication* AInformation, IOffuscateur* AOffuscateur,
        IGestionBaseUtilisateurs* AGestionBase, const String& AExecutable) override;

private:
    String FCompteService;
};

class TInstanciateurParametresServiceNTServeurHttpOVModeLanceur
    : public Implements<TObjetInterfacable, IInstanciateurParametresServiceNT> {
public:
    TInstanciateurParametresServiceNTServeurHttpOVModeLanceur(
        IInformationApplication* AInformation, IOffuscateur* AOffuscateur,
        IGestionBaseUtilisateurs* AGestionBase, String AExecutable, String ACompteService);

    RefPtr<IParametresServicesNT> CreerParametres(const String& ANomServeur) override;

private:
    RefPtr<IInformationApplication> FInformation;
    RefPtr<IOffuscateur> FOffuscateur;
    RefPtr<IGestionBaseUtilisateurs> FGestionBase;
    String FExecutable;
    String FCompteService;
};

}  // namespace vx
