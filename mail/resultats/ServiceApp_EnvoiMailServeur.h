#pragma once
// The e-mail service of an administered server (declared in the .vxd
// beside this file) and the comparison of its sending information.
#include "mail/resultats/ServiceApp_EnvoiMailServeur.vxd.h"

namespace vx {

// Every field equal.
inline bool Equals(const TypeInfosEnvoiMailServeur& AGauche,
                   const TypeInfosEnvoiMailServeur& AInfos) {
    return AGauche.EnvoiMailParApiPossible == AInfos.EnvoiMailParApiPossible &&
           AGauche.EnvoiMailParApi == AInfos.EnvoiMailParApi &&
           AGauche.NomExpediteurServeur == AInfos.NomExpediteurServeur &&
           AGauche.AdresseExpediteurServeurApi == AInfos.AdresseExpediteurServeurApi &&
           AGauche.AdresseExpediteurServeurSmtp == AInfos.AdresseExpediteurServeurSmtp &&
           AGauche.DomaineServeurSmtp == AInfos.DomaineServeurSmtp &&
           AGauche.ListeDomainesAutorises == AInfos.ListeDomainesAutorises &&
           AGauche.DesactivationProtectionDomaineNonAutorise ==
               AInfos.DesactivationProtectionDomaineNonAutorise;
}

}  // namespace vx
