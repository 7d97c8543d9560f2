#pragma once
// The e-mail service of an administered server (declared in
// ServiceApp_EnvoiMailServeur.vxd, which gives it its call stubs; the
// method order is the service's) and the comparison of its record.

#include "mail/resultats/ServiceApp_EnvoiMailServeur.vxd.h"

namespace vx {

// Every field equal.
bool Equals(const TypeInfosEnvoiMailServeur& A, const TypeInfosEnvoiMailServeur& AInfos);

}  // namespace vx
