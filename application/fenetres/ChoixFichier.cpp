/*
 * Keeps the file chooser in one static slot, filled on first use with one that answers false and
 * leaves the path untouched.
 */
#include "application/fenetres/ChoixFichier.h"

#include <utility>

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

namespace {

class TChoixSansFenetres : public Implements<TObjetInterfacable, IChoixFichier> {
public:
    bool ChoisirFichierAOuvrir(const String&, const String&, String&) override { return false; }
};

RefPtr<IChoixFichier>& Choix() {
    static RefPtr<IChoixFichier> choix;
    return choix;
}

}  // namespace

RefPtr<IChoixFichier> ChoixFichier() {
    if (!Choix()) Choix() = RefPtr<IChoixFichier>(Creer<TChoixSansFenetres>());
    return Choix();
}

RefPtr<IChoixFichier> DefinirChoixFichier(RefPtr<IChoixFichier> AChoix) {
    // Read through ChoixFichier() rather than the slot, so the caller gets a usable chooser back
    // even before any was registered.
    auto ancien = ChoixFichier();
    Choix() = std::move(AChoix);
    return ancien;
}

}  // namespace vx
