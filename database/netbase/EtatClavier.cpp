#include "database/netbase/EtatClavier.h"

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

namespace {

class TEtatClavierSansClavier : public Implements<TObjetInterfacable, IEtatClavier> {
public:
    bool ShiftEnfonce() override { return false; }
    bool ControleEnfonce() override { return false; }
};

RefPtr<IEtatClavier>& Installe() {
    static RefPtr<IEtatClavier> etat;
    return etat;
}

}  // namespace

IEtatClavier& EtatClavier::Courant() {
    static const RefPtr<IEtatClavier> sansClavier(Creer<TEtatClavierSansClavier>());
    IEtatClavier* installe = Installe().get();
    return installe ? *installe : *sansClavier;
}

void EtatClavier::Installer(RefPtr<IEtatClavier> AEtat) {
    Installe() = std::move(AEtat);
}

}  // namespace vx
