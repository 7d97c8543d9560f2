#pragma once
// The server's remote service that enciphers and deciphers the blocks of a
// database's secret with the server's asymmetric keys. The console reaches
// it through its connection to the server and forwards to it every
// operation of its asymmetric manager
// (GestionChiffrementAsymSecretChiffrementSymetriqueClient.h). Declared in
// ServiceApp_ChiffrementAsymSecretChiffrementSymetrique.vxd, which gives it
// its call stubs; the method order is the service's.

#include "transport/chiffrement/ServiceApp_ChiffrementAsymSecretChiffrementSymetrique.vxd.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx {

using PServiceChiffrementAsym = RefPtr<IServiceChiffrementAsymSecretChiffrementSymetrique>;

}  // namespace vx
