#pragma once
// The process-wide events manager: one multicast-invoker manager, policy
// abandon, made and freed with it. The application makes one at start-up
// and registers it as its IGestionGlobaleEvenements extension.

#include "invocation/multiples/GestionnaireInvocateursMultiples.h"

namespace vx {

class IGestionGlobaleEvenements : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B687BBC8-AF2D-44AE-BD9F-EB8D62C33AF0}");
    virtual TGestionnaireInvocateursMultiples& GetGestionnaire() = 0;
};

class TGestionGlobaleEvenements : public Implements<TObjetInterfacable, IGestionGlobaleEvenements> {
    VX_CLASSE(TGestionGlobaleEvenements, TObjetInterfacable)

public:
    TGestionnaireInvocateursMultiples& GetGestionnaire() override { return FGestionnaire; }

private:
    TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
};

}  // namespace vx
