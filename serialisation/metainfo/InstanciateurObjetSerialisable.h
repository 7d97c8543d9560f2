#pragma once
// The instanciator that the meta-information of a serialisable class
// carries: it creates objects of that class through the class's virtual
// constructor. An object made for a reader (Instancier) is owned by that
// reader: it does not free itself on its last release. One made as an
// interface (InstancierInterface) does.

#include "foundation/objects/Instanciateur.h"

namespace vx {

class IInstanciateurObjetSerialisable : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
    // A new object of the class; nullptr when the class cannot be made.
    virtual TObject* InstancierObjetSerialisable(bool ALibererSurDernierRelease) = 0;
};

class TInstanciateurObjetSerialisable
    : public Implements<TCustomInstanciateur, IInstanciateurObjetSerialisable> {
public:
    explicit TInstanciateurObjetSerialisable(TClass AClasseAInstancier);

    TObject* InstancierObjetSerialisable(bool ALibererSurDernierRelease) override;
    // InstancierObjetSerialisable with False.
    TObject* Instancier() override;

    TClass ClasseAInstancier() const { return static_cast<TClass>(FClasseAInstancier); }

protected:
    // Handed out as an interface, the object is nobody's but its
    // references': it frees itself on the last one.
    TObject* InstancierPourInterface() override { return InstancierObjetSerialisable(true); }
};

}  // namespace vx
