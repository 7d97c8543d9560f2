#include "foundation/objects/ObjetInterfacable.h"

#include "foundation/core/Exception.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace vx {

TObjetInterfacable::TObjetInterfacable(bool ALibererSurDernierRelease)
    : FLibererSurDernierRelease(ALibererSurDernierRelease) {}

TObjetInterfacable::~TObjetInterfacable() {
    FConteneur = nullptr;
}

bool TObjetInterfacable::ObtenirInterface(const TGUID& AIid, void*& AObjet) {
    AObjet = nullptr;
    if (AIid == IInterface::IID)
        AObjet = CommeInterface();
    else if (AIid == IAvecConteneur::IID)
        AObjet = static_cast<IAvecConteneur*>(this);
    else
        return false;
    _AddRef();
    return true;
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (FDeleguerQueryInterface && FConteneur) return FConteneur->QueryInterface(AIid, AObjet);
    void* trouve = nullptr;
    if (ObtenirInterface(AIid, trouve)) {
        *AObjet = trouve;
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

std::int32_t TObjetInterfacable::_AddRef() {
    if (FConteneur) return FConteneur->_AddRef();
    return ++FCompteurReferences;
}

std::int32_t TObjetInterfacable::_Release() {
    std::int32_t r;
    IInterface* conteneur = FConteneur;
    if (conteneur) {
        // A counted temporary reference keeps the container alive during the call.
        conteneur->_AddRef();
        r = conteneur->_Release() - 1;
    } else {
        r = --FCompteurReferences;
    }
    if (r == 0 && FLibererSurDernierRelease && FConstruit && !FEnCreation) Detruire();
    if (conteneur) conteneur->_Release();
    return r;
}

void TObjetInterfacable::AfterConstruction() {
    FConstruit = true;
}

void TObjetInterfacable::BeforeDestruction() {
    if (FEnDestruction) throw Exception(ObjetInterfacable_RS_DoubleDestruction_S, {ClassName()});
    FEnDestruction = true;
    // Releases made during destruction never free the object a second time.
    FLibererSurDernierRelease = false;
}

void TObjetInterfacable::Detruire() {
    BeforeDestruction();
    if (FCompteurReferences.load() != 0) {
        // References remain: the object is kept (its destructors are not run,
        // so the holders still reach a whole object) and never freed.
#if defined(__SANITIZE_ADDRESS__)
        __lsan_ignore_object(this);
#endif
        throw Exception(ObjetInterfacable_RS_ObjetReference_S, {ClassName()});
    }
    delete this;
}

void TObjetInterfacable::Liberer() {
    if (FEnDestruction) return;
    if (FConstruit && !FEnCreation && !FConteneur && FCompteurReferences.load() == 0) {
        Detruire();
        return;
    }
    FLibererSurDernierRelease = true;
}

// Nobody else holds the object as its owner, so it is given up as Liberer
// gives it up, whatever its flag: destroyed now by its own rules
// (BeforeDestruction, then its destructors), or, while references taken
// during AfterConstruction remain, by their last release, never under them.
// A destruction already begun there and refused is not begun again. A
// BeforeDestruction that raises here reaches the caller instead.
void TObjetInterfacable::AbandonnerCreation() {
    FEnCreation = false;
    // Its creation is over, if not complete: the last release may free it.
    FConstruit = true;
    Liberer();
}

RefPtr<IInterface> TObjetInterfacable::GetConteneur() {
    return RefPtr<IInterface>(FConteneur);
}

bool TObjetInterfacable::AffecterConteneur(IInterface* AConteneur, bool ADeleguerQueryInterface) {
    if (FConteneur) return false;
    FConteneur = AConteneur;
    // The references handed out so far are carried over to the container.
    for (std::int32_t n = FCompteurReferences.exchange(0); n > 0; --n) AConteneur->_AddRef();
    FDeleguerQueryInterface = ADeleguerQueryInterface;
    return true;
}

}  // namespace vx
