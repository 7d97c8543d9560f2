#pragma once
// The base's own context for its managers of initial articles: the remote
// services the base reaches through its peer. The base cuts the link when
// it goes, so a manager that outlives it finds no service rather than a
// freed base.

#include "foundation/objects/GestionnaireArticlesInitiaux.h"

namespace vx {

class TBaseXi;

class TContexteArticlesInitiauxBaseXi
    : public Implements<TObjetInterfacable, IContexteArticlesInitiaux> {
public:
    explicit TContexteArticlesInitiauxBaseXi(TBaseXi* ABaseXi)
        : Implements(true), FBaseXi(ABaseXi) {}

    bool TryGetService(const TGUID& AGuid, RefPtr<IInterface>& AService) override;
    void Detacher() { FBaseXi = nullptr; }
    TBaseXi* GetBaseXi() const { return FBaseXi; }

private:
    TBaseXi* FBaseXi;
};

}  // namespace vx
