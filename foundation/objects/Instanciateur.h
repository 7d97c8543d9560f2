#pragma once
// Small factories that create instances of a class on demand, published as
// IInstanciateur; the serialisation layer registers one per class.

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class IInstanciateur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
    // A new object, owned by the caller; nullptr when none can be made.
    virtual TObject* Instancier() = 0;
    // A new object as IInterface; empty when Instancier gives nothing.
    virtual RefPtr<IInterface> InstancierInterface() = 0;
};

class TCustomInstanciateur : public Implements<TObjetInterfacable, IInstanciateur> {
public:
    // AClasseAInstancier: the class (its description) or the object that the
    // descendant instantiates from; not owned.
    explicit TCustomInstanciateur(const void* AClasseAInstancier = nullptr);

    RefPtr<IInterface> InstancierInterface() override;

protected:
    // The object InstancierInterface hands out: Instancier's, unless a
    // descendant makes it otherwise (it must free itself on its last
    // release, since only counted references reach the caller).
    virtual TObject* InstancierPourInterface() { return Instancier(); }

    const void* FClasseAInstancier;
};

// The factory of one C++ class with a default constructor.
template <class T>
class TInstanciateurDe : public TCustomInstanciateur {
public:
    TObject* Instancier() override {
        if constexpr (std::is_base_of_v<TObjetInterfacable, T>)
            return Creer<T>();
        else
            return new T();
    }
};

}  // namespace vx
