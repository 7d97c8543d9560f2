#pragma once
// The product's about box as the console's banners open it: the support
// layer registers its implementation in the application's extensions
// dictionary; without one, the about item does nothing.

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IInformationApplication;

class IAfficheurAProposDeOV : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4F0C8D1B-6A37-4E59-9B12-C7E3A85D2F60}");
    // Shows the box modally (skin 1, no owner) with the identity of
    // AInformation (an administered server's), or the console's own when
    // nil. AEtatControleurConnu: the box says whether the controller can be
    // reached, ASansConnexionControleur being what it says.
    virtual void AfficherAProposDe(IInformationApplication* AInformation, bool AEtatControleurConnu,
                                   bool ASansConnexionControleur) = 0;

protected:
    ~IAfficheurAProposDeOV() = default;
};

}  // namespace vx
