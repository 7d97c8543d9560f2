#pragma once
// The help sheets of the console: short help texts stored in the program
// as named resources, each describing a message window with a title. The
// console registers the service in the application's extension
// dictionary; windows that offer help (title bars, message boxes) look it
// up and, when it is absent, offer no help of their own.

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class TComponent;

class IMonsieurFiche : public IInterface {
public:
    static constexpr TGUID IID = Guid("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");

    // Shows the sheet AIdentifiant modally; the modal result of the button
    // clicked, 0 for an empty name, when no box could be built, or on any
    // failure.
    virtual int Afficher(const String& AIdentifiant) = 0;
    // The sheet's "titre", '' when it has none.
    virtual String GetTitre(const String& AIdentifiant) = 0;
    // The same two, as the help buttons of the windows call them.
    virtual int EditerTexteAide(const String& AClef) = 0;
    virtual String GetTitreTexteAide(const String& AClef) = 0;

protected:
    ~IMonsieurFiche() = default;
};

// The registered service; False, and AExtension nil, when there is none.
// ASender is the asker (may be nil).
bool TryGetExtensionMonsieurFiche(TComponent* ASender, RefPtr<IMonsieurFiche>& AExtension);

}  // namespace vx
