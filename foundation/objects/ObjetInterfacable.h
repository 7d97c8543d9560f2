#pragma once
// TObjetInterfacable: the base of every object handed out through interfaces.
//
// It counts its references itself; it frees itself on the last release only
// when asked to (constructor argument, or Liberer); it can be aggregated into
// a container that then carries the count; it refuses to be destroyed twice
// or while references to it remain.
//
// Objects are created with Creer<T>(args...), which marks construction as
// complete (when AfterConstruction raises, the object is given up and the
// exception goes on to the caller); a class names the interfaces it
// implements with Implements<>:
//
//   class TEntiteSgml : public Implements<TObjetInterfacable, IEntiteSgml> { ... };
//   RefPtr<IEntiteSgml> e = Creer<TEntiteSgml>(233, u"eacute");
//
// Counts are atomic, so references may be taken and dropped on several
// threads; the flags and the container are set by one thread at a time.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/TObject.h"

namespace vx {

VX_RESOURCESTRING(ObjetInterfacable_RS_DoubleDestruction_S,
                  u"Erreur interne : double destruction d'un objet de classe %s.");
VX_RESOURCESTRING(ObjetInterfacable_RS_ObjetReference_S,
                  u"Erreur interne : tentative de destruction d'un objet de classe %s référencé "
                  u"comme interface.");

class IAvecConteneur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9F05F894-1D75-4419-9290-49726A62FAA8}");
    // The container with a reference added, empty when none.
    virtual RefPtr<IInterface> GetConteneur() = 0;
    // Attaches the container once; False when one is already attached.
    virtual bool AffecterConteneur(IInterface* AConteneur, bool ADeleguerQueryInterface) = 0;
};

class TObjetInterfacable;
template <class T, class... A>
T* Creer(A&&... AArgs);

class TObjetInterfacable : public TObject, public IAvecConteneur {
    VX_CLASSE(TObjetInterfacable, TObject)

public:
    explicit TObjetInterfacable(bool ALibererSurDernierRelease = true);

    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override;
    std::int32_t _Release() override;

    // The owner's way to give the object up: frees it now when no reference
    // remains, else leaves it to the last release.
    void Liberer();
    // Destroys the object now (raises on a second destruction, or when
    // references remain; then the object is kept).
    void Detruire();

    RefPtr<IInterface> GetConteneur() override;
    bool AffecterConteneur(IInterface* AConteneur, bool ADeleguerQueryInterface) override;

    // The object's identity as IInterface (the same pointer for every call).
    IInterface* CommeInterface() { return static_cast<IAvecConteneur*>(this); }
    // The count held by the object itself (0 once a container carries it).
    std::int32_t CompteurReferences() const { return FCompteurReferences.load(); }

    template <class T, class... A>
    friend T* Creer(A&&... AArgs);

protected:
    ~TObjetInterfacable() override;

    // The lookup behind QueryInterface: sets AObjet with one reference added
    // and answers True, or answers False. Implements<> extends it with the
    // class's interfaces; override it to answer for more.
    virtual bool ObtenirInterface(const TGUID& AIid, void*& AObjet);
    // Construction is complete (called by Creer).
    virtual void AfterConstruction();
    // Destruction begins: raises on a second destruction.
    virtual void BeforeDestruction();

    bool EstConstruit() const { return FConstruit; }
    bool EstEnDestruction() const { return FEnDestruction; }

    // Objects live on the heap and are made by Creer (or by members of a
    // derived class).
    static void* operator new(std::size_t ATaille) { return ::operator new(ATaille); }
    static void operator delete(void* AObjet) { ::operator delete(AObjet); }

private:
    std::atomic<std::int32_t> FCompteurReferences{0};
    IInterface* FConteneur = nullptr;  // not counted
    bool FDeleguerQueryInterface = false;
    bool FLibererSurDernierRelease;
    bool FConstruit = false;
    // Set by Creer while AfterConstruction runs: a last release then never
    // frees the object under Creer's feet.
    bool FEnCreation = false;
    bool FEnDestruction = false;

    // Creer's way out when AfterConstruction raised.
    void AbandonnerCreation();
};

// Creates an object and completes its construction. When AfterConstruction
// raises, the caller never gets the object, so it is given up here (see
// AbandonnerCreation) before the exception goes on.
template <class T, class... A>
T* Creer(A&&... AArgs) {
    T* objet = new T(std::forward<A>(AArgs)...);
    auto* base = static_cast<TObjetInterfacable*>(objet);
    base->FEnCreation = true;
    TGardeSortie abandon([&] { base->AbandonnerCreation(); });
    base->AfterConstruction();
    abandon.Desarmer();
    base->FEnCreation = false;
    return objet;
}

template <class T>
TObject* CreerInstance(bool ALibererSurDernierRelease) {
    if constexpr (std::is_base_of_v<TObjetInterfacable, T>) {
        if constexpr (ConstructiblePar<T, bool>)
            return Creer<T>(ALibererSurDernierRelease);
        else
            return Creer<T>();
    } else {
        return new T();
    }
}

namespace detail {
template <class I>
concept AAncetre = requires {
    typename I::Ancetre;
};

// Finds AIid among I and the interfaces it extends.
template <class I, class Objet>
bool TrouverInterface(Objet* AObjet, const TGUID& AIid, void*& AResultat) {
    if (AIid == I::IID) {
        AResultat = static_cast<I*>(AObjet);
        return true;
    }
    if constexpr (AAncetre<I>) {
        I* i = static_cast<I*>(AObjet);
        return TrouverInterface<typename I::Ancetre>(i, AIid, AResultat);
    }
    return false;
}
}  // namespace detail

// Base, extended with the interfaces Is: QueryInterface answers for them
// (and for the interfaces they extend), and the counting calls of every
// interface reach the object's own.
template <class Base, Interface... Is>
class Implements : public Base, public Is... {
public:
    using Base::Base;

    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override {
        return Base::QueryInterface(AIid, AObjet);
    }
    std::int32_t _AddRef() override { return Base::_AddRef(); }
    std::int32_t _Release() override { return Base::_Release(); }

protected:
    bool ObtenirInterface(const TGUID& AIid, void*& AObjet) override {
        if ((detail::TrouverInterface<Is>(this, AIid, AObjet) || ...)) {
            this->_AddRef();
            return true;
        }
        return Base::ObtenirInterface(AIid, AObjet);
    }
};

// The GUID of an interface type.
template <Interface I>
constexpr TGUID GetGuidTypeInterface() {
    return I::IID;
}

}  // namespace vx
