#pragma once
// TCallbackFinFabricationFluxNetBase: given to a server asked to build a
// base stream, by a caller that locked its own base's journal updates
// first (TNetBase::VerrouillerMAJ). When the server is done, the peer it
// was asked through delivers the notifications it held back meanwhile.

#include "database/session/CallbackFinFabricationFlux.vxd.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

class TCallbackFinFabricationFluxNetBase
    : public Implements<TObjetInterfacable, ICallbackFinFabricationFlux> {
public:
    explicit TCallbackFinFabricationFluxNetBase(RefPtr<IInterlocuteur> AInterlocuteur)
        : FInterlocuteur(std::move(AInterlocuteur)) {}

    void SurFinTraitementServeur() override {
        if (FInterlocuteur) FInterlocuteur->ViderNotificationsEnAttente();
    }

private:
    RefPtr<IInterlocuteur> FInterlocuteur;
};

}  // namespace vx
