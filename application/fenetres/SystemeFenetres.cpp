/*
 * Keeps the window system in one static slot and supplies a fallback that answers with zero
 * handles, empty lists and false, so callers need no null test. The getter creates the fallback
 * when the slot is empty; the setter returns the former system, which can be passed in again to
 * restore it.
 */
#include "application/fenetres/SystemeFenetres.h"

#include <utility>

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

namespace {

// A program without windows: nothing is open, nothing to close.
class TSystemeSansFenetres : public Implements<TObjetInterfacable, ISystemeFenetres> {
public:
    THandleFenetre GetFichePrincipale() override { return 0; }
    THandleFenetre GetFenetreApplication() override { return 0; }
    std::vector<RefPtr<IFenetre>> GetFiches() override { return {}; }
    std::vector<RefPtr<IFenetre>> GetFenetresThreadPrincipal() override { return {}; }
    std::vector<RefPtr<IFenetre>> GetFenetresBureau() override { return {}; }
    void FermerMenus() override {}
    void AnnulerBulle() override {}
    void AnnulerModeFiche(THandleFenetre) override {}
    bool FenetreModaleOuverte() override { return false; }
    bool ListeDeroulanteOuverte() override { return false; }
    bool SortirSiEnSaisie() override { return false; }
};

RefPtr<ISystemeFenetres>& Systeme() {
    static RefPtr<ISystemeFenetres> systeme;
    return systeme;
}

}  // namespace

RefPtr<ISystemeFenetres> SystemeFenetres() {
    // This test and assignment take no lock; they rely on the calls staying on the main thread.
    if (!Systeme()) Systeme() = RefPtr<ISystemeFenetres>(Creer<TSystemeSansFenetres>());
    return Systeme();
}

RefPtr<ISystemeFenetres> DefinirSystemeFenetres(RefPtr<ISystemeFenetres> ASysteme) {
    auto ancien = SystemeFenetres();
    // A nullptr stored here lasts only until the next SystemeFenetres() call, which creates a new
    // fallback.
    Systeme() = std::move(ASysteme);
    return ancien;
}

}  // namespace vx
