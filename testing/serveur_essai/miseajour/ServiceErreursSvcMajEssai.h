#pragma once
// The test server's double of the update service's failures: the call
// LeverErreurSvcMaj(n) raises, inside an EResultat, the n-th error of the
// table (0 to 7), its own fields filled with the fixed values of
// RemplirErreurSvcMajEssai; another number raises a plain Exception. The
// tests fill an error the same way and compare what arrives.

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/miseajour/ServiceErreursSvcMajEssai.vxd.h"
#include "updates/erreurs/ErreursSvcMaj.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceErreursSvcMajEssai_RS_NumeroInconnu_D,
                  u"Pas d'erreur du service de mise à jour numéro %d");

// A new error of that number (0 to 7), nil for another; its own fields
// filled: texts "<field>-é", integers 12029 then 12.
RefPtr<TSvcMajErreur> ErreurSvcMajEssai(std::int32_t ANumero);

class TServiceErreursSvcMajEssai
    : public Implements<TObjetInterfacable, IServiceErreursSvcMajEssai> {
public:
    void LeverErreurSvcMaj(std::int32_t ANumero) override;

    // Declares the errors' classes and adds the service's proxy.
    void Servir(TListeProxiesServicesInvocables& AProxies);
};

}  // namespace vx::essai
