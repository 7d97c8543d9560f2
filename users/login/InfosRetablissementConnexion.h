#pragma once
// What the parties of a connection keep while it is being restored: one
// object per class, owned, found by its exact class. Asking for a class
// nobody registered raises "Classe non recensée %s". The information lives
// as long as one reconnection episode; ending the episode empties it.

#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/contexte/DictionnaireObjetParClasse.h"

namespace vx {

class IInfosRetablissementConnexion : public IInterface {
public:
    static constexpr TGUID IID = Guid("{740D4C7A-3961-4E96-A3A5-6364137EB913}");
    virtual TDictionnaireObjetParClasseEx& GetObjets() = 0;

protected:
    ~IInfosRetablissementConnexion() = default;
};

// The owner's side: empties the objects when the episode ends.
class IPriveeInfosRetablissementConnexion : public IInfosRetablissementConnexion {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{1C9E4A7B-62F0-4D38-95B1-E8A0C3D75F24}");
    using Ancetre = IInfosRetablissementConnexion;
    // Frees the owned objects.
    virtual void Vider() = 0;

protected:
    ~IPriveeInfosRetablissementConnexion() = default;
};

class TInfosRetablissementConnexion
    : public Implements<TObjetInterfacable, IPriveeInfosRetablissementConnexion> {
public:
    TDictionnaireObjetParClasseEx& GetObjets() override { return FObjets; }
    void Vider() override { FObjets.Vider(); }

private:
    TDictionnaireObjetParClasseEx FObjets{false};
};

}  // namespace vx
