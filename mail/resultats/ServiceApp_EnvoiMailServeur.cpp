#include "mail/resultats/ServiceApp_EnvoiMailServeur.h"

namespace vx {

bool Equals(const TypeInfosEnvoiMailServeur& A, const TypeInfosEnvoiMailServeur& AInfos) {
    return A.EnvoiMailParApiPossible == AInfos.EnvoiMailParApiPossible &&
           A.EnvoiMailParApi == AInfos.EnvoiMailParApi &&
           A.NomExpediteurServeur == AInfos.NomExpediteurServeur &&
           A.AdresseExpediteurServeurApi == AInfos.AdresseExpediteurServeurApi &&
           A.AdresseExpediteurServeurSmtp == AInfos.AdresseExpediteurServeurSmtp &&
           A.DomaineServeurSmtp == AInfos.DomaineServeurSmtp &&
           A.ListeDomainesAutorises == AInfos.ListeDomainesAutorises &&
           A.DesactivationProtectionDomaineNonAutorise ==
               AInfos.DesactivationProtectionDomaineNonAutorise;
}

}  // namespace vx
