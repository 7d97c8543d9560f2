#pragma once
// The test server's displays for information panels
// (IServiceASPanneauxLumineux), one list for the process, in an order no
// console sorts by: two displays of one name told apart by their
// identifiers (the name's case differing too), an identifier with a blank
// and an "&", and a display that is not published.
//
// GetInfos can be made to refuse its next call under its qualified name
// "IServiceASPanneauxLumineux.GetInfos" (EchecsServeurHttpEssai.h).

#include <memory>

#include "application/administration/ServiceASPanneauxLumineux.vxd.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "testing/serveur_essai/serveurhttp/EchecsServeurHttpEssai.h"

namespace vx::essai {

// The displays, in the server's order.
TypeTableauInfosPanneauxLumineux PanneauxLumineuxEssai();

class TPanneauxLumineuxEssai : public Implements<TObjetInterfacable, IServiceASPanneauxLumineux> {
public:
    explicit TPanneauxLumineuxEssai(std::shared_ptr<TEchecsServeurHttpEssai> AEchecs)
        : FEchecs(std::move(AEchecs)) {}

    void GetInfos(TypeTableauInfosPanneauxLumineux& AInfosPanneaux) override;

    void Servir(TListeProxiesServicesInvocables& AProxies);

private:
    std::shared_ptr<TEchecsServeurHttpEssai> FEchecs;
};

}  // namespace vx::essai
